target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/contract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/out_of_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quoted.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_output.cpp
)
