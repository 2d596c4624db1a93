# The Debian package, made by `cpack -G DEB` in the build folder from what an install puts in
# /usr. Its dependencies are those that dpkg-shlibdeps finds for the program.

set(CPACK_PACKAGE_NAME valdrune)
set(CPACK_PACKAGE_VENDOR Valdrune)
set(CPACK_PACKAGE_CONTACT "Valdrune <${VALDRUNE_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "first-person role-playing game for a handheld, played on the desktop")
# The summary is the description's first line, which this follows.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The great lamp of Valdrune has gone dark, a cyclops has its lens, and the
harbour town of Gullhaven would like it back. Make a character, walk the
island square by square, talk to its people, trade, fight and play cards.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package installs the rules' one component by its name, so that the build's
# install_manifest.txt stays the list of what the last `cmake --install` put in place.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
