# What `cmake --install` puts below its prefix: the program, its databases and its manual page.
# An install takes what the build has made and builds nothing itself, so that packaging a build
# with the checks in it does not build every test for the release first.

set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS valdrune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(game_databases Data Base Res Sound Music)
list(TRANSFORM game_databases REPLACE "(.+)" "${VALDRUNE_DATA_DIR}/Valdrune\\1.pdb")
install(FILES ${game_databases} DESTINATION ${VALDRUNE_INSTALL_DATADIR})

# The page's header names the version.
configure_file(docs/valdrune.6 ${PROJECT_BINARY_DIR}/valdrune.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/valdrune.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
