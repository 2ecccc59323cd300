# Tests of src/model.
target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ace_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assertion_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cluster_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/descriptions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recorded_outputs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/type_system_test.cpp
)
