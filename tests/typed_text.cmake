# Text typed into a real window's text field, dead keys and the Compose table included
# (tests/typed_text.sh).
find_program(SKID_SETXKBMAP setxkbmap)
if(TARGET send_wm_delete AND SKID_SETXKBMAP)
  skid_window_test(frontend.typed_text 1280x1024 90 typed_text.sh
                   $<TARGET_FILE:skidgame-plain> $<TARGET_FILE:skidgame-sim> $<TARGET_FILE:send_wm_delete>)
endif()
