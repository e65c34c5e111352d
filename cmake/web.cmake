# The browser build (emcmake cmake): the core compiled to WebAssembly by Debian's emscripten,
# the page of src/web around it, and the core's unit tests to run under Node. No Qt.
#
#   FOURIER_WEB_SITE   where the static site goes (index.html, fourier.js, fourier.wasm, assets)

set(FOURIER_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web page is built")

# The core throws its refusals as C++ exceptions; emscripten leaves them off unless asked.
target_compile_options(fourier_core PUBLIC -fexceptions)
target_link_options(fourier_core PUBLIC -fexceptions)
# WebAssembly has no floating-point status flags: faults are found by testing results.
target_compile_definitions(fourier_core PUBLIC FOURIER_FLOAT_FAULTS_FROM_RESULTS=1)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_executable(fourier_web
  src/platform/web/web_canvas.cpp
  src/platform/web/html_surface.cpp
  src/web/web_front.cpp
  src/web/bindings.cpp
  src/web/bindings_teaching.cpp
)
target_link_libraries(fourier_web PRIVATE fourier_core)
set_target_properties(fourier_web PROPERTIES OUTPUT_NAME fourier RUNTIME_OUTPUT_DIRECTORY ${FOURIER_WEB_SITE})
# One module the page loads itself; no file system, memory that grows with the box.
target_link_options(fourier_web PRIVATE
  --bind
  -sMODULARIZE=1 -sEXPORT_NAME=FourierModule
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1
)

# The page's own files, and its words from the desktop's translations.
set(FOURIER_WEB_PAGE index.html fourier-page.js fourier-sound.js fourier-teaching.js fourier-guide.js fourier-overlay.js
                     fourier.css)
set(site_files)
foreach(file ${FOURIER_WEB_PAGE})
  add_custom_command(OUTPUT ${FOURIER_WEB_SITE}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/web/page/${file} ${FOURIER_WEB_SITE}/${file}
                     DEPENDS ${PROJECT_SOURCE_DIR}/src/web/page/${file})
  list(APPEND site_files ${FOURIER_WEB_SITE}/${file})
endforeach()
# The font the desktop draws with where Arial is missing: the same widths on every device.
set(FOURIER_WEB_FONT /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)
add_custom_command(OUTPUT ${FOURIER_WEB_SITE}/LiberationSans-Regular.ttf
                   COMMAND ${CMAKE_COMMAND} -E copy ${FOURIER_WEB_FONT} ${FOURIER_WEB_SITE}/LiberationSans-Regular.ttf
                   DEPENDS ${FOURIER_WEB_FONT})
# The program's icon as the page's.
add_custom_command(OUTPUT ${FOURIER_WEB_SITE}/fourier.svg
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/fourier.svg ${FOURIER_WEB_SITE}/fourier.svg
                   DEPENDS ${PROJECT_SOURCE_DIR}/data/fourier.svg)
add_custom_command(OUTPUT ${FOURIER_WEB_SITE}/texts.js
                   COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/ts-to-js
                           ${FOURIER_WEB_SITE}/texts.js ${PROJECT_SOURCE_DIR}/translations/fourier_en.ts
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/ts-to-js ${PROJECT_SOURCE_DIR}/translations/fourier_en.ts)
# The shipped guided lessons, their texts as written: the page hands them to the core to read.
file(GLOB FOURIER_WEB_LESSONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/lessons/*.json)
add_custom_command(OUTPUT ${FOURIER_WEB_SITE}/lessons.js
                   COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/lessons-to-js
                           ${FOURIER_WEB_SITE}/lessons.js ${FOURIER_WEB_LESSONS}
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/lessons-to-js ${FOURIER_WEB_LESSONS})
add_custom_target(web_site ALL DEPENDS ${site_files} ${FOURIER_WEB_SITE}/texts.js ${FOURIER_WEB_SITE}/lessons.js
                                       ${FOURIER_WEB_SITE}/LiberationSans-Regular.ttf ${FOURIER_WEB_SITE}/fourier.svg)
add_dependencies(fourier_web web_site)

# The core's unit tests under Node (make test-web).
include(${PROJECT_SOURCE_DIR}/tests/web/core_tests.cmake)
