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

# libdeflate, the PNG decoder's inflater as on the desktop, compiled from Debian's source of the
# version the desktop links (PW_LIBDEFLATE_SOURCE: platform/web/fetch_libdeflate.sh unpacks it;
# ./pw web does this). Only decompression is built: the web build encodes with stb.
if(NOT PW_LIBDEFLATE_SOURCE OR NOT EXISTS ${PW_LIBDEFLATE_SOURCE}/libdeflate.h)
  message(FATAL_ERROR "PW_LIBDEFLATE_SOURCE must name a folder of libdeflate's source "
                      "(platform/web/fetch_libdeflate.sh DEST unpacks one); ./pw web does this")
endif()
enable_language(C)
add_library(pw_libdeflate STATIC ${PW_LIBDEFLATE_SOURCE}/lib/utils.c
            ${PW_LIBDEFLATE_SOURCE}/lib/deflate_decompress.c
            ${PW_LIBDEFLATE_SOURCE}/lib/zlib_decompress.c ${PW_LIBDEFLATE_SOURCE}/lib/adler32.c)
target_include_directories(pw_libdeflate SYSTEM PUBLIC ${PW_LIBDEFLATE_SOURCE})
# Its own code, as Debian ships it: not held to this project's warnings.
target_compile_options(pw_libdeflate PRIVATE -Wno-unused-parameter)
add_library(PkgConfig::LIBDEFLATE ALIAS pw_libdeflate)
