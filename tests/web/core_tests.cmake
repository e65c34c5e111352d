# The core's unit tests compiled by emscripten and run under Node: the same sources as
# core_tests (tests/CMakeLists.txt) with GoogleTest built from Debian's own sources.
# Every one of them holds here, the table of the transforms' exact bits recorded on x86
# included (docs/web.md says where the last bits of WebAssembly's results differ, and why).

set(GOOGLETEST_SOURCES /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources (Debian's googletest)")
add_library(gtest_wasm STATIC ${GOOGLETEST_SOURCES}/src/gtest-all.cc ${GOOGLETEST_SOURCES}/src/gtest_main.cc)
target_include_directories(gtest_wasm SYSTEM PUBLIC ${GOOGLETEST_SOURCES}/include PRIVATE ${GOOGLETEST_SOURCES})
target_compile_options(gtest_wasm PRIVATE -fexceptions -w)

add_library(test_support_wasm STATIC tests/support/recording_canvas.cpp)
target_link_libraries(test_support_wasm PUBLIC fourier_core)
target_include_directories(test_support_wasm PUBLIC ${PROJECT_SOURCE_DIR}/tests)

include(${PROJECT_SOURCE_DIR}/tests/core_test_sources.cmake)
add_executable(core_tests_wasm ${FOURIER_CORE_TEST_SOURCES})
target_link_libraries(core_tests_wasm PRIVATE test_support_wasm gtest_wasm)
# The tests themselves at -O1: emscripten's -O3 costs minutes on GoogleTest's templates and
# buys nothing for a run of a minute; the core they test keeps the page's -O3.
target_compile_options(core_tests_wasm PRIVATE -O1)
target_compile_options(gtest_wasm PRIVATE -O1)
target_link_options(core_tests_wasm PRIVATE -O1)
# Node runs it as a program, with memory that grows as the tables need.
# The shipped lessons are read from the source tree, as natively.
target_link_options(core_tests_wasm PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1)
target_compile_definitions(core_tests_wasm PRIVATE FOURIER_LESSONS_DIR="${PROJECT_SOURCE_DIR}/data/lessons")

enable_testing()
# Node 18 and later have fetch(), which emscripten 3.1.6's loader then tries on a file path.
add_test(NAME WebCore.UnitTestsUnderNode
         COMMAND node --no-experimental-fetch $<TARGET_FILE:core_tests_wasm>)
