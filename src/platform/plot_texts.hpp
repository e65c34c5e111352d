#pragma once

// The words the plots draw. The program is written in Polish and draws these as they stand
// unless the application puts a translation in their place; the plots ask here every time, so
// they stay free of any translation system, and asking costs no allocation.

#include <array>
#include <string>
#include <string_view>

namespace fourier {

enum class PlotText {
  TimeAxis,      // "czas [s]" under the curves
  PeriodAxis,    // "okres [s]" in the spectrum chart
  PhaseCaption,  // "faza [°]" in the phase view
  LevelCaption,  // "poziom [dB], 60 dB" in the decibel view
};
inline constexpr std::size_t kPlotTextCount = 4;

// The text as the program is written.
std::string_view WrittenText(PlotText text);

// The text the plots draw: the translation put in place, or the written text.
std::string_view TextOf(PlotText text);

// Puts translations in place, one per PlotText in order (UTF-8); an empty one keeps the
// written text. TranslatePlotTexts({}) goes back to the written texts.
void TranslatePlotTexts(const std::array<std::string, kPlotTextCount>& translations);

}  // namespace fourier
