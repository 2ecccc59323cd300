# Sources of src/rules.
target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule.cpp
)
