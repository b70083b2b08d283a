# cmake --install puts the service under bin/ with its systemd unit (never enabled by the
# package: the operator sets a password first, then enables it) and its manual page. ./pw package
# makes its own .deb from these files alone: cpack --config CPackReportsConfig.cmake.
include(GNUInstallDirs)
install(TARGETS pebblewick-reports RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT reports)
install(FILES share/pebblewick-reports.service DESTINATION lib/systemd/system COMPONENT reports)

# Debian wants the manual page and the changelog compressed, reproducibly (no name, no time).
set(report_docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
add_custom_command(
  OUTPUT ${report_docs}/pebblewick-reports.1.gz ${report_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${report_docs}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/share/pebblewick-reports.1 >
          ${report_docs}/pebblewick-reports.1.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/share/changelog > ${report_docs}/changelog.gz
  DEPENDS share/pebblewick-reports.1 share/changelog)
add_custom_target(report_docs DEPENDS ${report_docs}/pebblewick-reports.1.gz)
add_dependencies(pebblewick-reports report_docs)
install(FILES ${report_docs}/pebblewick-reports.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT reports)
install(FILES share/copyright ${report_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pebblewick-reports COMPONENT reports)

configure_file(CPackReportsConfig.cmake.in ${CMAKE_BINARY_DIR}/CPackReportsConfig.cmake @ONLY)
