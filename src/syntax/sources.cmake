find_package(FLEX REQUIRED)

# The scanner's automaton, generated into the build tree and compiled inside scanner.cpp.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/syntax)
FLEX_TARGET(eiffel_lexer ${CMAKE_CURRENT_LIST_DIR}/eiffel.l ${CMAKE_CURRENT_BINARY_DIR}/syntax/eiffel_lexer.inc)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/scanner.cpp PROPERTIES OBJECT_DEPENDS ${FLEX_eiffel_lexer_OUTPUTS})

target_sources(eiffel_patterns_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_arena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scanner.cpp
  ${FLEX_eiffel_lexer_OUTPUTS}
)
