# The real game on a screen smaller than its panels: the player scrolls with the mouse (tests/small_screen_scroll.sh).
find_program(SKID_XDOTOOL xdotool)
find_program(SKID_XWININFO xwininfo)
if(TARGET skidgame AND SKID_XVFB_RUN AND SKID_XDOTOOL AND SKID_XWININFO)
  skid_window_test(frontend.small_screen_scroll 800x600 90 small_screen_scroll.sh $<TARGET_FILE:skidgame-plain>)
endif()
