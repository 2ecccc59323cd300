# Tests of src/rules.
target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rule_base_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/access_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/argument_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/attribute_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/call_count_rule_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/creation_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deep_body_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/once_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/same_feature_rules_test.cpp
)
