# `cmake --install build/release` puts the game in bin and its baked data in share/biscuit-lane.
install(PROGRAMS ${CMAKE_BINARY_DIR}/biscuit-lane DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION share/biscuit-lane)
install(FILES packaging/biscuit-lane.desktop DESTINATION share/applications)
install(FILES data/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME biscuit-lane.svg)
