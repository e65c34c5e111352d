/*
 * Looks up a plot caption by its enum value, taking a stored translation first and the written
 * Polish otherwise.
 */
#include "platform/plot_texts.hpp"

namespace fourier {
namespace {

// Indexed by PlotText's value, so the entries must keep the enum's order.
constexpr std::array<std::string_view, kPlotTextCount> kWritten{
    "czas [s]",
    "okres [s]",
    "faza [\u00b0]",
    "poziom [dB], 60 dB",
};

std::array<std::string, kPlotTextCount>& Translations() {
  static std::array<std::string, kPlotTextCount> translations;
  return translations;
}

}  // namespace

std::string_view WrittenText(PlotText text) { return kWritten[static_cast<std::size_t>(text)]; }

// The view may point into the stored string, so it must not be kept across a TranslatePlotTexts
// call.
std::string_view TextOf(PlotText text) {
  const std::string& translated = Translations()[static_cast<std::size_t>(text)];
  return translated.empty() ? WrittenText(text) : std::string_view(translated);
}

void TranslatePlotTexts(const std::array<std::string, kPlotTextCount>& translations) { Translations() = translations; }

}  // namespace fourier
