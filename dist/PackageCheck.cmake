# Run by cpack for each generator: a Debian package of a game keeps its programs in /usr/games,
# so it must come from a build configured for that, as `make package` configures one.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_GRIDON_BINDIR STREQUAL "games")
  message(FATAL_ERROR
    "The Debian package keeps its programs in /usr/games, but this build installs them in "
    "${CPACK_GRIDON_BINDIR}/. Make the package with `make package`, or configure the build with "
    "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games.")
endif()
