# The real game's end on SIGTERM, with its tick log, in a virtual X server (tests/sigterm_quit.sh).
find_program(SKID_XVFB_RUN xvfb-run)
find_program(SKID_XDOTOOL xdotool)
if(TARGET skidgame-plain AND SKID_XVFB_RUN AND SKID_XDOTOOL)
  add_test(NAME frontend.sigterm_quit
           COMMAND ${SKID_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -noreset" sh ${CMAKE_CURRENT_LIST_DIR}/sigterm_quit.sh
                   $<TARGET_FILE:skidgame-plain>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(frontend.sigterm_quit PROPERTIES TIMEOUT 90 ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
