# The real game driven with the Right arrow in a virtual X server (tests/keyboard_drive.sh); it
# compares the window with the script runner's pictures as the high-density tests do.
if(TARGET window_picture)
  skid_window_test(frontend.keyboard_drive 1280x1024 90 keyboard_drive.sh
                   $<TARGET_FILE:skidgame-plain> $<TARGET_FILE:skidgame-sim> $<TARGET_FILE:window_picture>)
endif()
