# The installed game (packaging/): `cmake --install` into a staging folder, whose files, icons,
# launcher, desktop entry, AppStream metadata and manual are checked there, and the Debian package.
# The scripts are in tests/install/; a validator that is missing skips its test.
if(NOT TARGET skidgame)
  return()
endif()
include(${PROJECT_SOURCE_DIR}/packaging/layout.cmake)

set(stage ${CMAKE_BINARY_DIR}/install-test/stage)
set(prefix /usr/local)
set(scripts ${CMAKE_CURRENT_LIST_DIR}/install)

# The staging install and the package both write the manual into the build folder on the way.
add_test(NAME install.stage COMMAND sh ${scripts}/stage.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${stage} ${prefix})
set_tests_properties(install.stage PROPERTIES FIXTURES_SETUP skid_installed RESOURCE_LOCK skid_install_rules)

add_executable(icon_check ${scripts}/icon_check.cpp)
target_link_libraries(icon_check PRIVATE skidcore PkgConfig::ZLIB)

# name|command|arguments...
string(REPLACE ";" "|" sizes "${SKIDMOOR_ICON_SIZES}")
set(checks
    "files|sh|${scripts}/check_files.sh|${stage}${prefix}|${SKIDMOOR_APP_ID}"
    "icons|$<TARGET_FILE:icon_check>|${stage}${prefix}/share/icons/hicolor|${SKIDMOOR_APP_ID}|${sizes}")
foreach(kind desktop-entry metainfo manual)
  list(APPEND checks "${kind}|sh|${scripts}/validate.sh|${kind}|${stage}|${prefix}|${SKIDMOOR_APP_ID}")
endforeach()
foreach(check ${checks})
  string(REPLACE "|" ";" check "${check}")
  list(POP_FRONT check name)
  add_test(NAME install.${name} COMMAND ${check})
  set_tests_properties(install.${name} PROPERTIES FIXTURES_REQUIRED skid_installed SKIP_RETURN_CODE 77)
endforeach()

# -noreset: Xvfb otherwise resets whenever its last client leaves, between two runs of the game,
# and refuses the connections that come in meanwhile.
if(TARGET send_wm_delete AND SKID_XVFB_RUN AND SKID_XDOTOOL)
  add_test(NAME install.launcher
           COMMAND ${SKID_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -noreset" sh ${scripts}/launcher.sh ${stage}${prefix} $<TARGET_FILE:send_wm_delete>)
  set_tests_properties(install.launcher PROPERTIES FIXTURES_REQUIRED skid_installed TIMEOUT 120 ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()

add_test(NAME install.deb
         COMMAND sh ${scripts}/deb.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-test/deb)
set_tests_properties(install.deb PROPERTIES RESOURCE_LOCK skid_install_rules SKIP_RETURN_CODE 77 TIMEOUT 300)
