target_sources(eiffel_patterns_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hostile_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_limits_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_guard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_test.cpp
)
# Whole runs start the program itself.
add_dependencies(eiffel_patterns_tests eiffel-patterns)
target_compile_definitions(eiffel_patterns_tests PRIVATE EP_PROGRAM="$<TARGET_FILE:eiffel-patterns>"
                                                         EP_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")

# Runs under an address-space limit need the program without the sanitizers:
# this build's own, or one named by EP_PLAIN_PROGRAM (./test passes its
# release build); with neither, those tests are skipped.
set(EP_PLAIN_PROGRAM "" CACHE FILEPATH "The analyser built without sanitizers, for runs under memory limits")
if(NOT EP_SANITIZE)
  set(ep_plain_program "$<TARGET_FILE:eiffel-patterns>")
else()
  set(ep_plain_program "${EP_PLAIN_PROGRAM}")
endif()
target_compile_definitions(eiffel_patterns_tests PRIVATE EP_PLAIN_PROGRAM="${ep_plain_program}")
