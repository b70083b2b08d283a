# The library targets of the native build, made from what Emscripten brings, so the shared
# folders' CMake lines stay the same for both builds. Debian's Emscripten must never see
# /usr/include (its headers break the wasm sysroot): header-only libraries come through a private
# folder of links to just them.
set(PW_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${PW_WEB_INCLUDE})
foreach(header_dir stb nlohmann)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: run ./pw setup")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${PW_WEB_INCLUDE}/${header_dir} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${PW_WEB_INCLUDE})
# libc++ 14 has only <experimental/coroutine>; engine/coro.h takes it and this silences its note.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_OPTIONS
  "-sUSE_WEBGL2=1;-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
