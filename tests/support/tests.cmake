# Tests of src/support.
target_sources(eiffel_patterns_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/memory_pool_test.cpp
                                            ${CMAKE_CURRENT_LIST_DIR}/out_of_memory_test.cpp)
