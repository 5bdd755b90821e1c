# What `cmake --install` puts where (GNU layout), and the Debian package made from it with
# `cpack -G DEB` (scripts/package.sh).
include(GNUInstallDirs)

set(MERVATIL_APP_ID org.example.Mervatil)
set(MERVATIL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mervatil)

install(TARGETS mervatil-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page, from the companion's own --help at build time; a cross build cannot run the
# companion then and has no manual page.
set(MERVATIL_MAN_PAGE ${CMAKE_BINARY_DIR}/man/mervatil-cli.1)
if(NOT CMAKE_CROSSCOMPILING)
add_custom_command(
  OUTPUT ${MERVATIL_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:mervatil-cli> -DOUTPUT=${MERVATIL_MAN_PAGE}
          -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS mervatil-cli ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the manual page of mervatil-cli")
add_custom_target(man-page ALL DEPENDS ${MERVATIL_MAN_PAGE})
install(FILES ${MERVATIL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${MERVATIL_DOC_DIR})

if(TARGET mervatil)
  install(TARGETS mervatil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The window tells an installed program from a portable copy by this folder beside its bin
  # folder: installed, it keeps settings, log and history in the user's folders, never in bin.
  install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/mervatil)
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

# The Debian package: mervatil_<version>_<arch>.deb, its library dependencies found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mervatil)
set(CPACK_PACKAGE_VENDOR "The Mervatil developers")
set(CPACK_PACKAGE_CONTACT "The Mervatil developers <support@mervatil.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "SMS messages of a Nokia 9210 Communicator: read, sort and export")
set(CPACK_PACKAGE_DESCRIPTION
    "Mervatil reads the Mail folder copied from a Nokia 9210 Communicator and lists every SMS\n\
(received or sent, number or contact name, date, time, text) in a window drawn like the open\n\
phone. It sorts the list, turns numbers into names and exports to text, CSV, HTML, RTF, an\n\
Excel workbook (XLSX) and the XML backup that Android SMS apps restore.\n\
The command-line companion mervatil-cli runs the same import and export for scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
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
include(CPack)

if(MERVATIL_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(tests/install)
endif()
