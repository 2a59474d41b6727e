# A real window's session recorded and replayed by the script runner (tests/record_replay.sh).
if(TARGET send_wm_delete)
  skid_window_test(frontend.record_replay 1280x1024 120 record_replay.sh
                   $<TARGET_FILE:skidgame-plain> $<TARGET_FILE:skidgame-sim> $<TARGET_FILE:send_wm_delete>)
endif()
