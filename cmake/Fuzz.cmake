# libFuzzer targets, one per fuzz/*.cpp, built by the `fuzz` preset (clang, address and undefined
# sanitizers, coverage for the fuzzer on every library) and run by `./test fuzz`.
option(LASTLINE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(LASTLINE_FUZZ)
  file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
  foreach(src ${FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE test_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
