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

// A whole ModeEdit pass: any click on any document in a paint box of any size.
void FuzzClickEdit(const uint8_t* data, size_t size);

// A whole pass of any mode (invalid ones too), any size, generator controls and document.
void FuzzPaintPass(const uint8_t* data, size_t size);

// The lesson file's checks (session/lesson_file.hpp) on any fields (fuzz_lesson_file.cpp).
void FuzzLessonFile(const uint8_t* data, size_t size);

// The CSV reader on any text, then the signal made of its values (fuzz_csv_reader.cpp).
void FuzzCsvReader(const uint8_t* data, size_t size);

struct FuzzTarget {
  const char* name;  // the folder under tests/fuzz/corpus and tests/fuzz/regressions
  void (*body)(const uint8_t* data, size_t size);
};

std::span<const FuzzTarget> AllFuzzTargets();

}  // namespace fourier::fuzz
