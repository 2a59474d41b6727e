# The data-file tests read what tools/ generated into the build folder.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/sound_data_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "SKID_GAME_DATA_DIR=\"${CMAKE_BINARY_DIR}\"")
if(TARGET gamedata)
  add_dependencies(skid-tests gamedata)
endif()
