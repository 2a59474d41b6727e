# Smoke tests of the real front end in a virtual X server (tests/frontend_smoke.sh): both programs,
# with no window manager and under openbox; and the full game with no display at all.
find_program(SKID_XDOTOOL xdotool)
find_program(SKID_XWININFO xwininfo)
find_program(SKID_XPROP xprop)
find_program(SKID_OPENBOX openbox)
find_program(SKID_WMCTRL wmctrl)
pkg_check_modules(SKID_X11 IMPORTED_TARGET x11)

set(SKID_SMOKE_ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

if(TARGET skidgame AND SKID_XVFB_RUN AND SKID_XDOTOOL AND SKID_XWININFO AND SKID_XPROP AND SKID_X11_FOUND)
  add_executable(send_wm_delete ${CMAKE_CURRENT_LIST_DIR}/send_wm_delete.cpp)
  target_link_libraries(send_wm_delete PRIVATE PkgConfig::SKID_X11)
  set(managers none)
  if(SKID_OPENBOX AND SKID_WMCTRL)
    list(APPEND managers openbox)
  else()
    add_test(NAME frontend.smoke.openbox COMMAND ${CMAKE_COMMAND} -E echo "needs openbox and wmctrl")
    set_tests_properties(frontend.smoke.openbox PROPERTIES DISABLED TRUE)
  endif()
  foreach(game skidgame skidgame-plain)
    foreach(manager ${managers})
      # From the build folder, which holds the Data/ files the full game reads. The game runs twice:
      # an X server that resets when its last client leaves refuses some connections meanwhile.
      skid_window_test(frontend.smoke.${game}.${manager} 1280x1024 90 frontend_smoke.sh
                       $<TARGET_FILE:${game}> $<TARGET_FILE:send_wm_delete> ${manager})
    endforeach()
  endforeach()
else()
  add_test(NAME frontend.smoke COMMAND ${CMAKE_COMMAND} -E echo "needs skidgame, xvfb-run, xdotool, xwininfo, xprop and libx11")
  set_tests_properties(frontend.smoke PROPERTIES DISABLED TRUE)
endif()

if(TARGET skidgame)
  add_test(NAME frontend.no_display COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/frontend_no_display.sh $<TARGET_FILE:skidgame>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(frontend.no_display PROPERTIES TIMEOUT 30 ENVIRONMENT "${SKID_SMOKE_ENVIRONMENT}")
endif()
