target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hostile_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_guard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_test.cpp
)
# Whole runs start the program itself.
add_dependencies(eiffel_patterns_tests eiffel-patterns)
target_compile_definitions(eiffel_patterns_tests PRIVATE EP_PROGRAM="$<TARGET_FILE:eiffel-patterns>"
                                                         EP_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
