# cmake --install and ./pw package: the program under bin/, its assets under share/pebblewick/
# (found from the program's own folder, so the installed copy runs from anywhere), the launcher's
# desktop entry and its icons in the hicolor theme. CPack makes a .deb of the same files.
include(GNUInstallDirs)
install(TARGETS pebblewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PW_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pebblewick/assets
        PATTERN "*.stamp" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/platform/desktop/share/pebblewick.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The launcher's icon is the face of the skin the window's icon shows.
set(PW_ICON_SIZES 48 64 128 256)
set(PW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${PW_ICON_SIZES})
  list(APPEND icon_files ${PW_ICON_DIR}/icon-${size}.png)
  install(FILES ${PW_ICON_DIR}/icon-${size}.png RENAME pebblewick.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND pw_web_icons ${PW_ASSET_DIR}/Skins/0.png ${PW_ICON_DIR} ${PW_ICON_SIZES}
  DEPENDS pw_web_icons catalog
  COMMENT "Drawing the launcher's icons")
add_custom_target(desktop_icons DEPENDS ${icon_files})
# Building the program alone (./pw run) leaves a build that installs.
add_dependencies(pebblewick desktop_icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblewick)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Pebblewick")
set(CPACK_PACKAGE_CONTACT "Pebblewick developers <developers@pebblewick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Catalog of player skins shown on a 3D figure")
set(CPACK_PACKAGE_DESCRIPTION
    "Browse 2021 player skins for the block-building game on a figure you can turn, keep \
favorites, save a skin to the picture folder, write it into the game's data folder, or export \
skin packs the game imports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are those of the libraries the program links, as dpkg-shlibdeps finds them;
# the links and mail it hands to the desktop go through xdg-utils, which nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The program's files alone: the report service (reports/) makes a .deb of its own.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
