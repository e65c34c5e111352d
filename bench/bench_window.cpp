// One action in the lesson's window (TF_FFT) and in the real main window (fourier::MainWindow:
// the lesson with menus, status bar and docks), offscreen, from the handler to the repainted
// paint box: the action is made (a click, a step of the scroll bar, a chart key, an undo, a
// resize), then events are processed until the paint box has been painted after the action's
// pass. Per action and window size; every action's own time is kept, so the table gives the
// median and the maximum of single actions, all repetitions pooled.
//   Window/<action>/<width>x<height>   MainWindow/<action>/<width>x<height>
// The yardstick of each, Show/... and ShowMain/...: a bare window of the same size whose one
// child, placed and sized as that window's paint box, shows a picture filled with
// QImage::fill: the picture refilled, the child asked to repaint, events processed until it
// has painted. The least any action costs that redraws the whole box.

#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/error_box.hpp"
#include "app/main_window.hpp"
#include "summary.hpp"
#include "window_harness.hpp"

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

// A window measured and its yardstick.
struct Subject {
  Subject(const char* name, const char* show) : name(name), show(show) {}
  const char* name;  // "Window", "MainWindow"
  const char* show;  // its yardstick's name
  QWidget* top = nullptr;
  TF_FFT* form = nullptr;
  MainWindow* main = nullptr;  // null for the lesson's window alone
  std::unique_ptr<PaintWatch> watch;
  std::unique_ptr<QWidget> bare;
  Box* box = nullptr;
  std::unique_ptr<PaintWatch> boxWatch;
};

std::size_t errors = 0;
std::map<std::string, std::vector<double>> samples;  // seconds, per benchmark

// Makes the action and processes events until the paint box has been painted after a pass
// that the action caused; the seconds this took, or a negative number when it never was.
double TimeAction(Subject& s, const std::function<void()>& action) {
  const int requests = s.form->RequestsCarriedOut();
  const auto start = Clock::now();
  action();
  const bool painted = ProcessUntil([&s, requests] { return s.watch->requestsAtLastPaint > requests; });
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return painted ? seconds : -1;
}

// Brings the window and its yardstick to the size, every pass carried out and painted.
bool Resize(Subject& s, const WindowSize& size) {
  bool ok = true;
  if (s.top->size() != QSize(size.width, size.height)) {
    ok = TimeAction(s, [&] { s.top->resize(size.width, size.height); }) >= 0;
  }
  Settle();
  const QRect ramka(s.form->Ramka->mapTo(s.top, QPoint(0, 0)), s.form->Ramka->size());
  if (s.bare->size() != s.top->size() || s.box->geometry() != ramka) {
    s.bare->resize(s.top->size());
    s.box->setGeometry(ramka);
    s.box->picture = QImage(ramka.size(), QImage::Format_RGB32);
    s.box->picture.fill(Qt::white);
    Settle();
  }
  return ok && s.top->size() == QSize(size.width, size.height);
}

struct Action {
  const char* name;
  bool mainOnly;                          // needs the main window's menus
  std::function<void(Subject&)> prepare;  // untimed, before each action
  std::function<void(Subject&)> act;
};

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
void PressBar(Subject& s) {
  QTest::mouseClick(s.form->Ramka, Qt::LeftButton, {}, BarPress(s.form->Ramka->width(), s.form->Ramka->height()));
}
// After "&Zeruj" a press or key changes nothing: fresh noise first, so that it edits.
void Unzero(Subject& s) {
  if (!s.form->State().Zeroed) return;
  Click(s.form->Kl_szum);
  ProcessUntil([&s] { return s.form->State().Mode == ModeIdle; });
  Settle();
}

std::vector<Action> Actions() {
  return {
      {"DodajSin", false, nullptr, [](Subject& s) { Click(s.form->Kl_plus); }},
      {"Zeruj", false, nullptr, [](Subject& s) { Click(s.form->Kl_zero); }},
      {"DodajSzum", false, nullptr, [](Subject& s) { Click(s.form->Kl_szum); }},
      {"ChartClick", false, Unzero, PressBar},
      // The up arrow on the chosen harmonic, then the down arrow: a step of 1 dB that
      // leaves the spectrum where it was.
      {"ChartKey", false,
       [](Subject& s) {
         Unzero(s);
         s.form->Ramka->setFocus();
         if (s.form->Selected() == 0) QTest::keyClick(s.form->Ramka, Qt::Key_Home);
         Settle();
       },
       [](Subject& s) {
         static int presses = 0;
         QTest::keyClick(s.form->Ramka, ++presses % 2 != 0 ? Qt::Key_Up : Qt::Key_Down);
       }},
      // Ctrl+Z's action, taking back a press made before it.
      {"Cofnij", true,
       [](Subject& s) {
         Unzero(s);
         const int requests = s.form->RequestsCarriedOut();
         PressBar(s);
         ProcessUntil([&s, requests] { return s.watch->requestsAtLastPaint > requests; });
         Settle();
       },
       [](Subject& s) { s.main->ActionCofnij->trigger(); }},
      // The button not checked: a click on the checked one changes nothing.
      {"RadioButton", false, nullptr, [](Subject& s) { Click(s.form->RBs->isChecked() ? s.form->RBp : s.form->RBs); }},
      {"ScrollStep", false, nullptr,
       [](Subject& s) {
         s.form->SB_T->triggerAction(s.form->SB_T->value() <= 50 ? QAbstractSlider::SliderSingleStepAdd
                                                                 : QAbstractSlider::SliderSingleStepSub);
       }},
      {"Resize1px", false, nullptr, [](Subject& s) {
         const QSize now = s.top->size();
         s.top->resize(now.width() % 2 == 0 ? now.width() + 1 : now.width() - 1, now.height());
       }}};
}

std::string ActionName(const Subject& s, const Action& action, const WindowSize& size) {
  return std::string(s.name) + "/" + action.name + "/" + SizeName(size);
}
std::string ShowName(const Subject& s, const WindowSize& size) { return std::string(s.show) + "/" + SizeName(size); }

void RunAction(benchmark::State& state, Subject* s, const Action& action, WindowSize size) {
  std::vector<double>& times = samples[ActionName(*s, action, size)];
  // An odd width from the resize is put back: every repetition starts at the size.
  if (!Resize(*s, size)) {
    state.SkipWithError("the window did not repaint at its new size");
    return;
  }
  const std::size_t errorsBefore = errors;
  for (auto _ : state) {
    double seconds = -1;
    try {
      if (action.prepare) action.prepare(*s);
      seconds = TimeAction(*s, [&] { action.act(*s); });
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

void Show(benchmark::State& state, Subject* s, WindowSize size) {
  std::vector<double>& times = samples[ShowName(*s, size)];
  if (!Resize(*s, size)) {
    state.SkipWithError("the window did not repaint at its new size");
    return;
  }
  for (auto _ : state) {
    const int paints = s->boxWatch->paints;
    const auto start = Clock::now();
    s->box->picture.fill(qRgb(255, 255, 255));
    s->box->update();
    const bool painted = ProcessUntil([s, paints] { return s->boxWatch->paints > paints; });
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

// Shows the window, waits for its first activation's start, and opens its yardstick beside it.
bool Open(Subject& s) {
  s.watch = std::make_unique<PaintWatch>([form = s.form] { return form->RequestsCarriedOut(); });
  s.form->Ramka->installEventFilter(s.watch.get());
  s.top->show();
  s.top->activateWindow();
  if (!QTest::qWaitForWindowExposed(s.top) || !QTest::qWaitForWindowActive(s.top)) return false;
  Settle();
  s.bare = std::make_unique<QWidget>();
  s.bare->setWindowFlag(Qt::WindowDoesNotAcceptFocus);  // the real window stays active
  s.bare->setAttribute(Qt::WA_ShowWithoutActivating);
  s.box = new Box(s.bare.get());
  s.boxWatch = std::make_unique<PaintWatch>([] { return 0; });
  s.box->installEventFilter(s.boxWatch.get());
  s.bare->resize(1, 1);
  s.bare->show();
  return QTest::qWaitForWindowExposed(s.bare.get());
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier;
  using namespace fourier::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The main window reads the settings of a last run: none, and the user's are left alone.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication application(argc, argv);
  SetErrorPresenter([](const QString&, const QString&) { ++errors; });

  TF_FFT lesson;
  MainWindow real;
  real.Restore();
  static Subject subjects[2] = {{"Window", "Show"}, {"MainWindow", "ShowMain"}};
  subjects[0].top = subjects[0].form = &lesson;
  subjects[1].top = subjects[1].main = &real;
  subjects[1].form = real.Form;
  for (Subject& s : subjects) {
    if (!Open(s)) {
      std::fprintf(stderr, "bench_window: the %s did not show\n", s.name);
      return 1;
    }
  }

  static const std::vector<Action> actions = Actions();
  for (Subject& s : subjects) {
    for (const WindowSize& size : kSizes) {
      for (const Action& action : actions) {
        if (action.mainOnly && s.main == nullptr) continue;
        WithMinMax(benchmark::RegisterBenchmark(ActionName(s, action, size).c_str(), RunAction, &s, action, size))
            ->UseManualTime()
            ->Iterations(size.iterations);
      }
      WithMinMax(benchmark::RegisterBenchmark(ShowName(s, size).c_str(), Show, &s, size))
          ->UseManualTime()
          ->Iterations(size.iterations);
    }
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const int status = RunAndSummarize(argc, argv, [](const SummaryReporter&) {
    std::vector<std::vector<std::string>> rows;
    for (const Subject& s : subjects) {
      for (const WindowSize& size : kSizes) {
        const std::vector<double>& yard = samples[ShowName(s, size)];
        for (const Action& action : actions) {
          if (action.mainOnly && s.main == nullptr) continue;
          const std::vector<double>& times = samples[ActionName(s, action, size)];
          if (times.empty()) {
            rows.push_back({ActionName(s, action, size), "not run"});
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
          rows.push_back({ActionName(s, action, size), Format(median, "s"), Format(most, "s"), Format(least, "s"),
                          std::to_string(times.size()), yard.empty() ? "not run" : Format(MedianOf(yard), "s"),
                          yard.empty() ? "" : Ratio(median / MedianOf(yard)), budget, met});
        }
        if (yard.empty()) continue;
        rows.push_back({ShowName(s, size) + " (yardstick)", Format(MedianOf(yard), "s"),
                        Format(*std::max_element(yard.begin(), yard.end()), "s"),
                        Format(*std::min_element(yard.begin(), yard.end()), "s"), std::to_string(yard.size()), "", "",
                        "", ""});
      }
    }
    PrintTable("One action in the window, from the handler to the repainted paint box (single actions, wall time)",
               {"figure", "median", "max", "min", "actions", "yardstick (median)", "ratio (median)", "budget", "met"},
               rows);
  });
  for (Subject& s : subjects) s.bare.reset();  // while the application lasts
  return status;
}
