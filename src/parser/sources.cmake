# Sources of src/parser.
target_sources(eiffel_patterns_lib PRIVATE ${CMAKE_CURRENT_LIST_DIR}/actions/instruction_actions.cpp)
target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eiffel_parser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/action_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/class_actions.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/grammar.cmake)
target_sources(eiffel_patterns_lib PRIVATE ${CMAKE_CURRENT_LIST_DIR}/diagnostics.cpp)
target_sources(eiffel_patterns_lib PRIVATE ${CMAKE_CURRENT_LIST_DIR}/actions/feature_actions.cpp)
