# The sources of core_tests: the unit tests of everything without Qt (platform, dsp, plot,
# pass, session) and the web canvas's rules. Built natively by tests/CMakeLists.txt and by
# emscripten by tests/web/core_tests.cmake, so the two runs cannot drift apart.
set(FOURIER_CORE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/platform/runtime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/shortest_double_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/web/web_canvas_test.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/web/web_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state/document_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/float_route_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/wav_bytes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/fft_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/fft_identity_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/waveform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/harmonics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/signal_range_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/noise_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/tone_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/window_function_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/wav_header_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/band_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/chart_geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/drag_path_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/chart_scale_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/chart_labels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/view_scales_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass/axis_overlay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/waveform_plot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot/spectrum_chart_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass/paint_cycle_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass/spectrum_edit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass/all_or_nothing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pass/chart_views_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/added_waveform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/series_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/leakage_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/challenge_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/guided_lesson_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session/lesson_file_test.cpp
)

# The readers of recordings and values (fourier_files, through libsamplerate): the desktop's
# alone, since the page opens no files.
set(FOURIER_FILES_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dsp/period_signal_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/period_fit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsp/csv_reader_test.cpp
)
