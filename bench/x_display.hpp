#pragma once

// A virtual X display for the latency benchmark: Xvfb started on a free display number, a
// connection to it with the XTEST and DAMAGE extensions, a client window found by its
// process, input made by XTEST, and the damage the window reports afterwards.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

struct _XDisplay;

namespace fourier::bench {

using Clock = std::chrono::steady_clock;

// Xvfb on the first free display number from `first` on, with one screen of the size (24-bit
// colour). Stopped (SIGTERM, then waited for) when destroyed.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height, int first);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":<n>", or empty when Xvfb could not start; then `Problem()` says why.
  const std::string& Name() const { return name_; }
  const std::string& Problem() const { return problem_; }

 private:
  pid_t server_ = -1;
  std::string name_;
  std::string problem_;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  long long Area() const { return static_cast<long long>(width) * height; }
  Rect Intersect(const Rect& other) const;
};

// What the window reported after one input event: the time from the event to the last damage
// report, the number of reports, the area they covered (pixels, overlaps counted each time),
// and the part of it inside `inside`.
struct Damage {
  double seconds = -1;  // negative: no damage at all
  int reports = 0;
  long long area = 0;
  long long areaInside = 0;
};

// A connection to the display, watching one top-level window at a time.
class XClient {
 public:
  // Empty when the display cannot be opened or lacks XTEST or DAMAGE; then `problem` says why.
  static std::optional<XClient> Open(const std::string& display, std::string& problem);
  XClient(XClient&& other) noexcept;
  ~XClient();

  // Waits up to `timeout` for a mapped top-level window of the process, the largest if it has
  // several, and watches its damage. False when none appeared.
  bool Watch(pid_t process, std::chrono::milliseconds timeout);
  // The watched window's place on the screen (its top-left corner) and size.
  Rect Geometry();
  // Gives the window a new size and waits until it has drawn itself at that size.
  bool Resize(int width, int height);
  // Gives the watched window the keyboard, as a window manager would when it is clicked.
  void Focus();

  void MovePointer(int x, int y);  // screen coordinates
  void Button(bool press);         // the left button
  void Key(unsigned long keysym, bool press);

  // Processes events until no damage has come for `quiet` since the last report (since
  // `start` while there is none and none is expected), for at most `limit`; the damage since
  // `start`, the moment of the last event sent.
  Damage Collect(Clock::time_point start, const Rect& inside, std::chrono::milliseconds quiet,
                 std::chrono::milliseconds limit, bool expect = true);
  // Sends nothing, waits for quiet: what an untimed event left.
  void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150)) {
    Collect(Clock::now(), Rect{}, quiet, std::chrono::seconds(3), /*expect=*/false);
  }
  // Waits for the window's first drawing (unless it came before the window was found, then
  // a few seconds), then for quiet.
  void FirstDrawing() { Collect(Clock::now(), Rect{}, std::chrono::milliseconds(300), std::chrono::seconds(3)); }

 private:
  XClient() = default;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  unsigned long damage_ = 0;
  int damageEvent_ = 0;
};

}  // namespace fourier::bench
