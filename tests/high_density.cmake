# The real game on high-density desktops (tests/high_density.sh): at 192 dpi enlarged twice, at 96 dpi
# unchanged; each compared with the script runner's pictures of the logical screen.
find_program(SKID_XDOTOOL xdotool)
find_program(SKID_XRDB xrdb)
pkg_check_modules(SKID_X11 IMPORTED_TARGET x11)
pkg_check_modules(SKID_ZLIB IMPORTED_TARGET zlib)  # the screenshots are read back (tests/png_read.h)
if(TARGET skidgame AND SKID_XVFB_RUN AND SKID_XDOTOOL AND SKID_XRDB AND SKID_X11_FOUND AND SKID_ZLIB_FOUND)
  add_executable(window_picture ${CMAKE_CURRENT_LIST_DIR}/window_picture.cpp)
  target_link_libraries(window_picture PRIVATE skidcore PkgConfig::SKID_X11 PkgConfig::SKID_ZLIB)
  # dpi, scale, device screen, the script runner's screen (the logical one less the menu bar)
  foreach(desktop "96;1;1920x1080;1920x1061" "192;2;3840x2160;1920x1061")
    list(GET desktop 0 dpi)
    list(GET desktop 1 scale)
    list(GET desktop 2 device)
    list(GET desktop 3 logical)
    skid_window_test(frontend.high_density.${dpi}dpi ${device} 120 high_density.sh
                     $<TARGET_FILE:skidgame-plain> $<TARGET_FILE:skidgame-sim> $<TARGET_FILE:window_picture>
                     ${dpi} ${scale} ${logical})
  endforeach()
endif()
