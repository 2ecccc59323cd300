target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_node_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_printer_test.cpp
)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scanner_test.cpp)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scanner_input_test.cpp)
