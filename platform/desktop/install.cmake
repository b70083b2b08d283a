# cmake --install and ./pw package: the program under bin/, its assets under share/pebblewick/
# (found from the program's own folder, so the installed copy runs from anywhere), the launcher's
# desktop entry and its icons in the hicolor theme, the manual page, copyright and changelog.
# CPack makes a .deb of the same files.
include(GNUInstallDirs)
install(TARGETS pebblewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The catalog's sheet serves the generator's test alone; the fonts are fonts-dejavu-core's.
install(DIRECTORY ${PW_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pebblewick/assets
        PATTERN "*.stamp" EXCLUDE PATTERN "catalog-sheet.png" EXCLUDE PATTERN "fonts" EXCLUDE)
# The installed assets name the font package's files by links: relative ones under /usr, as
# Debian wants links inside one top folder, absolute ones under any other prefix.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/pebblewick/assets/fonts\")
  file(MAKE_DIRECTORY \"\${fonts}\")
  foreach(font ${PW_FONTS})
    get_filename_component(name \"\${font}\" NAME)
    set(target \"\${font}\")
    if(CMAKE_INSTALL_PREFIX MATCHES \"/usr$\" AND font MATCHES \"^/usr/share/(.*)$\")
      set(target \"../../../\${CMAKE_MATCH_1}\")
    endif()
    file(CREATE_LINK \"\${target}\" \"\${fonts}/\${name}\" SYMBOLIC)
  endforeach()")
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

# The manual page, written from --help (man_page.cmake); Debian wants it and the changelog
# compressed, reproducibly (no name, no time).
set(PW_DOC_DIR ${CMAKE_BINARY_DIR}/docs)
set(PW_SHARE ${CMAKE_SOURCE_DIR}/platform/desktop/share)
add_custom_command(
  OUTPUT ${PW_DOC_DIR}/pebblewick.1.gz ${PW_DOC_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PW_DOC_DIR}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:pebblewick> -DTEMPLATE=${PW_SHARE}/pebblewick.1.in
          -DOUTPUT=${PW_DOC_DIR}/pebblewick.1 -P ${CMAKE_SOURCE_DIR}/platform/desktop/man_page.cmake
  COMMAND gzip -9n -f ${PW_DOC_DIR}/pebblewick.1
  COMMAND gzip -9n -c ${PW_SHARE}/changelog > ${PW_DOC_DIR}/changelog.gz
  DEPENDS pebblewick ${PW_SHARE}/pebblewick.1.in ${PW_SHARE}/changelog
          ${CMAKE_SOURCE_DIR}/platform/desktop/man_page.cmake)
add_custom_target(desktop_docs ALL DEPENDS ${PW_DOC_DIR}/pebblewick.1.gz)
install(FILES ${PW_DOC_DIR}/pebblewick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PW_SHARE}/copyright ${PW_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pebblewick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblewick)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Pebblewick")
set(CPACK_PACKAGE_CONTACT "Pebblewick developers <developers@pebblewick.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Catalog of player skins shown on a 3D figure")
set(CPACK_PACKAGE_DESCRIPTION
    "Browse 2021 player skins for the block-building game on a figure you can\n\
turn, keep favorites, save a skin to the picture folder, write it into the\n\
game's data folder, or export skin packs the game imports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_STRIP_FILES ON)
# The dependencies are those of the libraries the program links, as dpkg-shlibdeps finds them,
# and the fonts its assets link to; the links and mail it hands to the desktop go through
# xdg-utils, which nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The program's files alone: the report service (reports/) makes a .deb of its own.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
