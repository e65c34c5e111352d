// A seeded random stream of what a person can do to the real window (offscreen): presses and
// double clicks anywhere in the paint box, drags across it, the pointer passing over it, the
// buttons and their accelerators, the scroll bar by mouse and keys, the radio buttons, the
// chart's keys, undo and redo, the chart's views, playing the tone (F5, Space on the chart),
// full screen and the presentation, the manual, printing to a PDF file, the panels beside the
// lesson, lesson files, exports and the language, resizes from 1 x 1 to 4000 x 3000, hiding,
// showing and minimising, on the main window, whose lesson is kept safe as the program keeps
// it. After every event:
//  - the request was carried out (Mode is idle), unless the window is hidden or minimised and
//    its new size waits for the repaint that showing it brings;
//  - Signal and Spectrum are finite, unless a box was shown for the event;
//  - at most one box per press;
//  - unless a box was shown, the paint box shows exactly what a fresh redraw of the document
//    at the same size shows: nothing stale.
//
// The stream is a function of the seed alone (the noise too), so a failure replays:
//   FOURIER_MONKEY_SEED=<seed> FOURIER_MONKEY_EVENTS=<index + 1> FOURIER_MONKEY_TRACE=1 monkey_tests
// FOURIER_MONKEY_EVENTS sets the number of events (20,000 by default); FOURIER_MONKEY_DUMP=<dir>
// saves the shown and the fresh picture when they differ.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "app/error_box.hpp"
#include "app/help_window.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/pulse_server.hpp"
#include "app/tf_fft.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// A clock for the noise that ticks once per pass, so that the run depends on the seed alone.
uint64_t noiseTick = 0;
uint64_t NoiseClock() { return ++noiseTick; }

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

class Monkey {
 public:
  // boxes counts the error boxes shown so far.
  Monkey(MainWindow& main, uint64_t seed, std::function<std::size_t()> boxes)
      : m_(main), w_(*main.Form), random_(seed), boxes_(std::move(boxes)) {}

  // Does one thing a person could do; returns how many presses it made and describes it.
  int Act(std::string& what) {
    const int pick = Uniform(0, 11999);
    if (pick < 4) return Hammer(what);
    if (pick < 3800) return PressInRamka(what, /*twice=*/false);
    if (pick < 4400) return PressInRamka(what, /*twice=*/true);
    if (pick < 6000) return ClickButton(what);
    if (pick < 6030) return Accelerator(what);
    if (pick < 7500) return ScrollBar(what);
    if (pick < 8600) return RadioButton(what);
    if (pick < 9500) return Resize(what);
    if (pick < 10000) return ShowHide(what);
    if (pick < 10600) return Drag(what);
    if (pick < 11100) return UndoRedo(what);
    if (pick < 11400) return View(what);
    if (pick < 11900) return ChartKey(what);
    if (pick < 11960) return Hover(what);
    if (pick < 11975) return PlayStop(what);
    if (pick < 11990) return Desktop(what);
    return TermByTerm(what);
  }

  // How many prints to PDF the stream made.
  uint64_t Prints() const { return prints_; }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  template <class T>
  const T& OneOf(std::initializer_list<T> items) {
    return items.begin()[Uniform(0, static_cast<int>(items.size()) - 1)];
  }

  // The chart's figures at the paint box's size, worked out here from the layout's rules rather
  // than asked of the program, so that the presses do not share its mistakes. In box pixels:
  // the presentation draws each of them Zoom() widget pixels wide (At).
  struct ChartFigures {
    int width, height, areaHeight, barWidth, barOrigin, base;
  };
  ChartFigures Figures() const {
    const int width = w_.Ramka->Box().width();
    const int height = w_.Ramka->Box().height();
    const int areaWidth = width - 20;
    const int areaHeight = height - 60;
    const int barWidth = std::max(1, areaWidth / 128);
    return {width, height, areaHeight, barWidth, (areaWidth - barWidth * 128) / 2 + 10, areaHeight + 25};
  }

  // A point in the paint box, mostly in the chart's columns, now and then anywhere near it.
  QPoint PointInRamka() {
    const auto [width, height, areaHeight, barWidth, barOrigin, base] = Figures();
    if (Uniform(0, 3) == 0) return At(Uniform(-20, width + 20), Uniform(-20, height + 20));
    return At(barOrigin + barWidth * Uniform(1, 129) + Uniform(0, barWidth - 1), Uniform(std::min(0, base), base + 3));
  }

  // The widget's point that shows box pixel x, y.
  QPoint At(int x, int y) const {
    const qreal zoom = w_.Ramka->Zoom();
    return {static_cast<int>(std::floor(x * zoom)), static_cast<int>(std::floor(y * zoom))};
  }

  // A press, a few moves with the button held, a release: every column crossed is edited.
  int Drag(std::string& what) {
    const QPoint start = PointInRamka();
    const Qt::MouseButton button = OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton});
    what = "drag from " + std::to_string(start.x()) + ", " + std::to_string(start.y());
    QTest::mousePress(w_.Ramka, button, {}, start);
    QPoint at = start;
    for (int n = Uniform(1, 6); n > 0; --n) {
      at = PointInRamka();
      what += " to " + std::to_string(at.x()) + ", " + std::to_string(at.y());
      // QTest::mouseMove carries no buttons; a drag's moves must.
      QMouseEvent move(QEvent::MouseMove, QPointF(at), w_.Ramka->mapToGlobal(QPointF(at)), Qt::NoButton, button, {});
      QApplication::sendEvent(w_.Ramka, &move);
    }
    QTest::mouseRelease(w_.Ramka, button, {}, at);
    return 1;
  }

  int Hover(std::string& what) {
    const QPoint at = PointInRamka();
    what = "pointer to " + std::to_string(at.x()) + ", " + std::to_string(at.y());
    // No button held: Qt Test's own moves carry the buttons it thinks are down.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w_.Ramka->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     {});
    QApplication::sendEvent(w_.Ramka, &move);
    return 0;
  }

  int UndoRedo(std::string& what) {
    const bool undo = Uniform(0, 2) != 0;
    what = undo ? "undo" : "redo";
    if (Uniform(0, 1) == 0) {
      (undo ? m_.ActionCofnij : m_.ActionPonow)->trigger();
    } else {
      what += " by key";
      QTest::keySequence(m_.windowHandle(), undo ? QKeySequence::Undo : QKeySequence::Redo);
    }
    return 1;
  }

  // Play or stop the tone, on the test's own sound server.
  int PlayStop(std::string& what) {
    what = m_.ActionOdtwarzaj->isChecked() ? "stop the tone" : "play the tone";
    m_.ActionOdtwarzaj->trigger();
    return 1;
  }

  // What the desktop adds around the lesson: the tone by F5 or by Space on the chart, full
  // screen (F11) and the presentation, the manual (F1) opened and closed, and a print to a PDF
  // file of the run's own (what Plik → Drukuj... does once its dialog is accepted).
  int Desktop(std::string& what) {
    switch (Uniform(0, 7)) {
      case 0:
        what = "F5";
        QTest::keyClick(m_.windowHandle(), Qt::Key_F5);
        break;
      case 1:
        what = "Space on the chart";
        w_.Ramka->setFocus();
        QTest::keyClick(w_.Ramka, Qt::Key_Space);
        break;
      case 2:
      case 3:
        what = m_.ActionPrezentacja->isChecked() ? "presentation left" : "presentation";
        m_.ActionPrezentacja->trigger();
        break;
      case 4:
        what = m_.ActionPelnyEkran->isChecked() ? "full screen left by F11" : "full screen by F11";
        QTest::keyClick(m_.windowHandle(), Qt::Key_F11);
        break;
      case 5:
        if (m_.Help != nullptr && m_.Help->isVisible()) {
          what = "manual closed";
          m_.Help->close();
        } else {
          what = "manual by F1";
          QTest::keyClick(m_.windowHandle(), Qt::Key_F1);
        }
        break;
      default: {
        what = "printed to PDF";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(files_.filePath(QStringLiteral("monkey.pdf")));
        m_.PrintTo(printer);
        ++prints_;
      }
    }
    return 1;
  }

  // The harmonic table and the options around it: a typed harmonic, the first terms kept, an
  // empty spectrum, a series, normalising switched, the period snapped, the axes, a window,
  // the challenge, a guided lesson, a lesson file saved and opened, a column of values opened,
  // the recent files, the exports and the copied picture, the language switched.
  int TermByTerm(std::string& what) {
    HarmonicTable& table = m_.HarmonicsTable();
    switch (Uniform(0, 13)) {
      case 13:
        // The plots' own words change with it: the picture is drawn again in the new language.
        what = "language switched";
        SetLanguage(CurrentLanguage() == QLatin1String("pl") ? QStringLiteral("en") : QStringLiteral("pl"));
        break;
      case 12: {
        const auto kind = OneOf({MainWindow::Export::Png, MainWindow::Export::Svg, MainWindow::Export::Csv,
                                 MainWindow::Export::Wav});
        switch (Uniform(0, 2)) {
          case 0:
            what = "picture copied";
            m_.ActionKopiuj->trigger();
            break;
          case 1:
            what = "a recent file opened";
            if (!m_.Files->MenuOstatnie->actions().isEmpty()) m_.Files->MenuOstatnie->actions().constFirst()->trigger();
            break;
          default:
            what = "exported as " + std::to_string(static_cast<int>(kind));
            m_.ExportTo(kind, files_.filePath(QStringLiteral("monkey.export")));
        }
        break;
      }
      case 11: {
        // The lesson kept and opened back, or a column of values opened, from files of the run's own.
        const QString lesson = files_.filePath(QStringLiteral("monkey.fourier"));
        const QString values = files_.filePath(QStringLiteral("values.csv"));
        switch (Uniform(0, 2)) {
          case 0:
            what = "lesson saved";
            m_.Files->SaveTo(lesson);
            break;
          case 1:
            what = "lesson opened";
            m_.Files->Open(lesson);
            break;
          default: {
            QFile file(values);
            if (file.open(QIODevice::WriteOnly)) {
              const int count = OneOf({3, 256, 300});
              for (int n = 0; n < count; ++n) file.write(QByteArray::number(Uniform(-1000, 1000) / 100.0) + "\n");
            }
            file.close();
            what = "values opened";
            m_.Files->Open(values);
          }
        }
        break;
      }
      case 10: {
        LessonPanel& lesson = *m_.Lesson;
        if (m_.Lessons.empty()) break;
        if (!m_.LessonDock->isVisible() || Uniform(0, 5) == 0) {
          const int n = Uniform(0, static_cast<int>(m_.Lessons.size()) - 1);
          what = "lesson " + std::to_string(n) + " started";
          m_.Form->Lesson().StartLesson(m_.Lessons[static_cast<std::size_t>(n)]);
        } else {
          QPushButton* button = OneOf({lesson.Back, lesson.Next, lesson.Next, lesson.End});
          what = "lesson's " + button->text().toStdString();
          button->click();
        }
        break;
      }
      case 9:
        if (m_.ActionNastepny->isEnabled() && Uniform(0, 1) == 0) {
          what = "the challenge's next level";
          m_.ActionNastepny->trigger();
        } else {
          what = "the challenge started or left";
          m_.ActionWyzwanie->trigger();
        }
        break;
      case 8: {
        QAction* window = m_.MenuOkno->actions()[Uniform(0, 3)];
        what = "window " + window->text().toStdString();
        window->trigger();
        break;
      }
      case 7:
        what = "axes shown or hidden";
        m_.ActionOsie->trigger();
        break;
      case 0: {
        if (!table.isVisible()) m_.ActionHarmoniczne->trigger();
        const int row = Uniform(0, 126);
        const int column = OneOf({int{HarmonicTable::kAmplitude}, int{HarmonicTable::kPhase}});
        const double value = OneOf({0.0, 0.5, 1e-3, 2.0, 1e300, -45.0, 180.0, 1e-310});
        what = "type " + std::to_string(value) + " into row " + std::to_string(row) + ", column " +
               std::to_string(column);
        table.Table->item(row, column)->setText(QLocale().toString(value, 'g', 17));
        break;
      }
      case 1:
        table.Terms->setValue(Uniform(1, 127));
        what = "keep the first " + std::to_string(table.Terms->value()) + " terms";
        table.Keep->click();
        break;
      case 2:
        what = "clear the spectrum";
        table.Clear->click();
        break;
      case 3:
        table.Terms->setValue(Uniform(1, 127));
        table.SeriesChoice->setCurrentIndex(Uniform(0, 2));
        what = "series " + std::to_string(table.SeriesChoice->currentIndex()) + " of " +
               std::to_string(table.Terms->value()) + " terms";
        table.Build->click();
        break;
      case 4:
        what = "normalising switched";
        m_.ActionNormalizuj->trigger();
        break;
      case 5:
        what = "the period snapped or not";
        QTest::mouseClick(w_.CB_dzielnik, Qt::LeftButton);
        break;
      default:
        what = "the harmonic table shown or hidden";
        m_.ActionHarmoniczne->trigger();
        break;
    }
    return 1;
  }

  int View(std::string& what) {
    QAction* view = OneOf({m_.ActionAmplituda, m_.ActionFaza, m_.ActionDecybele});
    what = "view " + view->text().toStdString();
    view->trigger();
    return 1;
  }

  int ChartKey(std::string& what) {
    const Qt::Key key = OneOf(
        {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete});
    what = "key " + std::to_string(key) + " on the chart";
    w_.Ramka->setFocus();
    QTest::keyClick(w_.Ramka, key);
    return 1;
  }

  int PressInRamka(std::string& what, bool twice) {
    const auto [width, height, areaHeight, barWidth, barOrigin, base] = Figures();
    const int top = static_cast<int>(std::lround(areaHeight * 0.6)) + 20;
    int x = 0, y = 0;
    switch (Uniform(0, 5)) {
      case 0:  // in a bar's column inside the box
        x = barOrigin + barWidth * Uniform(2, 128) + Uniform(0, barWidth - 1);
        y = Uniform(std::min(top, base), base);
        break;
      case 1:  // above the box, also in the upper bands
        x = barOrigin + barWidth * Uniform(2, 128);
        y = Uniform(-5, std::max(-5, top));
        break;
      case 2:  // on the baseline
        x = barOrigin + barWidth * Uniform(2, 128);
        y = base;
        break;
      case 3:  // below the baseline
        x = barOrigin + barWidth * Uniform(2, 128);
        y = base + Uniform(1, 40);
        break;
      case 4:  // beside the bars
        x = OneOf({barOrigin + barWidth * 2 - Uniform(1, 8), barOrigin + barWidth * 129 + Uniform(0, 8)});
        y = Uniform(top, base);
        break;
      default:  // anywhere, edges included
        x = Uniform(-2, width + 2);
        y = Uniform(-2, height + 2);
    }
    const Qt::MouseButton button = OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    what = std::string(twice ? "double click" : "press") + " in Ramka at " + std::to_string(x) + ", " +
           std::to_string(y) + " of " + std::to_string(width) + " x " + std::to_string(height);
    if (twice) {
      QTest::mouseDClick(w_.Ramka, button, {}, At(x, y));
      return 2;
    }
    QTest::mouseClick(w_.Ramka, button, {}, At(x, y));
    return 1;
  }

  // Presses far above one bar until the harmonic would not fit a double and the press is
  // refused (each press makes it about three times the tallest), as a student who keeps
  // clicking at the top of the window does.
  int Hammer(std::string& what) {
    const int width = w_.Ramka->Box().width();
    const int areaWidth = width - 20;
    const int barWidth = std::max(1, areaWidth / 128);
    const int x = (areaWidth - barWidth * 128) / 2 + 10 + barWidth * Uniform(2, 128);
    const std::size_t before = boxes_();
    int presses = 0;
    while (boxes_() == before && presses < 1500) {
      QTest::mouseClick(w_.Ramka, Qt::LeftButton, {}, At(x, 1));
      ++presses;
    }
    what = "hammer at x " + std::to_string(x) + " of " + std::to_string(width) + ": " + std::to_string(presses) +
           " presses";
    return presses;
  }

  int ClickButton(std::string& what) {
    QPushButton* button = OneOf({w_.Kl_plus, w_.Kl_zero, w_.Kl_szum});
    what = "click " + button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    return 1;
  }

  int Accelerator(std::string& what) {
    const Qt::Key key = OneOf({Qt::Key_D, Qt::Key_Z, Qt::Key_S});
    what = std::string("Alt+") + static_cast<char>(key);
    QTest::keyClick(w_.windowHandle(), key, Qt::AltModifier);
    QTest::qWait(120);  // the button clicks itself after a short animation
    return 1;
  }

  int ScrollBar(std::string& what) {
    QScrollBar* bar = w_.SB_T;
    switch (Uniform(0, 3)) {
      case 0: {
        const Qt::Key key =
            OneOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
        what = "key " + std::to_string(key) + " on the scroll bar";
        bar->setFocus();
        QTest::keyClick(bar, key);
        return 1;
      }
      case 1: {  // an arrow or the trough
        const QPoint at(bar->width() / 2, Uniform(0, bar->height() - 1));
        what = "click on the scroll bar at y " + std::to_string(at.y());
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        return 1;
      }
      case 2: {  // a drag of the thumb through several positions
        const int to = OneOf({0, 100, Uniform(0, 100)});
        what = "drag the scroll bar to " + std::to_string(to);
        bar->setSliderDown(true);
        for (int p = bar->value(); p != to; p += p < to ? 1 : -1) bar->setSliderPosition(p);
        bar->setSliderPosition(to);
        bar->setSliderDown(false);
        return 1;
      }
      default: {
        const auto action = OneOf({QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum,
                                   QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub});
        what = "scroll bar action " + std::to_string(action);
        bar->triggerAction(action);
        return 1;
      }
    }
  }

  int RadioButton(std::string& what) {
    QRadioButton* button = OneOf<QRadioButton*>({w_.RBs, w_.RBp, w_.RBt, w_.RBpila, w_.RBtrojkat});
    if (Uniform(0, 1) == 0) {
      what = "click " + button->text().toStdString();
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      const Qt::Key key = OneOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space});
      what = "key " + std::to_string(key) + " on " + button->text().toStdString();
      button->setFocus();
      QTest::keyClick(button, key);
    }
    return 1;
  }

  int Resize(std::string& what) {
    QSize size;
    // Mostly the sizes of real screens; now and then a tiny or a huge one.
    const int kind = Uniform(0, 39);
    if (kind < 4) {
      size = QSize(Uniform(1, 130), Uniform(1, 20));  // client areas below 121 x 16 too
    } else if (kind < 6) {
      size = QSize(Uniform(1, 4000), Uniform(1, 3000));
    } else if (kind < 7) {
      size = QSize(Uniform(3000, 4000), Uniform(2200, 3000));
    } else if (kind < 12) {
      size = QSize(Uniform(900, 1920), Uniform(600, 1200));
    } else {
      size = QSize(Uniform(200, 900), Uniform(150, 700));
    }
    what = "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    m_.resize(size);
    return 0;
  }

  // Mostly away and back within the event; now and then the window stays away, and the
  // events that follow act on a hidden or minimised window until one shows it again.
  int ShowHide(std::string& what) {
    switch (Uniform(0, 9)) {
      case 0:
        what = "hide";
        m_.hide();
        break;
      case 1:
        what = "minimise";
        m_.showMinimized();
        break;
      case 2:
      case 3:
      case 4:
        what = "hide and show";
        m_.hide();
        Settle();
        m_.show();
        break;
      case 5:
      case 6:
        what = "minimise and restore";
        m_.showMinimized();
        Settle();
        m_.showNormal();
        break;
      default:
        what = "show";
        m_.showNormal();
        break;
    }
    return 0;
  }

  MainWindow& m_;
  TF_FFT& w_;
  std::mt19937_64 random_;
  std::function<std::size_t()> boxes_;
  QTemporaryDir files_;  // the files the monkey saves and opens
  uint64_t prints_ = 0;
};

// What a fresh redraw of the document shows at the paint box's size and ratio. One canvas
// serves every redraw, so its texts are rendered once, as the window's are.
class FreshRedraw {
 public:
  const QImage& Of(const TF_FFT& w) {
    const QImage& shown = w.Ramka->Shown();
    if (picture_.size() != shown.size() || picture_.devicePixelRatio() != shown.devicePixelRatio()) {
      picture_ = QImage(shown.size(), QImage::Format_RGB32);
      picture_.setDevicePixelRatio(shown.devicePixelRatio());
    }
    picture_.fill(w.Ramka->palette().color(QPalette::Window));
    canvas_.Begin(&picture_);
    const GeneratorControls controls = w.Lesson().Generator();
    const QSize box = w.Ramka->Box();  // the widget's size but in the presentation
    RedrawDocument(w.State(), canvas_, box.width(), box.height(), controls, w.View(), w.Lesson().Window());
    canvas_.End();
    return picture_;
  }

 private:
  QImage picture_;
  QtCanvas canvas_;
};

// Whether the shown picture is the fresh one. One difference is known and allowed: in a band
// narrower than 129 px the curve's last samples round onto the frame's right edge, a column
// the frame (which excludes its right edge) never erases, so earlier curves stay there; in an
// inverted band (the box narrower than its margins) that column is the one at x = 10.
enum class Match { Same, OnlyTheNarrowBandsEdge, Different };

Match Compare(const QImage& shown, const QImage& fresh, int areaWidth) {
  if (shown.size() != fresh.size()) return Match::Different;
  // Both pictures are written whole by the canvas and fill, alpha included, so whole rows
  // can be compared as bytes (QImage's own comparison masks every pixel, many times slower).
  const qreal ratio = shown.devicePixelRatio();
  const int edge = areaWidth + 10;
  const int first = static_cast<int>(std::floor(edge * ratio));
  const int last = static_cast<int>(std::ceil((edge + 1) * ratio)) - 1;
  const auto rowBytes = static_cast<std::size_t>(shown.width()) * sizeof(QRgb);
  Match match = Match::Same;
  for (int y = 0; y < shown.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    for (int x = 0; x < shown.width(); ++x) {
      if (a[x] == b[x]) continue;
      // A band narrower than nothing is inverted: its frame runs from the right edge back to
      // x = 10, and the column at 10 is then the edge the frame's fill leaves out.
      const bool invertedEdge = areaWidth < 0 && x >= static_cast<int>(std::floor(10 * ratio)) &&
                                x <= static_cast<int>(std::ceil(11 * ratio)) - 1;
      if (areaWidth >= 129 || ((x < first || x > last) && !invertedEdge)) return Match::Different;
      match = Match::OnlyTheNarrowBandsEdge;
    }
  }
  return match;
}

// The dashed frame of the chart's keyboard focus along the box's edge, `ring` device pixels
// wide, is no part of the picture: the screen's pixels there are taken from the fresh one.
void TakeEdge(QImage& screen, const QImage& fresh, int ring) {
  for (int y = 0; y < screen.height(); ++y) {
    auto* to = reinterpret_cast<QRgb*>(screen.scanLine(y));
    const auto* from = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    const bool whole = y < ring || y >= screen.height() - ring;
    for (int x = 0; x < screen.width(); ++x) {
      if (whole || x < ring || x >= screen.width() - ring) to[x] = from[x];
    }
  }
}

bool Finite(const TSampleArray& a) {
  for (int i = 1; i <= 512; ++i) {
    if (!std::isfinite(a[i])) return false;
  }
  return true;
}

TEST(Monkey, AnyStreamOfUseKeepsTheWindowSound) {
  const uint64_t seed = EnvNumber("FOURIER_MONKEY_SEED", 20261215);
  const uint64_t events = EnvNumber("FOURIER_MONKEY_EVENTS", 20000);
  const bool trace = EnvNumber("FOURIER_MONKEY_TRACE", 0) != 0;
  const QString dump = qEnvironmentVariable("FOURIER_MONKEY_DUMP");  // a folder for the two pictures
  noiseTick = 0;
  SetRandomizeClock(NoiseClock);

  std::vector<QString> boxes;
  SetErrorPresenter([&boxes](const QString&, const QString& text) { boxes.push_back(text); });
  auto window = std::make_unique<MainWindow>();
  // The lesson kept safe as the program keeps it, in a folder of the run's own.
  QTemporaryDir kept;
  window->KeepLessonSafe(kept.path());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  Settle();

  // The tone really plays when the monkey presses play.
  ASSERT_TRUE(window->ActionOdtwarzaj->isEnabled()) << window->SoundProblem->toolTip().toStdString();

  Monkey monkey(*window, seed, [&boxes] { return boxes.size(); });
  FreshRedraw freshRedraw;
  std::deque<std::string> recent;
  uint64_t boxesShown = 0;
  uint64_t picturesCompared = 0;
  uint64_t narrowEdges = 0;
  uint64_t screensCompared = 0;
  for (uint64_t index = 0; index < events; ++index) {
    const std::size_t boxesBefore = boxes.size();
    std::string what;
    const int presses = monkey.Act(what);
    Settle();
    if (trace) std::printf("%llu: %s\n", static_cast<unsigned long long>(index), what.c_str());
    recent.push_back(what);
    if (recent.size() > 8) recent.pop_front();

    const std::size_t newBoxes = boxes.size() - boxesBefore;
    boxesShown += newBoxes;
    const TF_FFT& w = *window->Form;
    const bool waiting = !window->isVisible() || window->isMinimized();
    std::string context = "seed " + std::to_string(seed) + ", event " + std::to_string(index) + " (" + what +
                          "); replay with FOURIER_MONKEY_SEED=" + std::to_string(seed) +
                          " FOURIER_MONKEY_EVENTS=" + std::to_string(index + 1) + " FOURIER_MONKEY_TRACE=1; last:";
    for (const std::string& r : recent) context += " | " + r;

    ASSERT_LE(newBoxes, static_cast<std::size_t>(presses)) << context;
    if (!waiting) {
      ASSERT_EQ(w.State().Mode, ModeIdle) << context;
    } else {
      ASSERT_TRUE(w.State().Mode == ModeIdle || w.State().Mode == ModeRelayout || w.State().Mode == ModeRestart)
          << context;
    }
    if (newBoxes == 0) {
      ASSERT_TRUE(Finite(w.State().Signal)) << context;
      ASSERT_TRUE(Finite(w.State().Spectrum)) << context;
    }
    // A pass redraws only the bands of its request, so it can equal a full redraw only where
    // the bands keep apart. "czas [s]" stands 20 px above its band's lower edge, and spills
    // over the band above when the top band is lower than that: AreaHeight below 150.
    const QSize box = w.Ramka->Box();  // in the presentation, half the widget's size
    const bool bandsApart = LayOutBands(box.width(), box.height()).AreaHeight >= 150;
    if (newBoxes == 0 && w.State().Mode == ModeIdle && box.width() > 0 && bandsApart && !w.Ramka->Shown().isNull()) {
      const QImage& fresh = freshRedraw.Of(w);
      Match match = Compare(w.Ramka->Shown(), fresh, box.width() - 20);
      // What the screen shows of the paint box, which a pass repaints only in part: at whole
      // display scales, where the box covers whole device pixels of the window.
      const qreal ratio = w.devicePixelRatioF();
      if (match != Match::Different && ratio == std::floor(ratio) && !waiting) {
        // The outline and the overlay drawn over the picture are no part of it.
        const QRect outline = w.Ramka->Outline();
        const AxisOverlay overlay = w.Ramka->Overlay();
        if (!outline.isEmpty() || !(overlay == AxisOverlay{})) {
          w.Ramka->SetOutline(QRect());
          w.Ramka->SetOverlay({});
          Settle();
        }
        const QPoint origin = w.Ramka->mapTo(window.get(), QPoint(0, 0));
        QImage screen = window->screen()
                            ->grabWindow(window->winId(), origin.x(), origin.y(), w.Ramka->width(), w.Ramka->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
        // Just shown or restored, the window may not be on the screen at its size yet; in the
        // presentation a box of an odd width leaves a strip beside the picture.
        if (screen.size() == fresh.size()) {
          if (w.Ramka->hasFocus()) TakeEdge(screen, fresh, static_cast<int>(std::ceil(ratio)));
          screen.setDevicePixelRatio(fresh.devicePixelRatio());
          if (Compare(screen, fresh, box.width() - 20) == Match::Different) match = Match::Different;
          if (match == Match::Different && !dump.isEmpty()) screen.save(dump + QStringLiteral("/screen.png"));
          ++screensCompared;
        }
        w.Ramka->SetOutline(outline);
        w.Ramka->SetOverlay(overlay);
      }
      if (match == Match::Different && !dump.isEmpty()) {
        w.Ramka->Shown().save(dump + QStringLiteral("/shown.png"));
        fresh.save(dump + QStringLiteral("/fresh.png"));
      }
      ASSERT_NE(match, Match::Different) << "the picture is not a redraw of the document; " << context;
      ++picturesCompared;
      if (match == Match::OnlyTheNarrowBandsEdge) ++narrowEdges;
    }
  }
  std::printf(
      "monkey: seed %llu, %llu events, %llu boxes, %llu pictures compared (%llu differing only on a narrow band's "
      "edge, %llu also on the screen), scale %.2f, %llu prints\n",
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
      static_cast<unsigned long long>(boxesShown), static_cast<unsigned long long>(picturesCompared),
      static_cast<unsigned long long>(narrowEdges), static_cast<unsigned long long>(screensCompared),
      window->devicePixelRatioF(), static_cast<unsigned long long>(monkey.Prints()));
  window.reset();
  SetLanguage(QStringLiteral("pl"));
  SetErrorPresenter(nullptr);
  SetRandomizeClock(nullptr);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // A sound server of the test's own with a null sink: playing the tone is real, whatever is
  // done to the window meanwhile, and makes no noise on a developer's desktop.
  testing::AddGlobalTestEnvironment(new fourier::testing_support::PulseServer);
  return RUN_ALL_TESTS();
}
