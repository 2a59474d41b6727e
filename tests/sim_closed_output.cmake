# The script runner writing to a pipe whose reader has gone (tests/sim_closed_output.sh).
add_test(NAME sim.closed_output COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/sim_closed_output.sh $<TARGET_FILE:skidgame-sim>
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(sim.closed_output PROPERTIES TIMEOUT 30 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
