#pragma once

// The session's readout in the user's words: "Harmoniczna 3 · okres 85,33 próbki · amplituda
// 0,4244 · faza −90,0°", "Sygnał: próbka 37 · wartość 1,234", "Okres generatora: 67,00
// próbki". Numbers are written for the user's locale (a decimal comma in Polish); the plots'
// own labels are not.

#include <QLocale>
#include <QRect>
#include <QString>
#include <optional>

#include "plot/pixel_rect.hpp"
#include "session/readout.hpp"
#include "session/step_name.hpp"

namespace fourier {

// The readout's text; empty for nothing.
QString ReadoutText(const Readout& readout, const QLocale& locale);

// An undo step's name in the language spoken now: "zmianę harmonicznej 3".
QString StepText(const StepName& name);

// A column of the paint box as Qt's rectangle (both corners inside it); empty for none.
QRect ColumnRect(const std::optional<PixelRect>& column);

}  // namespace fourier
