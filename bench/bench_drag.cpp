// A drag across the whole chart against a single press, in the session on the real raster
// canvas (QtCanvas on a QImage of the box's size, kept from pass to pass as the window keeps
// its picture), at the default box and at full-HD and 4K boxes:
//   Drag/<width>x<height>    one move of the pointer from harmonic 1's column to harmonic 127's
//                            (126 columns entered), its press made untimed before it
//   Press/<width>x<height>   one press on a bar (harmonic 4), the yardstick
//   DragByColumn/<w>x<h>     the same move given as one move per column entered, each drawn by
//                            a pass of its own: what a fast move cost before it was drawn once
// Each gesture is let go untimed after it, and a drag undone. The budget: the move at most 4
// presses.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pass_harness.hpp"
#include "platform/qt/picture_memory.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"
#include "session/session.hpp"
#include "summary.hpp"

namespace fourier::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The window's way of giving the session its picture, without the window.
class PictureView : public SessionView {
 public:
  PictureView(int width, int height) : picture_(memory_.Make(width, height)) { picture_.fill(Qt::white); }
  Canvas& BeginPass(bool) override {
    canvas_.Begin(&picture_);
    return canvas_;
  }
  void EndPass() override { canvas_.End(); }
  void PassWanted() override {}
  void DocumentChanged() override {}
  void HistoryChanged() override {}
  void ReadoutChanged() override {}

 private:
  PictureMemory memory_;
  QImage picture_;
  QtCanvas canvas_;
};

struct Lesson {
  Lesson(int width, int height) : view(width, height), session(view, GeneratorControls{}, {width, height}) {
    session.Activate();
    session.Rysuj();
    g = LayOutBands(width, height).Chart(128);
  }
  // A point in harmonic h's column, `fraction` of the chart's height above the baseline.
  std::pair<int, int> At(int h, double fraction) const {
    return {BarLeftOf(g, h + 1).value() + g.BarWidth.value() / 2,
            g.ChartBase.value() - static_cast<int>(fraction * (g.ChartBase - g.ChartTop).value())};
  }
  PictureView view;
  Session session;
  ChartGeometry g;
};

std::map<std::string, std::unique_ptr<Lesson>> lessons;

Lesson& LessonFor(const std::string& name, const PassSize& size) {
  auto& lesson = lessons[name];
  if (!lesson) lesson = std::make_unique<Lesson>(size.width, size.height);
  return *lesson;
}

std::string SizeName(const PassSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

void Drag(benchmark::State& state, PassSize size) {
  Lesson& lesson = LessonFor("Drag/" + SizeName(size), size);
  // Low on the left, higher on the right: below the tallest bars, so that drag after drag the
  // spectrum stays as the first one left it.
  const auto from = lesson.At(1, 0.05);
  const auto to = lesson.At(127, 0.15);
  for (auto _ : state) {
    lesson.session.PunktU(from.first, from.second);
    const auto start = Clock::now();
    lesson.session.Przeciagnij(to.first, to.second);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    lesson.session.Pusc();
    // Untimed: the spectrum as it was, else the chart, scaled to its tallest bar, would shrink
    // drag after drag until a harmonic is too small to draw.
    lesson.session.Undo();
  }
}

void DragByColumn(benchmark::State& state, PassSize size) {
  Lesson& lesson = LessonFor("DragByColumn/" + SizeName(size), size);
  const auto from = lesson.At(1, 0.05);
  const auto to = lesson.At(127, 0.15);
  const std::vector<DragClick> clicks = ColumnsEntered(lesson.g, 128, from.first, from.second, to.first, to.second);
  for (auto _ : state) {
    lesson.session.PunktU(from.first, from.second);
    const auto start = Clock::now();
    for (const DragClick& click : clicks) lesson.session.Przeciagnij(click.X, click.Y);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    lesson.session.Pusc();
    // Untimed: the spectrum as it was, else the chart, scaled to its tallest bar, would shrink
    // drag after drag until a harmonic is too small to draw.
    lesson.session.Undo();
  }
}

void Press(benchmark::State& state, PassSize size) {
  Lesson& lesson = LessonFor("Press/" + SizeName(size), size);
  const auto at = lesson.At(4, 0.05);
  for (auto _ : state) {
    const auto start = Clock::now();
    lesson.session.PunktU(at.first, at.second);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    lesson.session.Pusc();
  }
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  UseOffscreenPlatform();
  QGuiApplication application(argc, argv);
  for (const PassSize& size : kPassSizes) {
    WithMinMax(benchmark::RegisterBenchmark(("Drag/" + SizeName(size)).c_str(), Drag, size))->UseManualTime();
    WithMinMax(benchmark::RegisterBenchmark(("Press/" + SizeName(size)).c_str(), Press, size))->UseManualTime();
    WithMinMax(benchmark::RegisterBenchmark(("DragByColumn/" + SizeName(size)).c_str(), DragByColumn, size))
        ->UseManualTime();
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    for (const PassSize& size : kPassSizes) {
      rows.push_back(CompareRow(reporter, {"a move across the chart vs one press, " + SizeName(size),
                                           "Drag/" + SizeName(size), "Press/" + SizeName(size), "<= 4x press",
                                           [](const Stats& s, const Stats& y) {
                                             return Nanoseconds(s.median, s.unit) <= 4 * Nanoseconds(y.median, y.unit);
                                           }}));
      rows.push_back(CompareRow(reporter, {"before: the move drawn column by column, " + SizeName(size),
                                           "DragByColumn/" + SizeName(size), "Press/" + SizeName(size), "", nullptr}));
    }
    PrintTable("A drag's move across 126 columns against one press (wall time, session on QtCanvas)", kCompareHeader,
               rows);
  });
}
