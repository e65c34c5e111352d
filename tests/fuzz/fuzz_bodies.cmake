# The fuzz targets and the files of their bodies, for the libFuzzer build (tests/fuzz/CMakeLists.txt)
# and the regression table of the normal build (tests/CMakeLists.txt). Each target is also a row of
# AllFuzzTargets (fuzz_targets.cpp), has its fuzz_<target>.cpp and seeds, and is named in
# scripts/fuzz; fuzz_regression_tests checks that they all agree.
set(FOURIER_FUZZ_TARGETS transforms plot_samples spectrum_chart click_edit paint_pass chart_keys drag_path csv_table tone lesson_file csv_reader session guided_lesson)
set(FOURIER_FUZZ_BODIES fuzz_targets.cpp pass_case.cpp pass_checks.cpp pass_bodies.cpp chart_keys_body.cpp
                        drag_path_body.cpp csv_table_body.cpp tone_body.cpp tone_checks.cpp
                        lesson_file_body.cpp csv_reader_body.cpp session_body.cpp
                        guided_lesson_body.cpp)
list(TRANSFORM FOURIER_FUZZ_BODIES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
