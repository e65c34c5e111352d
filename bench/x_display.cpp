/*
 * Runs a private X server and measures how a window on it responds to input. VirtualDisplay starts
 * Xvfb and keeps its process; XClient connects by the display's name, and Watch must find a window
 * before its geometry, size, focus or damage can be asked for. A measurement notes the time, sends
 * input through XTEST and calls Collect, which reads the damage reports from the connection until
 * they stop. All waits share that one event queue, so reports left by an earlier action are
 * counted by the next Collect.
 */
#include "x_display.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program; it is passed on so that Xvfb inherits the
// environment.
extern char** environ;

namespace fourier::bench {
namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// A window gone between the query and the request is no error of the benchmark's.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Tries twenty numbers: with first = 90, :90 to :109. It ends with either name_ or problem_ set. A
// failed spawn ends the search at once, while a server that exits or stays silent moves it to the
// next number.
VirtualDisplay::VirtualDisplay(int width, int height, int first) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int number = first; number < first + 20; ++number) {
    // snprintf: GCC 12 warns falsely (-Wrestrict) on strings joined by + at -O3.
    char name[16], lock[32], socket[32];
    std::snprintf(name, sizeof name, ":%d", number);
    std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", number);
    std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
    // Either file marks the number as taken, even if its server is no longer running.
    if (Exists(lock) || Exists(socket)) continue;
    // Without -noreset the server would reset when its last client leaves, which the probe below
    // does before the real client connects.
    const char* argv[] = {"Xvfb", name, "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies to the child alone: Xvfb's messages are dropped and the benchmark's own output stays
    // as it is.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      problem_ = "Xvfb cannot be started (is the package xvfb installed?)";
      // The process id is unspecified after a failed spawn, so the destructor must not see it.
      server_ = -1;
      return;
    }
    // Up when a client can connect; gone when another server took the number meanwhile.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      int status = 0;
      // WNOHANG gives 0 while the server runs. Once it has exited, this call reaps it and the id
      // may be reused, so it is forgotten.
      if (waitpid(server_, &status, WNOHANG) == server_) {
        server_ = -1;
        break;
      }
      if (Display* probe = XOpenDisplay(name)) {
        XCloseDisplay(probe);
        name_ = name;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Still running but not reachable within ten seconds: it is killed and reaped before the next
    // number is tried.
    if (server_ > 0) {
      kill(server_, SIGKILL);
      waitpid(server_, nullptr, 0);
      server_ = -1;
    }
  }
  problem_ =
      "Xvfb did not start on any of the displays :" + std::to_string(first) + " to :" + std::to_string(first + 19);
}

VirtualDisplay::~VirtualDisplay() {
  // Guards more than a needless call: kill with -1 would signal every process this user may
  // signal.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

// Right and bottom edges are exclusive: {0, 0, 10, 10} and {5, 5, 10, 10} give {5, 5, 5, 5}.
// Rectangles that only touch give the empty one, of area 0.
Rect Rect::Intersect(const Rect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

std::optional<XClient> XClient::Open(const std::string& name, std::string& problem) {
  // Xlib's default handler ends the program on an error. The handler set here applies to the whole
  // process, not just to this connection.
  XSetErrorHandler(IgnoreErrors);
  // On the early returns below, its destructor closes the connection.
  XClient client;
  client.display_ = XOpenDisplay(name.c_str());
  if (client.display_ == nullptr) {
    problem = "cannot open the display " + name;
    return std::nullopt;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(client.display_, &event, &error, &major, &minor)) {
    problem = "the display has no XTEST extension";
    return std::nullopt;
  }
  if (!XDamageQueryExtension(client.display_, &client.damageEvent_, &error)) {
    problem = "the display has no DAMAGE extension";
    return std::nullopt;
  }
  return client;
}

// The connection and the damage handle are taken out of `other`, so only one of the two
// destructors releases them.
XClient::XClient(XClient&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)),
      window_(other.window_),
      damage_(std::exchange(other.damage_, 0)),
      damageEvent_(other.damageEvent_) {}

XClient::~XClient() {
  if (display_ == nullptr) return;
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

// Polls the direct children of the root window, where top-level windows sit unless a window
// manager reparents them. The previous window is given up first, even if no new one is found.
bool XClient::Watch(pid_t process, std::chrono::milliseconds timeout) {
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  damage_ = 0;
  window_ = 0;
  // False creates the atom if no client has done so yet, so its value is good for the whole loop.
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  const auto deadline = Clock::now() + timeout;
  while (window_ == 0 && Clock::now() < deadline) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    long long largest = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) != 0) {
      for (unsigned int n = 0; n < count; ++n) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes{};
        // Xlib delivers 32-bit items as an array of long, even where long has 64 bits, hence the
        // cast. The checks before it keep data from being read when the property is absent.
        const bool ours = XGetWindowProperty(display_, children[n], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                             &items, &after, &data) == Success &&
                          items == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == process;
        if (data != nullptr) XFree(data);
        if (!ours || !XGetWindowAttributes(display_, children[n], &attributes)) continue;
        const long long area = static_cast<long long>(attributes.width) * attributes.height;
        if (attributes.map_state == IsViewable && area > largest) {
          largest = area;
          window_ = children[n];
        }
      }
      if (children != nullptr) XFree(children);
    }
    if (window_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (window_ == 0) return false;
  // Raw rectangles are reported one by one as drawing happens, with no need to subtract damage to
  // get further events.
  damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
  // Makes the server carry out the request before returning, so that drawing from here on is
  // reported.
  XSync(display_, False);
  return true;
}

Rect XClient::Geometry() {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent; translating the window's origin gives
  // it on the screen.
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

bool XClient::Resize(int width, int height) {
  XMoveResizeWindow(display_, window_, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
  // A window that draws nothing costs the full ten seconds here, as a first report is expected.
  Collect(Clock::now(), Rect{}, std::chrono::milliseconds(300), std::chrono::seconds(10));
  const Rect now = Geometry();
  return now.width == width && now.height == height;
}

void XClient::Focus() {
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XSync(display_, False);
}

void XClient::MovePointer(int x, int y) {
  // Flushed, not synced: the event leaves at once, and no round trip to the server is added to the
  // measured time.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XFlush(display_);
}

// The event goes to where the pointer is, so MovePointer comes first.
void XClient::Button(bool press) {
  XTestFakeButtonEvent(display_, 1, press ? True : False, CurrentTime);
  XFlush(display_);
}

// Goes to the window that has the keyboard, so Focus comes first.
void XClient::Key(unsigned long keysym, bool press) {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), press ? True : False, CurrentTime);
  XFlush(display_);
}

// Alternates between draining the queue and sleeping on the socket. With quiet = 150 ms and
// reports at 40 and 90 ms, it returns at about 240 ms with seconds = 0.09: the quiet time is not
// part of the result.
Damage XClient::Collect(Clock::time_point start, const Rect& inside, std::chrono::milliseconds quiet,
                        std::chrono::milliseconds limit, bool expect) {
  Damage damage;
  auto last = start;
  const auto deadline = start + limit;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  for (;;) {
    // Must be emptied before poll, which sees only the socket and not events Xlib has already read
    // from it.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      // The server assigns the extension's first event number, so the type is known only at run
      // time.
      if (event.type != damageEvent_ + XDamageNotify) continue;
      const auto& report = reinterpret_cast<const XDamageNotifyEvent&>(event);
      last = Clock::now();
      ++damage.reports;
      const Rect area{report.area.x, report.area.y, report.area.width, report.area.height};
      damage.area += area.Area();
      // Damage is reported in the window's own coordinates, so `inside` has to be given in them
      // too.
      damage.areaInside += area.Intersect(inside).Area();
    }
    const auto now = Clock::now();
    // Until the first report, the action may still be on its way: wait for it up to the limit.
    const auto until = damage.reports == 0 && expect ? deadline : std::min(last + quiet, deadline);
    if (now >= until) break;
    // The cast rounds down; the added millisecond keeps a remainder such as 0.4 ms from becoming a
    // zero timeout that spins.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
    poll(&connection, 1, static_cast<int>(wait));
  }
  if (damage.reports > 0) damage.seconds = std::chrono::duration<double>(last - start).count();
  return damage;
}

}  // namespace fourier::bench
