# Installs Skidmoor the way Linux games are installed (`make install`, `cmake --install`) and builds
# its Debian package (`make deb`, through CPack). packaging/layout.cmake says where each part goes.
#
# Included at the end of the top-level CMakeLists.txt, once the programs and the tools exist.

if(NOT TARGET skidgame)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/layout.cmake)
set(SKIDMOOR_GENERATED ${CMAKE_BINARY_DIR}/packaging)
# Folders made by the install are world-readable whatever the umask, as the package needs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)
skid_newest_release(${CMAKE_CURRENT_LIST_DIR}/changelog SKIDMOOR_VERSION SKIDMOOR_RELEASE_DATE)

# ---------------------------------------------------------------------------------------------
# The game: its programs, the data they read, and the launcher that brings the two together.

# Resolving every symbol at start lets the loader make the relocations read-only (hardening).
target_link_options(skidgame PRIVATE -Wl,-z,now)
target_link_options(skidgame-plain PRIVATE -Wl,-z,now)
install(TARGETS skidgame skidgame-plain RUNTIME DESTINATION ${SKIDMOOR_PROGRAM_DIR})
# tools/ generates the data into the build folder, where the programs run during development.
get_directory_property(game_data_files DIRECTORY ${PROJECT_SOURCE_DIR}/tools DEFINITION GAME_DATA_FILES)
foreach(file ${game_data_files})
  cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE relative)
  cmake_path(GET relative PARENT_PATH folder)
  install(FILES ${file} DESTINATION ${SKIDMOOR_DATA_DIR}/${folder})
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/skidmoor.sh.in ${SKIDMOOR_GENERATED}/skidmoor @ONLY)
install(PROGRAMS ${SKIDMOOR_GENERATED}/skidmoor DESTINATION ${SKIDMOOR_LAUNCHER_DIR})

# ---------------------------------------------------------------------------------------------
# The desktop: entry, icons (the main window's icon at each size of the hicolor theme) and the
# AppStream metadata with the README gallery as screenshots, the default one first.

configure_file(${CMAKE_CURRENT_LIST_DIR}/skidmoor.desktop.in ${SKIDMOOR_GENERATED}/${SKIDMOOR_APP_ID}.desktop @ONLY)
install(FILES ${SKIDMOOR_GENERATED}/${SKIDMOOR_APP_ID}.desktop DESTINATION share/applications)

set(icons)
foreach(size ${SKIDMOOR_ICON_SIZES})
  set(icon ${SKIDMOOR_GENERATED}/icons/${size}x${size}/${SKIDMOOR_APP_ID}.png)
  add_custom_command(OUTPUT ${icon} COMMAND ${CMAKE_COMMAND} -E make_directory ${SKIDMOOR_GENERATED}/icons/${size}x${size}
                     COMMAND app_icons ${size} ${icon} DEPENDS app_icons
                     COMMENT "Generating the ${size} px application icon" VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(app_icon_files ALL DEPENDS ${icons})

set(screenshots
    "playfield|Training by day"
    "level-play|Level play by night"
    "main-menu|The main menu"
    "start-panel|The start panel: difficulty and speed extra"
    "dead|Wrecked, with the results"
    "winner|The finish pad reached"
    "codes-panel|The codes panel"
    "options-panel|The options panel")
set(SKIDMOOR_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(row ${screenshots})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 caption)
  string(APPEND SKIDMOOR_SCREENSHOTS
         "    <screenshot${kind}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image>${SKIDMOOR_HOMEPAGE}screenshots/${name}.png</image>\n"
         "    </screenshot>\n")
  set(kind "")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/skidmoor.metainfo.xml.in
               ${SKIDMOOR_GENERATED}/${SKIDMOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${SKIDMOOR_GENERATED}/${SKIDMOOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# ---------------------------------------------------------------------------------------------
# The manual page and the package's documents. The manual names the installed files, so it is
# written when installing, once the prefix is known (it differs for `make install` and the package).

set(manual_values "")
foreach(name SKIDMOOR_VERSION SKIDMOOR_RELEASE_DATE SKIDMOOR_LAUNCHER_DIR SKIDMOOR_PROGRAM_DIR SKIDMOOR_DATA_DIR)
  string(APPEND manual_values "set(${name} \"${${name}}\")\n")
endforeach()
install(CODE "${manual_values}
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/skidmoor.6.in\" \"${SKIDMOOR_GENERATED}/man/skidmoor.6\" @ONLY)
  execute_process(COMMAND gzip -9nf \"${SKIDMOOR_GENERATED}/man/skidmoor.6\" COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${SKIDMOOR_GENERATED}/man/skidmoor.6.gz DESTINATION share/man/man6)

# Debian wants documents compressed, and without a time stamp inside so that builds repeat.
add_custom_command(OUTPUT ${SKIDMOOR_GENERATED}/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${SKIDMOOR_GENERATED}/changelog.gz
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${SKIDMOOR_GENERATED}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${SKIDMOOR_GENERATED}/changelog.gz DESTINATION ${SKIDMOOR_DOC_DIR})

# ---------------------------------------------------------------------------------------------
# The Debian package (`make deb`): dependencies from the programs' shared libraries.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skidmoor)
set(CPACK_PACKAGE_VERSION ${SKIDMOOR_VERSION})
set(CPACK_PACKAGE_CONTACT "The Skidmoor developers <skidmoor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view obstacle-course driving game")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
     "Drive a small car from the left end of a fixed course to the finish pad"
     "on the right: over platforms on stilts, a jet, an elevator, a crusher, a"
     "seesaw and two presses, past waving spectators, collecting ten pickups on"
     "the way. Level play by night, training by day.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SKIDMOOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
