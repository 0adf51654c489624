# Installs like a Debian desktop game, and makes a .deb with CPack:
#   games/blaster-arcade                              the game
#   share/games/blaster-arcade/resources/             texts and the font (with its licence)
#   share/applications/blaster-arcade.desktop         the menu entry
#   share/icons/hicolor/<N>x<N>/apps/blaster-arcade.png   the icon, drawn by the game's art toolkit
#   share/doc/blaster-arcade/{copyright,changelog.gz}, share/man/man6/blaster-arcade.6.gz
include(GNUInstallDirs)

add_executable(make-icons tools/make_icons.cpp)
target_link_libraries(make-icons PRIVATE blaster_core)
set(BLASTER_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${BLASTER_ICON_DIR}/48x48/apps/blaster-arcade.png
  COMMAND make-icons ${BLASTER_ICON_DIR}
  DEPENDS make-icons
  COMMENT "Drawing the desktop icon")
add_custom_target(desktop-icons ALL DEPENDS ${BLASTER_ICON_DIR}/48x48/apps/blaster-arcade.png)

# Debian wants the changelog compressed without a timestamp, so the package builds the same twice.
set(BLASTER_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${BLASTER_CHANGELOG_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${BLASTER_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(changelog ALL DEPENDS ${BLASTER_CHANGELOG_GZ})
set(BLASTER_MANPAGE_GZ ${CMAKE_BINARY_DIR}/blaster-arcade.6.gz)
add_custom_command(
  OUTPUT ${BLASTER_MANPAGE_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/blaster-arcade.6 > ${BLASTER_MANPAGE_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/blaster-arcade.6)
add_custom_target(manpage ALL DEPENDS ${BLASTER_MANPAGE_GZ})

install(TARGETS blaster-arcade RUNTIME DESTINATION games)
install(DIRECTORY resources/ DESTINATION share/games/blaster-arcade/resources)
install(FILES packaging/blaster-arcade.desktop DESTINATION share/applications)
install(DIRECTORY ${BLASTER_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES packaging/copyright ${BLASTER_CHANGELOG_GZ} DESTINATION share/doc/blaster-arcade)
install(FILES ${BLASTER_MANPAGE_GZ} DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blaster-arcade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Blaster Arcade developers <dev@blasterarcade.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toy blasters, arcade mini-games and jigsaw puzzles")
# CPack puts the summary first; this is the long description under it.
set(CPACK_PACKAGE_DESCRIPTION "A casual game played with the mouse or by touch: toy weapons fill the
screen as parts that fire, empty, reload and rack with sound, shake and
flash; a hub of arcade mini-games; and jigsaw puzzles cut into pieces.")
# The runtime libraries the game links, as dpkg-shlibdeps finds them: never a -dev package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GL driver at run time, so no library of ours names it: say it here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
set(CPACK_STRIP_FILES ON)
include(CPack)
