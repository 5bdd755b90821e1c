# The desktop program as a Windows program: a GUI executable (no console window beside it) with
# the icon as a resource, packed from the icon theme's PNG files (cmake/install.cmake) by
# pack-icon. For a Windows build with Qt; there is none here to try it with (see README).
if(WIN32 AND TARGET mervatil)
  set_target_properties(mervatil PROPERTIES WIN32_EXECUTABLE ON)
  if(TARGET render-app-icon)
    set(MERVATIL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/mervatil.ico)
    set(pngs)
    foreach(file IN LISTS icon_files)
      if(file MATCHES "\\.png$")
        list(APPEND pngs ${file})
      endif()
    endforeach()
    add_custom_command(
      OUTPUT ${MERVATIL_WINDOWS_ICON}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
      COMMAND pack-icon ${MERVATIL_WINDOWS_ICON} ${pngs}
      DEPENDS pack-icon ${pngs}
      COMMENT "Packing the program's icon for Windows")
    configure_file(${PROJECT_SOURCE_DIR}/data/mervatil.rc.in ${CMAKE_BINARY_DIR}/windows/mervatil.rc
                   @ONLY)
    target_sources(mervatil PRIVATE ${CMAKE_BINARY_DIR}/windows/mervatil.rc)
    set_source_files_properties(${CMAKE_BINARY_DIR}/windows/mervatil.rc PROPERTIES
                                OBJECT_DEPENDS ${MERVATIL_WINDOWS_ICON})
  endif()
endif()
