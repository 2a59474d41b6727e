# The game in a browser page (make web), included by the top-level CMakeLists.txt under Emscripten
# in place of the desktop programs, tests, tools and packaging. The headless game (skidcore) is the
# desktop's; the painter (src/paint/), the input translation (src/input/) and the sound backend are
# shared with the desktop front end; src/web/ holds the page's desktop, loop and hook.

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

# The handlers catch what a fault throws, so the whole game is built with exceptions.
target_compile_options(skidcore PUBLIC -fexceptions)
target_link_options(skidcore PUBLIC -fexceptions)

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

# The data package: the generated Data/ folder and td.wav at the root of the page's file system,
# loaded before the game starts.
set(WEB_DATA_FILES "${SKID_WEB_DATA}/Data/Sound/Orvane.sd" "${SKID_WEB_DATA}/Data/Sound/Machine Track.sd"
    "${SKID_WEB_DATA}/Data/Sound/x" "${SKID_WEB_DATA}/Data/fushb.ico" "${SKID_WEB_DATA}/Data/fushb2.ico"
    "${SKID_WEB_DATA}/Data/fushb4.ico" "${SKID_WEB_DATA}/td.wav")
target_link_options(skidmoor PRIVATE
  "SHELL:--preload-file ${SKID_WEB_DATA}/Data@/Data"
  "SHELL:--preload-file ${SKID_WEB_DATA}/td.wav@/td.wav"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=ccall
  # What SDL's WebAudio backend calls in Emscripten's library (autoResumeAudioContext starts the
  # sound at the player's first click or key, as browsers allow); a file, since CMake mangles "$".
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_funcs.txt")
set_property(TARGET skidmoor APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})

# The page of our own beside the module.
foreach(file index.html page.js)
  configure_file(web/${file} ${WEB_SITE}/${file} COPYONLY)
endforeach()
