# The real game's end on SIGTERM, with its tick log, in a virtual X server (tests/sigterm_quit.sh).
find_program(SKID_XDOTOOL xdotool)
if(TARGET skidgame-plain AND SKID_XVFB_RUN AND SKID_XDOTOOL)
  skid_window_test(frontend.sigterm_quit 1280x1024 90 sigterm_quit.sh $<TARGET_FILE:skidgame-plain>)
endif()
