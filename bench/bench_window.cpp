// One action in the real window (TF_FFT, offscreen), from the handler to the repainted paint
// box: the action is made (a click, a step of the scroll bar, a resize), then events are
// processed until the paint box has been painted after the action's pass. Per action and
// window size; every action's own time is kept, so the table gives the median and the
// maximum of single actions, all repetitions pooled.
//   Window/<action>/<width>x<height>
// The yardstick, Show/<width>x<height>: a bare window of the same size whose one child, of the
// paint box's size, shows a picture filled with QImage::fill: the picture refilled, the child
// asked to repaint, events processed until it has painted. The least any action costs that
// redraws the whole box.

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/error_box.hpp"
#include "app/tf_fft.hpp"
#include "plot/band_layout.hpp"
#include "summary.hpp"

namespace fourier::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct WindowSize {
  int width;
  int height;
  int iterations;  // actions per repetition: fewer where each costs more
};
constexpr WindowSize kSizes[] = {{634, 496, 40}, {1920, 1080, 20}, {3840, 2160, 10}};

std::string SizeName(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Counts the paint events of a widget and, for the paint box, how many requests the window
// had carried out when it was painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<int()> requests) : requests_(std::move(requests)) {}
  int paints = 0;
  int requestsAtLastPaint = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      requestsAtLastPaint = requests_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<int()> requests_;
};

// The yardstick's window: a child of the paint box's size that shows its picture.
class Box : public QWidget {
 public:
  using QWidget::QWidget;
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
  }
};

TF_FFT* window = nullptr;
PaintWatch* ramkaWatch = nullptr;
QWidget* bare = nullptr;
Box* box = nullptr;
PaintWatch* boxWatch = nullptr;
std::size_t errors = 0;
std::map<std::string, std::vector<double>> samples;  // seconds, per benchmark

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// Processes events until done() or a few seconds have passed; false then.
bool ProcessUntil(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!done()) {
    QApplication::processEvents();
    if (Clock::now() > deadline) return false;
  }
  return true;
}

// Makes the action and processes events until the paint box has been painted after a pass
// that the action caused; the seconds this took, or a negative number when it never was.
double TimeAction(const std::function<void()>& action) {
  const int requests = window->RequestsCarriedOut();
  const auto start = Clock::now();
  action();
  const bool painted = ProcessUntil([requests] { return ramkaWatch->requestsAtLastPaint > requests; });
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return painted ? seconds : -1;
}

// Brings both windows to the size, every pass carried out and painted.
bool Resize(const WindowSize& size) {
  bool ok = true;
  if (window->size() != QSize(size.width, size.height)) {
    ok = TimeAction([&size] { window->resize(size.width, size.height); }) >= 0;
  }
  if (bare->size() != QSize(size.width, size.height)) {
    bare->resize(size.width, size.height);
    box->setGeometry(window->Ramka->geometry());
    box->picture = QImage(box->size(), QImage::Format_RGB32);
    box->picture.fill(Qt::white);
  }
  Settle();
  return ok;
}

struct Action {
  const char* name;
  std::function<void()> prepare;  // untimed, before each action
  std::function<void()> act;
};

// A press in the column of bar 5 (harmonic 4), a tenth of the chart's height above the
// baseline: lower than the tallest bar, so that presses again and again keep the spectrum's
// size instead of growing it.
QPoint BarPress() {
  const ChartGeometry g = LayOutBands(window->Ramka->width(), window->Ramka->height()).Chart(128);
  const QPoint at((BarLeftOf(g, 5) + g.BarWidth / 2).value(),
                  (g.ChartBase - std::max(1, (g.ChartBase - g.ChartTop).value() / 10)).value());
  // Off the bar, the action would time a press that edits nothing.
  if (BarAt(g, 128, at.x(), at.y()) != 5) throw std::logic_error("the press misses bar 5");
  return at;
}

std::vector<Action> Actions() {
  auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
  return {{"DodajSin", nullptr, [click] { click(window->Kl_plus); }},
          {"Zeruj", nullptr, [click] { click(window->Kl_zero); }},
          {"DodajSzum", nullptr, [click] { click(window->Kl_szum); }},
          // After "&Zeruj" a press changes nothing: fresh noise first, so that it edits.
          {"ChartClick",
           [click] {
             if (window->State().Zeroed) {
               click(window->Kl_szum);
               ProcessUntil([] { return window->State().Mode == ModeIdle; });
               Settle();
             }
           },
           [] { QTest::mouseClick(window->Ramka, Qt::LeftButton, {}, BarPress()); }},
          // The button not checked: a click on the checked one changes nothing.
          {"RadioButton", nullptr, [click] { click(window->RBs->isChecked() ? window->RBp : window->RBs); }},
          {"ScrollStep", nullptr,
           [] {
             window->SB_T->triggerAction(window->SB_T->value() <= 50 ? QAbstractSlider::SliderSingleStepAdd
                                                                     : QAbstractSlider::SliderSingleStepSub);
           }},
          {"Resize1px", nullptr, [] {
             const QSize now = window->size();
             window->resize(now.width() % 2 == 0 ? now.width() + 1 : now.width() - 1, now.height());
           }}};
}

std::string WindowName(const Action& action, const WindowSize& size) {
  return std::string("Window/") + action.name + "/" + SizeName(size);
}
std::string ShowName(const WindowSize& size) { return "Show/" + SizeName(size); }

void RunAction(benchmark::State& state, const Action& action, WindowSize size) {
  std::vector<double>& times = samples[WindowName(action, size)];
  // An odd width from the resize is put back: every repetition starts at the size.
  if (!Resize(size)) {
    state.SkipWithError("the window did not repaint at its new size");
    return;
  }
  const std::size_t errorsBefore = errors;
  for (auto _ : state) {
    if (action.prepare) action.prepare();
    double seconds = -1;
    try {
      seconds = TimeAction(action.act);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
    if (seconds < 0) {
      state.SkipWithError("the paint box was not repainted after the action");
      return;
    }
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    Settle();  // what the action left queued, untimed
  }
  if (errors != errorsBefore) state.SkipWithError("the window reported an error");
}

void Show(benchmark::State& state, WindowSize size) {
  std::vector<double>& times = samples[ShowName(size)];
  if (!Resize(size)) {
    state.SkipWithError("the window did not repaint at its new size");
    return;
  }
  for (auto _ : state) {
    const int paints = boxWatch->paints;
    const auto start = Clock::now();
    box->picture.fill(qRgb(255, 255, 255));
    box->update();
    const bool painted = ProcessUntil([paints] { return boxWatch->paints > paints; });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!painted) {
      state.SkipWithError("the box was not repainted");
      return;
    }
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    Settle();
  }
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier;
  using namespace fourier::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetErrorPresenter([](const QString&, const QString&) { ++errors; });

  TF_FFT real;
  window = &real;
  PaintWatch watch([] { return window->RequestsCarriedOut(); });
  ramkaWatch = &watch;
  real.Ramka->installEventFilter(&watch);
  real.show();
  // The first activation starts the lesson with a restart; it must be over before timing.
  if (!QTest::qWaitForWindowExposed(&real) || !QTest::qWaitForWindowActive(&real)) {
    std::fprintf(stderr, "bench_window: the window did not show\n");
    return 1;
  }
  Settle();

  QWidget yardstick;
  yardstick.setWindowFlag(Qt::WindowDoesNotAcceptFocus);  // the real window stays active
  yardstick.setAttribute(Qt::WA_ShowWithoutActivating);
  Box child(&yardstick);
  PaintWatch yardstickWatch([] { return 0; });
  child.installEventFilter(&yardstickWatch);
  bare = &yardstick;
  box = &child;
  boxWatch = &yardstickWatch;
  yardstick.resize(1, 1);
  yardstick.show();
  if (!QTest::qWaitForWindowExposed(&yardstick)) return 1;

  static const std::vector<Action> actions = Actions();
  for (const WindowSize& size : kSizes) {
    for (const Action& action : actions) {
      WithMinMax(benchmark::RegisterBenchmark(WindowName(action, size).c_str(), RunAction, action, size))
          ->UseManualTime()
          ->Iterations(size.iterations);
    }
    WithMinMax(benchmark::RegisterBenchmark(ShowName(size).c_str(), Show, size))
        ->UseManualTime()
        ->Iterations(size.iterations);
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter&) {
    std::vector<std::vector<std::string>> rows;
    for (const WindowSize& size : kSizes) {
      const std::vector<double>& yard = samples[ShowName(size)];
      for (const Action& action : actions) {
        const std::vector<double>& times = samples[WindowName(action, size)];
        if (times.empty()) {
          rows.push_back({WindowName(action, size), "not run"});
          continue;
        }
        const double median = MedianOf(times);
        const double most = *std::max_element(times.begin(), times.end());
        const double least = *std::min_element(times.begin(), times.end());
        std::string budget = "-";
        std::string met = "-";
        if (size.width == 3840) {
          budget = "max <= 16.7 ms, median < 5 ms";
          met = most <= 16.7e-3 && median < 5e-3 ? "yes" : "NO";
        }
        rows.push_back({WindowName(action, size), Format(median, "s"), Format(most, "s"), Format(least, "s"),
                        std::to_string(times.size()), yard.empty() ? "not run" : Format(MedianOf(yard), "s"),
                        yard.empty() ? "" : Ratio(median / MedianOf(yard)), budget, met});
      }
      if (yard.empty()) continue;
      rows.push_back({ShowName(size) + " (yardstick)", Format(MedianOf(yard), "s"),
                      Format(*std::max_element(yard.begin(), yard.end()), "s"),
                      Format(*std::min_element(yard.begin(), yard.end()), "s"), std::to_string(yard.size()), "", "", "",
                      ""});
    }
    PrintTable("One action in the window, from the handler to the repainted paint box (single actions, wall time)",
               {"figure", "median", "max", "min", "actions", "yardstick (median)", "ratio (median)", "budget", "met"},
               rows);
  });
}
