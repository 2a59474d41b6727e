# The real game on a screen smaller than its panels: the player scrolls with the mouse (tests/small_screen_scroll.sh).
find_program(SKID_XVFB_RUN xvfb-run)
find_program(SKID_XDOTOOL xdotool)
find_program(SKID_XWININFO xwininfo)
if(TARGET skidgame AND SKID_XVFB_RUN AND SKID_XDOTOOL AND SKID_XWININFO)
  add_test(NAME frontend.small_screen_scroll
           COMMAND ${SKID_XVFB_RUN} -a -s "-screen 0 800x600x24 -noreset" sh ${CMAKE_CURRENT_LIST_DIR}/small_screen_scroll.sh
                   $<TARGET_FILE:skidgame-plain>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(frontend.small_screen_scroll PROPERTIES TIMEOUT 90 ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
