# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files before it packs them: what Debian asks
# of a package beyond what `cmake --install` puts in place.
#   - /usr/share/doc/mervatil/copyright in the machine-readable form, in place of LICENSE;
#   - changelog.Debian.gz beside it, whose first entry must name the package's version;
#   - the lintian overrides, each with its reason;
#   - the programs and the module stripped as dh_strip does (no symbols, no .comment or .note sections).

set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "DebianPackage.cmake: no staged files in ${root}")
endif()
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

file(REMOVE "${doc}/LICENSE")
file(COPY_FILE "${CPACK_MERVATIL_COPYRIGHT_FILE}" "${doc}/copyright")

file(STRINGS "${CPACK_MERVATIL_CHANGELOG}" first_line LIMIT_COUNT 1)
set(version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT first_line MATCHES "^${CPACK_PACKAGE_NAME} \\(${version}\\) ")
  message(FATAL_ERROR "${CPACK_MERVATIL_CHANGELOG} begins with \"${first_line}\": add an entry "
                      "for ${version} at its top")
endif()
file(COPY_FILE "${CPACK_MERVATIL_CHANGELOG}" "${doc}/changelog.Debian")
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of ${doc}/changelog.Debian failed")
endif()

file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_MERVATIL_LINTIAN_OVERRIDES}"
     "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")

file(GLOB programs "${root}/bin/*")
file(GLOB_RECURSE modules "${root}/lib/*.so")
foreach(program IN LISTS programs modules)
  execute_process(
    COMMAND "${CPACK_MERVATIL_STRIP}" --remove-section=.comment --remove-section=.note
            --strip-unneeded "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_MERVATIL_STRIP} ${program} failed")
  endif()
endforeach()
