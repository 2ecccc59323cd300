# Tests of src/parser.
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/parser_test.cpp)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/parse_tables_test.cpp)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/diagnostics_test.cpp)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/instruction_actions_test.cpp)
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/feature_actions_test.cpp)
