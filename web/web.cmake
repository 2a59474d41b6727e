# The game in a browser page (make web), included by the top-level CMakeLists.txt under Emscripten
# in place of the desktop programs, tests, tools and packaging. The headless game (skidcore) is the
# desktop's; the painter (src/paint/), the input translation (src/input/) and the reading of sound
# files (src/sound/sdl_wave_stream.h) are shared with the desktop front end; src/web/ holds the page's
# desktop, loop, sound and hook.

set(SKID_WEB_DEPS "" CACHE PATH "The web libraries, as web/deps.sh built them")
set(SKID_WEB_DATA "" CACHE PATH "A native build folder holding the generated Data/ and td.wav")
foreach(folder SKID_WEB_DEPS SKID_WEB_DATA)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} must name a folder (make web sets it)")
  endif()
endforeach()

# The page downloads the module: optimised for size, the game and the libraries (bitcode, as
# web/deps.sh builds them) as one program, so that only what the game reaches is kept.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto")

# The handlers catch what a fault throws, so the whole game is built with exceptions: WebAssembly's
# own, which cost nothing until one is thrown, where Emscripten's older kind sends every call that
# might throw through JavaScript.
target_compile_options(skidcore PUBLIC -fwasm-exceptions)
target_link_options(skidcore PUBLIC -fwasm-exceptions)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/web/*.cpp src/paint/*.cpp src/input/*.cpp src/sound/sdl_*.cpp)

set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(skidmoor ${WEB_SOURCES} src/screens/icon_cycle.cpp)
set_target_properties(skidmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE})
target_include_directories(skidmoor PRIVATE ${SKID_WEB_DEPS}/include/SDL2)
target_link_libraries(skidmoor PRIVATE skidcore
  ${SKID_WEB_DEPS}/lib/libSDL2_ttf.a ${SKID_WEB_DEPS}/lib/libharfbuzz.a ${SKID_WEB_DEPS}/lib/libfreetype.a
  ${SKID_WEB_DEPS}/lib/libSDL2.a)
include(src/paint/embed_fonts.cmake)
skid_embed_fonts(skidmoor)

# The data package, loaded before the game starts: the generated files the game reads at once (the
# jet's icons, the effect, the silence) at the root of the page's file system, its working folder.
set(WEB_DATA_FILES Data/Sound/x Data/fushb.ico Data/fushb2.ico Data/fushb4.ico td.wav)
set(WEB_PRELOADS)
foreach(file IN LISTS WEB_DATA_FILES)
  list(APPEND WEB_PRELOADS "SHELL:--preload-file ${SKID_WEB_DATA}/${file}@/${file}")
  set_property(TARGET skidmoor APPEND PROPERTY LINK_DEPENDS "${SKID_WEB_DATA}/${file}")
endforeach()
target_link_options(skidmoor PRIVATE ${WEB_PRELOADS}
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # What SDL's WebAudio backend calls in Emscripten's library; a file, since CMake mangles "$". The
  # game sounds through the page's own audio (src/web/browser_sound.cpp), but SDL's stays linked.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_funcs.txt")

# The music, most of the game's bytes, comes after the start, losslessly compressed (FLAC, which
# browsers decode themselves); the page writes each track back where the game looks for it
# (web/late_files.js names the same tracks).
find_program(SOX sox REQUIRED)
file(MAKE_DIRECTORY "${WEB_SITE}/Data/Sound")
set(WEB_SITE_FILES)
foreach(track "Orvane.sd" "Machine Track.sd")
  set(flac "${WEB_SITE}/Data/Sound/${track}.flac")
  add_custom_command(OUTPUT "${flac}" COMMAND ${SOX} -t wav "${SKID_WEB_DATA}/Data/Sound/${track}" -t flac "${flac}"
    DEPENDS "${SKID_WEB_DATA}/Data/Sound/${track}" COMMENT "Packing ${track} for the page" VERBATIM)
  list(APPEND WEB_SITE_FILES "${flac}")
endforeach()

# The icons a browser shows for the installed game: the main window's own, as the desktop's are made.
foreach(size 192 512)
  set(icon "${WEB_SITE}/icon-${size}.png")
  add_custom_command(OUTPUT "${icon}" COMMAND "${SKID_WEB_DATA}/tools/app_icons" ${size} "${icon}"
    DEPENDS "${SKID_WEB_DATA}/tools/app_icons" VERBATIM)
  list(APPEND WEB_SITE_FILES "${icon}")
endforeach()

# The page of our own beside the module.
foreach(file index.html page.js screen_fit.js drive_buttons.js pad_watch.js game_files.js late_files.js page_sound.js
             sound_worklet.js dropped_recording.js manifest.webmanifest)
  configure_file(web/${file} ${WEB_SITE}/${file} COPYONLY)
  list(APPEND WEB_SITE_FILES "${WEB_SITE}/${file}")
endforeach()

# Last, the service worker that keeps all of it for offline play, versioned by its content.
add_custom_command(OUTPUT "${WEB_SITE}/sw.js"
  COMMAND ${CMAKE_COMMAND} -DSITE=${WEB_SITE} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/web/service_worker.cmake
  DEPENDS skidmoor ${WEB_SITE_FILES} web/sw.js web/service_worker.cmake VERBATIM)
add_custom_target(site ALL DEPENDS "${WEB_SITE}/sw.js")
