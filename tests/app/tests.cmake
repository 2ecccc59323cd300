target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/process_guard_test.cpp
)
