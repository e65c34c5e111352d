#pragma once

// The document as numbers for a spreadsheet or a notebook: one CSV table with a header line and
// 256 rows, one for each sample j = 0..255 and each harmonic h = j of the same row:
//
//   sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg
//
// - value: Signal[j + 1], the middle band's sample j;
// - harmonic, period: h and its period 256 / h in samples ("inf" for h = 0, the mean);
// - re, im: F_h = sum_j value_j exp(+2 pi i h j / 256), the transform of these very values in
//   the program's convention (dsp/fft.hpp), so numpy.fft.fft(value) gives re - i im. Rows
//   1..127 are the chart's bars, row 128 the highest harmonic, rows 129..255 the mirror images
//   F_h = conj(F_{256-h}) that every transform of real samples has;
// - magnitude: |F_h| = sqrt(re^2 + im^2), in the transform's own units (256 times the mean for
//   h = 0);
// - amplitude: A of the component A cos(2 pi h j / 256 + phi) in the signal's units, as the
//   status bar reads it out: 2 |F_h| / 256 for h = 1..127 and the mirror rows, |F_h| / 256 for
//   the mean (h = 0) and h = 128;
// - phase_deg: phi in degrees, atan2(-im, re), from -180 to 180; empty where the readout shows
//   no phase, for an amplitude not above kLeastPhasedAmplitude (dsp/harmonics.hpp) of the
//   tallest harmonic 1..127 (rounding noise, or nothing at all).
//
// Every other field is a number: numpy.genfromtxt(path, delimiter=",", skip_header=1) reads the
// table, an empty phase as nan. A dot is the decimal separator whatever the locale, and every
// real is written with the fewest digits that read back as the same double. Lines end with "\n".

#include <string>

#include "state/document.hpp"

namespace fourier {

// The CSV text of the document. Changes nothing in it. EOverflow when the transform overflows.
std::string DocumentCsv(const Document& document);

}  // namespace fourier
