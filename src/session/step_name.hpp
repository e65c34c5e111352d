#pragma once

// What an undo step is called: its text as written, in Polish, and the harmonic it names. The
// front end translates the text in its own language (the context below) when it shows it, so
// the history can be named again after a language change.

#include <string_view>

namespace fourier {

// Marks a text for the translation tools without translating it here (lupdate reads the name
// as an alias of QT_TRANSLATE_NOOP).
#define FOURIER_TRANSLATE_NOOP(context, text) text

// The translation context of every step name.
inline constexpr const char* kStepNameContext = "fourier::Session";

struct StepName {
  const char* Source = nullptr;  // "zmianę harmonicznej %1": %1 stands for Number
  int Number = 0;

  friend bool operator==(const StepName& a, const StepName& b) {
    const auto text = [](const char* source) { return source ? std::string_view(source) : std::string_view(); };
    return a.Number == b.Number && text(a.Source) == text(b.Source);
  }
};

}  // namespace fourier
