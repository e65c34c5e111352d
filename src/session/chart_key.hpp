#pragma once

// The keys the spectrum chart answers to while it has the keyboard.

namespace fourier {

enum class ChartKey {
  Left,    // the harmonic before the chosen one
  Right,   // the one after it
  Home,    // the first harmonic
  End,     // the last one
  Up,      // the chosen harmonic 1 dB up (5 degrees in the phase view)
  Down,    // ... down
  Delete,  // the chosen harmonic removed
};

}  // namespace fourier
