# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
# Test programs run under wine (a prefix of its own in the build folder; see
# scripts/build-windows.sh, which also makes that prefix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MERVATIL_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model: std::thread and std::mutex without extra libraries.
set(CMAKE_C_COMPILER ${MERVATIL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MERVATIL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MERVATIL_MINGW_TRIPLE}-windres)

# Only the mingw-w64 tree is searched for headers, libraries and packages; never the build
# machine's /usr/include and /usr/lib.
set(CMAKE_FIND_ROOT_PATH /usr/${MERVATIL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs that start on any Windows without DLLs beside them (the C++ runtime, winpthread).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(MERVATIL_WINE NAMES wine wine64)
  if(MERVATIL_WINE)
    # Quiet. The tests name their prefix (WINEPREFIX, one per user locale in the build folder,
    # tests/CMakeLists.txt); elsewhere wine's own default applies.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all ${MERVATIL_WINE})
    # wine shows the build machine's / as the drive Z:.
    set(MERVATIL_EMULATOR_PATH_PREFIX "Z:")
  endif()
endif()
