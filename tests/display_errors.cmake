# The game where it finds no display to play on (tests/display_errors.sh), one test a case.
find_program(SKID_WESTON weston)
if(TARGET skidgame)
  set(cases no-display x-server-gone named-drivers no-runtime-dir no-compositor)
  if(SKID_WESTON)
    list(APPEND cases seatless-compositor)
  else()
    add_test(NAME display_errors.seatless-compositor COMMAND ${CMAKE_COMMAND} -E echo "needs weston")
    set_tests_properties(display_errors.seatless-compositor PROPERTIES DISABLED TRUE)
  endif()
  # A sanitizer build prints nothing either, but for leaks (not those it was told to pass over).
  set(environment SDL_AUDIODRIVER=dummy
      LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0)
  foreach(case ${cases})
    add_test(NAME display_errors.${case} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/display_errors.sh $<TARGET_FILE:skidgame> ${case})
    set_tests_properties(display_errors.${case} PROPERTIES TIMEOUT 40 ENVIRONMENT "${environment}")
  endforeach()
endif()
