# The game's fonts travel inside the programs, so they find them wherever they run from. Each font
# file installed by the Debian font packages becomes a C++ array in the build tree.
#
# Included from the top-level CMakeLists.txt, this file defines skid_embed_fonts(). Run as a script
# (cmake -DIN=file -DOUT=file.cpp -DSYMBOL=name -P embed_fonts.cmake) it writes one array source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${IN}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(WRITE "${OUT}"
       "// Generated from ${IN} at build time.\n"
       "#include <cstddef>\n"
       "namespace skid::fonts {\n"
       "extern const unsigned char ${SYMBOL}[] = {${bytes}};\n"
       "extern const size_t ${SYMBOL}Size = ${size};\n"
       "}  // namespace skid::fonts\n")
  return()
endif()

set(SKID_EMBED_FONTS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# Finds each face's file and adds a generated array source for it to `target`.
function(skid_embed_fonts target)
  # symbol, then candidate files in order of preference
  set(faces
      "kMsSansSerif|/usr/share/wine/fonts/ms_sans_serif.ttf|/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"
      "kSansRegular|/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
      "kSansBold|/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
      # a handwriting face for the MV Boli field; an italic sans when none is installed
      "kHandwriting|/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf|/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf")
  foreach(face ${faces})
    string(REPLACE "|" ";" candidates "${face}")
    list(POP_FRONT candidates symbol)
    set(found "")
    foreach(candidate ${candidates})
      if(NOT found AND EXISTS ${candidate})
        set(found ${candidate})
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "font for ${symbol} not found (tried ${candidates}); install fonts-wine and fonts-liberation")
    endif()
    set(out ${CMAKE_BINARY_DIR}/generated/fonts/${symbol}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -DIN=${found} -DOUT=${out} -DSYMBOL=${symbol} -P ${SKID_EMBED_FONTS_SCRIPT}
                       DEPENDS ${found} ${SKID_EMBED_FONTS_SCRIPT}
                       COMMENT "Embedding font ${found}")
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
