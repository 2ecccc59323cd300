# Tests of src/rules.
target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rule_base_test.cpp
)
