#pragma once

// Opening the display, as a user without one should meet it. Without a display Qt aborts while
// the application object is made, with a generic "Reinstalling the application may fix this
// problem"; a platform that opens without a screen (the framebuffer's without a framebuffer)
// aborts at the first window. Under the guard either is one line that says what the program
// needs, and exit code 1.

namespace fourier {

class DisplayGuard {
 public:
  // From here on, Qt's messages are held back; a fatal one ends the program with the line.
  DisplayGuard();
  // Passes the held messages on, as Qt would have printed them, and stops holding.
  ~DisplayGuard();

  // Ends the program with the line when the application object has been made but found no
  // screen to show the window on.
  void RequireScreen() const;

  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace fourier
