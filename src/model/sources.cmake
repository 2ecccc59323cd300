# Sources of src/model.
target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ace_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assertion_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assertion_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cluster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/create_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feature_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feature_name_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/identifier_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/type_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/type_system.cpp
)
