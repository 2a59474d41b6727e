# Long sessions: random play for simulated hours, checking the game's invariants all along
# (tests/soak/). The day-long run carries the label `soak` and stays out of `make test`; `make soak`
# runs it in the sanitizer build.
file(GLOB SOAK_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/soak/*.cpp)
add_executable(skid-soak ${SOAK_SOURCES})
target_link_libraries(skid-soak PRIVATE skidsim)

foreach(run "short;180" "day;1440")
  list(GET run 0 name)
  list(GET run 1 minutes)
  add_test(NAME soak.${name} COMMAND skid-soak --minutes ${minutes} --seed 1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(soak.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
set_tests_properties(soak.day PROPERTIES LABELS soak TIMEOUT 7200)
