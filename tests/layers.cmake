# The layers of the source: no include runs up them and neither front end includes the other
# (tests/layers.sh).
add_test(NAME source.layers COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layers.sh ${PROJECT_SOURCE_DIR})
