# What a WebAssembly build makes: the game's page for browsers, the headless game for node (the
# same command line as the native lastline) and the units benchmark for node.

# Memory grows with the scene; a whole-game run stays far below the 2 GB a wasm32 page allows.
set(WEB_RUNTIME_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# Node sees the real file system, so --content, --script, --data-dir and --screenshot name
# ordinary paths; the exit code is main's.
set(WEB_NODE_OPTIONS ${WEB_RUNTIME_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
target_link_options(lastline PRIVATE ${WEB_NODE_OPTIONS})

set(WEB_BENCHMARK "${WEB_LIBS}/lib/libbenchmark.a")
if(EXISTS "${WEB_BENCHMARK}")
  file(GLOB_RECURSE TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
  add_library(test_support STATIC ${TEST_SUPPORT_SOURCES})
  target_link_libraries(test_support PUBLIC app_core)
  add_executable(units_bench bench/units_bench.cpp)
  target_include_directories(units_bench SYSTEM PRIVATE "${WEB_LIBS}/include")
  target_link_libraries(units_bench PRIVATE test_support "${WEB_LIBS}/lib/libbenchmark_main.a" "${WEB_BENCHMARK}")
  target_compile_definitions(units_bench PRIVATE LASTLINE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  target_link_options(units_bench PRIVATE ${WEB_NODE_OPTIONS})
endif()
