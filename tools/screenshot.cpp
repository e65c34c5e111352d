// Saves pictures of the window, used as a student would, into the directory given:
//   sine.png      "&Dodaj sin" with the sine at position 50 (period 67) on the starting noise
//   impulses.png  "&Zeruj", then "&Dodaj sin" with the impulses at position 50
//   square.png    "&Zeruj", then "&Dodaj sin" with the square wave at position 100
//   edited.png    then harmonics 3 and 5 removed by clicks on the chart's baseline
//   readout.png   the main window with the square wave, the pointer on harmonic 3's bar
//   phase.png     the same signal in the phase view
//   decibels.png  ... in the decibel view
//   series.png    the harmonic table beside the window: the square wave's series of 9 terms
//   axes.png      then the axes over the picture, and the square wave's 3rd harmonic taken away
//                 with the signal before it drawn faintly
//   leakage.png   the sine of period 67 added to a reset signal: the unfinished period shaded
//   window.png    the same through the Hann window, its shape drawn faintly over the signal
//   challenge.png level 1 of the challenge after a few edits
//   lesson.png    the first guided lesson at its second step
//   help.png      the manual (F1) beside it, in Polish
//   presentation.png  the presentation (Widok → Prezentacja) on the offscreen 800 x 600 screen
//   print.png     the lesson printed to PDF (Ctrl+P), the page rendered by pdftoppm at 50 dpi
//   english.png   the main window in English (--lang en), the sine on noise
// The noise is seeded the same way on every run, so the pictures are too.
// Run offscreen: QT_QPA_PLATFORM=offscreen screenshot docs

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/help_window.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/tf_fft.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"

namespace {

void Save(QWidget& window, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!window.grab().save(path)) qFatal("cannot write %s", qPrintable(path));
}

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
  QApplication::processEvents();
}

// A click on the chart's baseline in the column of harmonic h removes it.
void RemoveHarmonic(fourier::TF_FFT& window, int h) {
  const fourier::ChartGeometry g = fourier::LayOutBands(window.Ramka->width(), window.Ramka->height()).Chart(128);
  QTest::mouseClick(window.Ramka, Qt::LeftButton, {},
                    QPoint(fourier::BarLeftOf(g, h + 1).value(), g.ChartBase.value()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (!dir.exists() && !QDir().mkpath(dir.path())) qFatal("cannot create %s", qPrintable(dir.path()));

  // A clock that ticks once per pass: the noise, and so every picture, is the same on every run.
  fourier::SetRandomizeClock([] {
    static uint64_t tick = 0;
    return ++tick;
  });

  fourier::TF_FFT window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window did not show");

  Click(window.Kl_plus);
  Save(window, dir, "sine.png");

  Click(window.Kl_zero);
  Click(window.RBt);
  Click(window.Kl_plus);
  Save(window, dir, "impulses.png");

  Click(window.Kl_zero);
  Click(window.RBp);
  window.SB_T->setValue(100);
  Click(window.Kl_plus);
  Save(window, dir, "square.png");

  RemoveHarmonic(window, 3);
  RemoveHarmonic(window, 5);
  Save(window, dir, "edited.png");
  window.hide();

  // The status bar's numbers as a Polish desktop writes them, with a decimal comma.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  fourier::MainWindow main;
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) qFatal("the main window did not show");
  fourier::TF_FFT& form = *main.Form;
  Click(form.Kl_zero);
  Click(form.RBp);
  form.SB_T->setValue(100);
  Click(form.Kl_plus);
  const fourier::ChartGeometry g = fourier::LayOutBands(form.Ramka->width(), form.Ramka->height()).Chart(128);
  const QPoint onThird(fourier::BarLeftOf(g, 4).value() + 1, g.ChartBase.value() - 10);
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "readout.png");
  main.ActionFaza->trigger();
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "phase.png");
  main.ActionDecybele->trigger();
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "decibels.png");
  main.ActionAmplituda->trigger();
  main.ActionHarmoniczne->trigger();
  main.Harmonics->Terms->setValue(9);
  Click(main.Harmonics->Build);
  main.Harmonics->OnlyPresent->setChecked(true);
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "series.png");
  main.ActionHarmoniczne->trigger();
  main.ActionOsie->trigger();
  Click(form.Kl_zero);
  Click(form.Kl_plus);
  RemoveHarmonic(form, 3);
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "axes.png");
  main.ActionOsie->trigger();
  Click(form.Kl_zero);
  Click(form.RBs);
  form.SB_T->setValue(50);
  Click(form.Kl_plus);
  Save(main, dir, "leakage.png");
  main.MenuOkno->actions()[1]->trigger();
  QTest::mouseMove(form.Ramka, onThird);
  Save(main, dir, "window.png");
  main.MenuOkno->actions()[0]->trigger();
  main.ActionWyzwanie->trigger();
  // A first few edits: harmonics 2 to 10 taken away by a drag along the baseline.
  QTest::mousePress(form.Ramka, Qt::LeftButton, {}, QPoint(fourier::BarLeftOf(g, 3).value() + 1, g.ChartBase.value()));
  QTest::mouseMove(form.Ramka, QPoint(fourier::BarLeftOf(g, 11).value() + 1, g.ChartBase.value()));
  {
    QMouseEvent move(QEvent::MouseMove, QPointF(fourier::BarLeftOf(g, 11).value() + 1, g.ChartBase.value()),
                     form.Ramka->mapToGlobal(QPointF(fourier::BarLeftOf(g, 11).value() + 1, g.ChartBase.value())),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(form.Ramka, &move);
  }
  QTest::mouseRelease(form.Ramka, Qt::LeftButton, {}, QPoint(fourier::BarLeftOf(g, 11).value() + 1, g.ChartBase.value()));
  Save(main, dir, "challenge.png");
  main.ActionWyzwanie->trigger();
  main.Form->Lesson().StartLesson(main.Lessons.at(0));
  Click(form.Kl_zero);
  Save(main, dir, "lesson.png");
  main.Form->Lesson().EndLesson();

  QTest::keyClick(&main, Qt::Key_F1);
  QApplication::processEvents();
  main.Help->resize(560, 620);
  Save(*main.Help, dir, "help.png");
  main.Help->close();

  Click(form.Kl_zero);
  Click(form.RBp);
  form.SB_T->setValue(100);
  Click(form.Kl_plus);
  RemoveHarmonic(form, 3);
  main.ActionPrezentacja->trigger();
  QApplication::processEvents();
  Save(main, dir, "presentation.png");
  main.ActionPrezentacja->trigger();
  QApplication::processEvents();

  // The print, as a PDF page and then as a picture of it.
  QTemporaryDir scratch;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(scratch.filePath(QStringLiteral("print.pdf")));
  // Dated the day of the release, so that the picture is the same on every run.
  if (!main.PrintTo(printer, QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC))) qFatal("cannot print to PDF");
  if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                     QStringLiteral("-singlefile"), printer.outputFileName(),
                                                     dir.filePath(QStringLiteral("print"))}) != 0) {
    qFatal("pdftoppm could not render the print");
  }
  main.hide();  // closing would ask whether to save the changed lesson

  fourier::SetLanguage(QStringLiteral("en"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  fourier::MainWindow english;
  english.show();
  if (!QTest::qWaitForWindowExposed(&english)) qFatal("the English window did not show");
  Click(english.Form->Kl_plus);
  Save(english, dir, "english.png");
  return 0;
}
