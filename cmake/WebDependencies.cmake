# The libraries of a WebAssembly build (emscripten): the SDL family that tools/web-libs built from
# Debian's sources, and the header-only libraries straight from the system's headers.
set(WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "Where tools/web-libs installed SDL for wasm")
if(NOT EXISTS "${WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL for WebAssembly in ${WEB_LIBS}: run tools/web-libs first")
endif()

# emcc's JS optimiser needs Debian's acorn, which node from other sources does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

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
# Dependants first: wasm-ld reads archives in order.
target_link_libraries(web_sdl INTERFACE
  "${WEB_LIBS}/lib/libSDL2_ttf.a" "${WEB_LIBS}/lib/libfreetype.a" "${WEB_LIBS}/lib/libSDL2_image.a"
  "${WEB_LIBS}/lib/libSDL2_mixer.a" "${WEB_LIBS}/lib/libSDL2.a")
# SDL's JS glue calls these library functions without declaring them; the file keeps CMake from
# mangling their '$'.
target_link_options(web_sdl INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-sdl-js-functions.json")
set(SDL_TARGET web_sdl)
