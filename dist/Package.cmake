# The Debian package, made by `cpack -G DEB` from the install rules. Its library dependencies
# come from dpkg-shlibdeps, so they name exactly the libraries the programs link; the board's
# font and Qt's Wayland plugin are named here, since no program links them.
set(GRIDON_MAINTAINER "Gridon maintainers <maintainers@gridon.example.org>"
    CACHE STRING "Maintainer of the Debian package: name and mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridon)
set(CPACK_PACKAGE_VENDOR "Gridon developers")
set(CPACK_PACKAGE_CONTACT "${GRIDON_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-placement puzzle game")
# Lines as they stand in the package's control file, each under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Gridon is the classic number-placement puzzle for one player: fill the 9x9"
  "grid so that every row, every column and every 3x3 block holds the digits"
  "1 to 9 once each. It deals its puzzles from a library of 10000, each with"
  "exactly one solution, with 25 to 36 givens to choose from."
  ""
  "The package also holds gridon-generate, the batch generator that makes and"
  "checks such libraries.")
# A package installs under /usr, never /usr/local; `make package` also configures the build
# for /usr, with the programs in /usr/games as Debian wants for section games.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageCheck.cmake)
set(CPACK_GRIDON_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPrograms.cmake)
set(CPACK_GRIDON_PROGRAMS ${GRIDON_INSTALL_GAMEDIR}/gridon ${CMAKE_INSTALL_BINDIR}/gridon-generate)
set(CPACK_GRIDON_STRIP ${CMAKE_STRIP})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board asks for "Courier New"; Liberation Mono answers it with the same metrics, so the
# digits stand where they are meant to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Without it the game runs on Wayland desktops only through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The control files 0644, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
