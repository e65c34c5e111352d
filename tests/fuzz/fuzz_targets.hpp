#pragma once

// The bodies of the fuzz targets, free of libFuzzer so that the same code runs under
// libFuzzer (clang, tests/fuzz/fuzz_<target>.cpp) and in the regression table of `make test`
// (g++). Each body decodes the bytes into inputs deterministically (the noise generator is
// reseeded from the bytes too), runs the code and returns normally when the code returned
// normally or threw one of the runtime's errors (EFourierError). Any other exception escapes,
// and a broken invariant (say, a refused pass that did not put the document back) aborts, so
// that the fuzzer reports both.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fourier::fuzz {

// ComplexFFT or RealFFT with any count 0..1024, any direction and any doubles bit-for-bit.
void FuzzTransforms(const uint8_t* data, size_t size);

// PlotSamples on the recording canvas: any frame, a count of -5..600, any samples.
void FuzzPlotSamples(const uint8_t* data, size_t size);

// The spectrum chart from its pieces: the layout's chart geometry, the scale, the labels and
// DrawSpectrum, for any paint box size, bar count and amplitudes.
void FuzzSpectrumChart(const uint8_t* data, size_t size);

// A whole ModeEdit pass: any click on any document in a paint box of any size, in any view
// (pass_bodies.cpp; the checks of every request are in pass_checks.cpp).
void FuzzClickEdit(const uint8_t* data, size_t size);

// A whole pass of any request code (invalid ones too; ModeSetHarmonic with any harmonic and
// parts), any size, generator controls, view and document (pass_bodies.cpp).
void FuzzPaintPass(const uint8_t* data, size_t size);

// The chart's keys: a step or removal of one harmonic on any document in any view, then the
// ModeSetHarmonic pass with what they return (chart_keys_body.cpp).
void FuzzChartKeys(const uint8_t* data, size_t size);

// The clicks of a drag: any straight move over the chart of any box (drag_path_body.cpp).
void FuzzDragPath(const uint8_t* data, size_t size);

// The CSV table of any document, read back (csv_table_body.cpp).
void FuzzCsvTable(const uint8_t* data, size_t size);

// The tone of any spectrum at any rate: its period, a sound file of it, and the generator
// driven by any sequence of calls (tone_body.cpp).
void FuzzTone(const uint8_t* data, size_t size);

// The lesson file's checks (session/lesson_file.hpp) on any fields (lesson_file_body.cpp).
void FuzzLessonFile(const uint8_t* data, size_t size);

// The CSV reader on any text, then the signal made of its values (csv_reader_body.cpp).
void FuzzCsvReader(const uint8_t* data, size_t size);

// The session under any sequence of a user's calls (session_body.cpp).
void FuzzSession(const uint8_t* data, size_t size);

// The guided lesson reader on any bytes, as the desktop reads a lesson file
// (guided_lesson_body.cpp).
void FuzzGuidedLesson(const uint8_t* data, size_t size);

struct FuzzTarget {
  const char* name;  // the folder under tests/fuzz/corpus and tests/fuzz/regressions
  void (*body)(const uint8_t* data, size_t size);
};

std::span<const FuzzTarget> AllFuzzTargets();

}  // namespace fourier::fuzz
