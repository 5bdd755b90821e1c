# What `cmake --install` puts where (GNU layout), and the Debian package made from it with
# `cpack -G DEB` (scripts/package.sh).
include(GNUInstallDirs)

set(MERVATIL_APP_ID org.example.Mervatil)
set(MERVATIL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mervatil)

install(TARGETS mervatil-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages, gzipped as man keeps them: the companion's with its synopsis and commands
# taken from its own --help at build time, the window's as written.
set(MERVATIL_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(MERVATIL_MAN_PAGE ${MERVATIL_MAN_DIR}/mervatil-cli.1)
# A cross build cannot run the companion at build time, and has no manual pages.
if(NOT CMAKE_CROSSCOMPILING)
add_custom_command(
  OUTPUT ${MERVATIL_MAN_PAGE} ${MERVATIL_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MERVATIL_MAN_DIR}
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:mervatil-cli>
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/data/man/mervatil-cli.1.in
          -DOUTPUT=${MERVATIL_MAN_PAGE} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -9nkf ${MERVATIL_MAN_PAGE}
  DEPENDS mervatil-cli ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
          ${PROJECT_SOURCE_DIR}/data/man/mervatil-cli.1.in
  COMMENT "Writing the manual page of mervatil-cli")
set(MERVATIL_WINDOW_MAN_PAGE ${MERVATIL_MAN_DIR}/mervatil.1)
configure_file(${PROJECT_SOURCE_DIR}/data/man/mervatil.1.in ${MERVATIL_WINDOW_MAN_PAGE} @ONLY)
add_custom_command(
  OUTPUT ${MERVATIL_WINDOW_MAN_PAGE}.gz
  COMMAND gzip -9nkf ${MERVATIL_WINDOW_MAN_PAGE}
  DEPENDS ${MERVATIL_WINDOW_MAN_PAGE}
  COMMENT "Packing the manual page of mervatil")
add_custom_target(man-page ALL DEPENDS ${MERVATIL_MAN_PAGE}.gz ${MERVATIL_WINDOW_MAN_PAGE}.gz)
install(FILES ${MERVATIL_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${MERVATIL_DOC_DIR})

if(TARGET mervatil)
  install(TARGETS mervatil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The window tells an installed program from a portable copy by this folder beside its bin
  # folder: installed, it keeps settings, log and history in the user's folders, never in bin.
  install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/mervatil)
  if(NOT CMAKE_CROSSCOMPILING)
    install(FILES ${MERVATIL_WINDOW_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/data/${MERVATIL_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/data/${MERVATIL_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/data/${MERVATIL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/data/${MERVATIL_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon theme's files, painted by the code that draws the icon in the window.
  if(TARGET render-app-icon)
    set(icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/scalable/apps/${MERVATIL_APP_ID}.svg)
    foreach(size 16 32 48 64 128 256)
      list(APPEND icon_files
           ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/${MERVATIL_APP_ID}.png)
    endforeach()
    add_custom_command(
      OUTPUT ${icon_files}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:render-app-icon> ${CMAKE_BINARY_DIR}/icons ${MERVATIL_APP_ID}
      DEPENDS render-app-icon
      COMMENT "Painting the program's icon")
    add_custom_target(app-icon ALL DEPENDS ${icon_files})
    install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  endif()
endif()

# The Debian package: mervatil_<version>-<release>_<arch>.deb, its library dependencies found by
# dpkg-shlibdeps. cmake/DebianPackage.cmake gives it what Debian asks of a package beyond the
# installed files (the copyright file, changelog.Debian.gz, binaries stripped as dh_strip does).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mervatil)
set(CPACK_PACKAGE_VENDOR "The Mervatil developers")
set(CPACK_PACKAGE_CONTACT "The Mervatil developers <support@mervatil.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "SMS messages of a Nokia 9210 Communicator: read, sort and export")
# CPack puts the summary first and one blank before each line: lines of at most 78 characters
# then stay within Debian's 80; an empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mervatil reads the Mail folder copied from a Nokia 9210 Communicator and
lists every SMS (received or sent, number or contact name, date, time, text)
in a window drawn like the open phone. It sorts the list four ways, turns
numbers into names with a contact list or vCard file, and exports to plain
text, HTML, RTF, CSV, XLSX spreadsheets and Android SMS backup XML.

The command-line companion mervatil-cli runs the same import and export for
scripts, and also writes JSON.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not a native package: the Debian revision after the program's version, changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://mervatil.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (the X11 and Wayland ones) are a package of their own. The XLSX export's
# library is named as well, though dpkg-shlibdeps finds it too; the module that matches phone
# numbers is loaded at run time, so its library is named here as well as found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
if(MERVATIL_WITH_XLSX)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libxlsxwriter4")
endif()
if(MERVATIL_WITH_PHONENUMBER)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libphonenumber8")
endif()

# The copyright file in Debian's machine-readable form, with the licence from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(MERVATIL_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n" "" licence "${licence}")
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " MERVATIL_LICENSE_TEXT " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in
               ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
set(CPACK_MERVATIL_COPYRIGHT_FILE ${CMAKE_BINARY_DIR}/debian/copyright)
set(CPACK_MERVATIL_CHANGELOG ${PROJECT_SOURCE_DIR}/data/debian/changelog)
set(CPACK_MERVATIL_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides)
set(CPACK_MERVATIL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPackage.cmake)
include(CPack)

if(MERVATIL_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(tests/install)
endif()
