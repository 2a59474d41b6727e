# The desktop matrix (tests/on_desktops.sh): the full game on each Linux desktop a player may run it
# on, each in its own virtual X server, side by side. After frontend_smoke.cmake and
# high_density.cmake, which build send_wm_delete and window_picture.
find_program(SKID_IMPORT import)  # ImageMagick: the screen's picture, and whether weston drew yet
find_program(SKID_DBUS_RUN_SESSION dbus-run-session)
find_program(SKID_XFWM4 xfwm4)
find_program(SKID_ICEWM icewm)
find_program(SKID_MUTTER mutter)
find_program(SKID_KWIN kwin_x11)
find_program(SKID_WESTON weston)
find_program(SKID_XWAYLAND Xwayland)

if(TARGET window_picture AND TARGET send_wm_delete AND SKID_WMCTRL AND SKID_IMPORT)
  add_executable(first_show ${CMAKE_CURRENT_LIST_DIR}/first_show.cpp)
  target_link_libraries(first_show PRIVATE skidcore PkgConfig::SKID_X11 PkgConfig::SKID_ZLIB)
  add_executable(deaf_manager ${CMAKE_CURRENT_LIST_DIR}/deaf_manager.cpp)
  target_link_libraries(deaf_manager PRIVATE PkgConfig::SKID_X11)
  set(shots ${CMAKE_BINARY_DIR}/desktop-matrix)
  file(MAKE_DIRECTORY ${shots})
  # Each desktop and what it needs beyond the virtual X server.
  foreach(desktop "none" "deaf-manager" "openbox;SKID_OPENBOX" "xfwm4;SKID_XFWM4;SKID_DBUS_RUN_SESSION"
                  "icewm;SKID_ICEWM" "mutter;SKID_MUTTER;SKID_DBUS_RUN_SESSION" "kwin;SKID_KWIN;SKID_DBUS_RUN_SESSION"
                  "weston-xwayland;SKID_WESTON;SKID_XWAYLAND" "weston-wayland;SKID_WESTON")
    list(POP_FRONT desktop name)
    set(missing)
    foreach(program ${desktop})
      if(NOT ${program})
        string(REPLACE "SKID_" "" program ${program})
        list(APPEND missing ${program})
      endif()
    endforeach()
    if(missing)
      add_test(NAME desktop_matrix.${name} COMMAND ${CMAKE_COMMAND} -E echo "needs ${missing}")
      set_tests_properties(desktop_matrix.${name} PROPERTIES DISABLED TRUE)
      continue()
    endif()
    # weston's output of 1280 x 1024 stands in a taller screen: the mouse can leave it and come in.
    set(screen 1280x1024)
    if(name MATCHES "^weston")
      set(screen 1280x1056)
    endif()
    skid_window_test(desktop_matrix.${name} ${screen} 120 on_desktops.sh ${name}
                     $<TARGET_FILE:skidgame> $<TARGET_FILE:skidgame-sim> $<TARGET_FILE:window_picture>
                     $<TARGET_FILE:first_show> $<TARGET_FILE:send_wm_delete> $<TARGET_FILE:deaf_manager> ${shots})
  endforeach()
else()
  add_test(NAME desktop_matrix COMMAND ${CMAKE_COMMAND} -E echo
           "needs window_picture, send_wm_delete, wmctrl and import")
  set_tests_properties(desktop_matrix PROPERTIES DISABLED TRUE)
endif()
