target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_arena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_printer.cpp
)
