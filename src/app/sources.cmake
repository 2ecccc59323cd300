target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_guard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_file.cpp
)
