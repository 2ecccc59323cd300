# Sources of src/rules.
target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/access_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/argument_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/call_count_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/creation_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/once_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_type_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/same_feature_rules.cpp
)
