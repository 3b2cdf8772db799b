# What a WebAssembly build makes: the game's page for browsers, the headless game for node (the
# same command line as the native lastline) and the units benchmark for node.

# Memory grows with the scene; a whole-game run stays far below the 2 GB a wasm32 page allows.
set(WEB_RUNTIME_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# Node sees the real file system, so --content, --script, --data-dir and --screenshot name
# ordinary paths; the exit code is main's.
set(WEB_NODE_OPTIONS ${WEB_RUNTIME_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
target_link_options(lastline PRIVATE ${WEB_NODE_OPTIONS})

add_executable(units_bench bench/units_bench.cpp)
target_include_directories(units_bench SYSTEM PRIVATE "${WEB_LIBS}/include")
target_link_libraries(units_bench PRIVATE test_support "${WEB_LIBS}/lib/libbenchmark_main.a" "${WEB_LIBS}/lib/libbenchmark.a")
target_link_options(units_bench PRIVATE ${WEB_NODE_OPTIONS})

# The page: build/web/page/index.html with its script, code and data (the content and the fonts),
# served as they are. Only the browser front end lives in app/web.
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(lastline_page ${WEB_PAGE_SOURCES})
target_link_libraries(lastline_page PRIVATE app_core)
set(WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set_target_properties(lastline_page PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${WEB_PAGE_DIR}")
set(WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(WEB_PAGE_FILES "--preload-file=${CMAKE_SOURCE_DIR}/content@/content")
foreach(font ${WEB_FONTS})
  # At the path the renderer looks for them, as on the desktop.
  list(APPEND WEB_PAGE_FILES "--preload-file=${font}@${font}")
endforeach()
target_link_options(lastline_page PRIVATE ${WEB_RUNTIME_OPTIONS} ${WEB_PAGE_FILES}
  -sENVIRONMENT=web -lidbfs.js "--shell-file=${CMAKE_SOURCE_DIR}/app/web/page.html"
  # This emcc's HTML minifier fails on any page from -O2 on.
  -sMINIFY_HTML=0)
# The data is packed at the link: an edit of the content (or a new file) links the page again.
file(GLOB_RECURSE WEB_CONTENT_FILES CONFIGURE_DEPENDS content/*)
set_property(TARGET lastline_page APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/app/web/page.html" ${WEB_FONTS} ${WEB_CONTENT_FILES})
add_custom_command(OUTPUT "${WEB_PAGE_DIR}/web-page.js"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/app/web/web-page.js" "${WEB_PAGE_DIR}/web-page.js"
  DEPENDS "${CMAKE_SOURCE_DIR}/app/web/web-page.js")
add_custom_target(web_page_script ALL DEPENDS "${WEB_PAGE_DIR}/web-page.js")
