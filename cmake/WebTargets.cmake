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
# the manifest, the icons and the service worker, each text file beside a .gz and a .br of itself
# for the server to send. Only the browser front end lives in app/web.
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(lastline_page ${WEB_PAGE_SOURCES})
target_link_libraries(lastline_page PRIVATE app_core)
set(WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set_target_properties(lastline_page PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${WEB_PAGE_DIR}")

# What the page packs, made small first: the content with its pictures recompressed (the same
# pixels), and the fonts cut to the characters the game draws.
set(WEB_PACKED "${CMAKE_BINARY_DIR}/packed")
file(GLOB_RECURSE WEB_CONTENT_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/content" content/*)
set(WEB_PACKED_FILES)
foreach(file ${WEB_CONTENT_FILES})
  set(from "${CMAKE_SOURCE_DIR}/content/${file}")
  set(to "${WEB_PACKED}/content/${file}")
  if(file MATCHES "[.]png$")
    add_custom_command(OUTPUT "${to}" COMMAND "${CMAKE_SOURCE_DIR}/tools/web-png" "${from}" "${to}"
      DEPENDS "${from}" "${CMAKE_SOURCE_DIR}/tools/web-png")
  else()
    add_custom_command(OUTPUT "${to}" COMMAND ${CMAKE_COMMAND} -E copy "${from}" "${to}" DEPENDS "${from}")
  endif()
  list(APPEND WEB_PACKED_FILES "${to}")
endforeach()
set(WEB_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)
list(TRANSFORM WEB_FONTS PREPEND "${WEB_PACKED}/fonts/" OUTPUT_VARIABLE WEB_CUT_FONTS)
list(TRANSFORM WEB_FONTS PREPEND "${WEB_FONT_DIR}/" OUTPUT_VARIABLE WEB_WHOLE_FONTS)
# The characters drawn come from the content and the game's and the app's sources.
file(GLOB_RECURSE WEB_WRITTEN_FILES CONFIGURE_DEPENDS content/*.json Scripts/*.cpp Scripts/*.h app/*.cpp app/*.h)
add_custom_command(OUTPUT ${WEB_CUT_FONTS}
  COMMAND "${CMAKE_SOURCE_DIR}/tools/web-fonts" "${WEB_PACKED}/fonts" ${WEB_WHOLE_FONTS}
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/web-fonts" ${WEB_WHOLE_FONTS} ${WEB_WRITTEN_FILES})
list(APPEND WEB_PACKED_FILES ${WEB_CUT_FONTS})
add_custom_target(web_packed DEPENDS ${WEB_PACKED_FILES})
add_dependencies(lastline_page web_packed)

set(WEB_PAGE_FILES "--preload-file=${WEB_PACKED}/content@/content")
foreach(font ${WEB_FONTS})
  # At the path the renderer looks for them, as on the desktop.
  list(APPEND WEB_PAGE_FILES "--preload-file=${WEB_PACKED}/fonts/${font}@${WEB_FONT_DIR}/${font}")
endforeach()
target_link_options(lastline_page PRIVATE ${WEB_RUNTIME_OPTIONS} ${WEB_PAGE_FILES}
  -sENVIRONMENT=web -lidbfs.js "--shell-file=${CMAKE_SOURCE_DIR}/app/web/page.html"
  # SDL's renderer uses core WebGL alone: enabling every extension the browser offers cost the
  # first frame 25 ms.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # This emcc's HTML minifier fails on any page from -O2 on.
  -sMINIFY_HTML=0)
# The data is packed at the link: an edit of the content (or a new file) links the page again.
set_property(TARGET lastline_page APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/page.html" ${WEB_PACKED_FILES})

# The page's other files, as they are; the icons are drawn by tools/app_icons.py.
set(WEB_PAGE_STATIC web-page.js app.webmanifest icon-32.png icon-192.png icon-512.png)
set(WEB_PAGE_COPIES)
foreach(file ${WEB_PAGE_STATIC})
  add_custom_command(OUTPUT "${WEB_PAGE_DIR}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/app/web/${file}" "${WEB_PAGE_DIR}/${file}"
    DEPENDS "${CMAKE_SOURCE_DIR}/app/web/${file}")
  list(APPEND WEB_PAGE_COPIES "${WEB_PAGE_DIR}/${file}")
endforeach()
# The service worker carries a digest of every file it keeps: a new build is a new worker, which
# the browser takes in on the next visit, replacing the files it kept.
set(WEB_KEPT index.html index.js index.wasm index.data ${WEB_PAGE_STATIC})
string(REPLACE ";" "," WEB_KEPT "${WEB_KEPT}")
add_custom_command(OUTPUT "${WEB_PAGE_DIR}/service-worker.js"
  COMMAND ${CMAKE_COMMAND} "-DPAGE=${WEB_PAGE_DIR}" "-DKEPT=${WEB_KEPT}"
    "-DTEMPLATE=${CMAKE_SOURCE_DIR}/app/web/service-worker.js" -P "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
  DEPENDS lastline_page ${WEB_PAGE_COPIES} "${CMAKE_SOURCE_DIR}/app/web/service-worker.js"
    "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake")
# Sent compressed: brotli where the browser takes it (https and this computer), gzip elsewhere
# (a phone on the network). The pictures are compressed already.
set(WEB_COMPRESSED)
foreach(file index.html index.js index.wasm index.data web-page.js app.webmanifest service-worker.js)
  set(at "${WEB_PAGE_DIR}/${file}")
  add_custom_command(OUTPUT "${at}.gz" "${at}.br"
    COMMAND zopfli --i5 "${at}"
    COMMAND brotli --force --best "${at}"
    DEPENDS "${WEB_PAGE_DIR}/service-worker.js")
  list(APPEND WEB_COMPRESSED "${at}.gz" "${at}.br")
endforeach()
add_custom_target(web_page ALL DEPENDS ${WEB_COMPRESSED})
