# Parse tables: bison's XML report of eiffel.y turned into C++ by tools/make_parse_tables.py.
find_package(BISON 3.0 REQUIRED)
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(EP_GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/eiffel.y)
set(EP_GRAMMAR_OUT ${CMAKE_CURRENT_BINARY_DIR}/parser)
set(EP_TABLE_GENERATOR ${PROJECT_SOURCE_DIR}/tools/make_parse_tables.py)

add_custom_command(
  OUTPUT ${EP_GRAMMAR_OUT}/parse_tables.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${EP_GRAMMAR_OUT}
  COMMAND ${BISON_EXECUTABLE} -Wall -Werror --xml=${EP_GRAMMAR_OUT}/eiffel.xml
          -o ${EP_GRAMMAR_OUT}/eiffel.tab.c ${EP_GRAMMAR}
  COMMAND ${Python3_EXECUTABLE} ${EP_TABLE_GENERATOR} --grammar ${EP_GRAMMAR}
          ${EP_GRAMMAR_OUT}/eiffel.xml ${EP_GRAMMAR_OUT}/parse_tables.cpp
  DEPENDS ${EP_GRAMMAR} ${EP_TABLE_GENERATOR}
  BYPRODUCTS ${EP_GRAMMAR_OUT}/eiffel.xml ${EP_GRAMMAR_OUT}/eiffel.tab.c
  COMMENT "Generating parse tables from eiffel.y"
  VERBATIM)

target_sources(eiffel_patterns_lib PRIVATE ${EP_GRAMMAR_OUT}/parse_tables.cpp)
