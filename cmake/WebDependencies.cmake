# The libraries of a WebAssembly build (emscripten): the SDL family that tools/web-libs built from
# Debian's sources, and the header-only libraries straight from the system's headers.
set(WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "Where tools/web-libs installed SDL for wasm")
# Dependants first: wasm-ld reads archives in order.
set(WEB_SDL_ARCHIVES SDL2_ttf harfbuzz freetype SDL2_image SDL2_mixer SDL2)
list(TRANSFORM WEB_SDL_ARCHIVES PREPEND "${WEB_LIBS}/lib/lib")
list(TRANSFORM WEB_SDL_ARCHIVES APPEND ".a")
foreach(archive ${WEB_SDL_ARCHIVES} "${WEB_LIBS}/lib/libbenchmark.a")
  if(NOT EXISTS "${archive}")
    message(FATAL_ERROR "No ${archive} for WebAssembly: run tools/web-libs first")
  endif()
endforeach()

# emcc's JS optimiser needs Debian's acorn, which node from other sources does not look for.
# wasm-opt would take every core for each link: one link at a time, on four.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs BINARYEN_CORES=4)
set_property(GLOBAL APPEND PROPERTY JOB_POOLS web_link=1)
set(CMAKE_JOB_POOL_LINK web_link)

# -O2 rather than -O3: the page's code downloads 36 KB (gzipped) smaller for the same first frame
# and the same steady frame in Chromium.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# Exceptions as wasm instructions: the JS-emulated kind is slower and larger.
add_compile_options(-fwasm-exceptions)
# Its coroutines are still the experimental ones (platform/core/Coroutine.h), which clang 14 flags.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# /usr/include itself would bring the host's C library in: expose only these three.
set(WEB_SYSTEM_HEADERS "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${WEB_SYSTEM_HEADERS}")
foreach(dir nlohmann fmt CLI)
  file(CREATE_LINK "/usr/include/${dir}" "${WEB_SYSTEM_HEADERS}/${dir}" SYMBOLIC)
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${WEB_SYSTEM_HEADERS}")
target_compile_definitions(web_headers INTERFACE FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(fmt::fmt ALIAS web_headers)
add_library(CLI11::CLI11 ALIAS web_headers)

add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE "${WEB_LIBS}/include/SDL2")
target_link_libraries(web_sdl INTERFACE ${WEB_SDL_ARCHIVES})
# SDL's JS glue calls these library functions without declaring them; the file keeps CMake from
# mangling their '$'.
target_link_options(web_sdl INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-sdl-js-functions.json")
set(SDL_TARGET web_sdl)
