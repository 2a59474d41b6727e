# Smoke test of the real front end: `skidgame` in a virtual X server (tests/frontend_smoke.sh).
find_program(SKID_XVFB_RUN xvfb-run)
find_program(SKID_XDOTOOL xdotool)
find_program(SKID_XWININFO xwininfo)
pkg_check_modules(SKID_X11 IMPORTED_TARGET x11)

if(TARGET skidgame AND SKID_XVFB_RUN AND SKID_XDOTOOL AND SKID_XWININFO AND SKID_X11_FOUND)
  add_executable(send_wm_delete ${CMAKE_CURRENT_LIST_DIR}/send_wm_delete.cpp)
  target_link_libraries(send_wm_delete PRIVATE PkgConfig::SKID_X11)
  foreach(game skidgame skidgame-plain)
    # From the build folder, which holds the Data/ files the full game reads.
    add_test(NAME frontend.smoke.${game}
             COMMAND ${SKID_XVFB_RUN} -a sh ${CMAKE_CURRENT_LIST_DIR}/frontend_smoke.sh $<TARGET_FILE:${game}>
                     $<TARGET_FILE:send_wm_delete>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(frontend.smoke.${game} PROPERTIES TIMEOUT 90 ENVIRONMENT
      "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
  endforeach()
else()
  add_test(NAME frontend.smoke COMMAND ${CMAKE_COMMAND} -E echo "needs skidgame, xvfb-run, xdotool, xwininfo and libx11")
  set_tests_properties(frontend.smoke PROPERTIES DISABLED TRUE)
endif()
