# For a cross build: the header-only libraries of the build machine (CLI11, nlohmann-json) as
# imported targets of the same names that find_package gives. Only their own folders are copied
# into the build folder, so that the build machine's /usr/include (its C library among it) never
# gets into the target's include path.
function(mervatil_host_header_library target header)
  string(REGEX MATCH "^[^/]+" top "${header}")
  find_path(MERVATIL_HOST_${top}_DIR ${header} PATHS /usr/include /usr/local/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT MERVATIL_HOST_${top}_DIR)
    message(FATAL_ERROR "${header} not found on the build machine (${target})")
  endif()
  file(COPY ${MERVATIL_HOST_${top}_DIR}/${top} DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)
endfunction()

mervatil_host_header_library(CLI11::CLI11 CLI/CLI.hpp)
mervatil_host_header_library(nlohmann_json::nlohmann_json nlohmann/json.hpp)
