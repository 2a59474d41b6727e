# The error boxes of the real game in a virtual X server (tests/visible_errors.sh): a handler that
# fails at every tick shows one box while the game goes on, and SIGTERM or the close box ends the
# game with the box up; a broken icon ends the full game with a box that waits for the player.
# After frontend_smoke.cmake, which builds send_wm_delete.
if(TARGET send_wm_delete)
  add_executable(failing_jet ${CMAKE_CURRENT_LIST_DIR}/failing_jet.cpp)
  target_link_libraries(failing_jet PRIVATE skiddesktop)
  skid_window_test(frontend.visible_errors 1280x1024 120 visible_errors.sh
                   $<TARGET_FILE:failing_jet> $<TARGET_FILE:skidgame> $<TARGET_FILE:send_wm_delete>)
endif()
