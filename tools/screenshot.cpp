// Saves pictures of the window, used as a student would, into the directory given:
//   start.png   the window as it opens
//   square.png  after "&Zeruj", the square wave at the longest period and "&Dodaj sin"
//   edited.png  then a click on the baseline under the third harmonic, removing it
// Run offscreen: QT_QPA_PLATFORM=offscreen screenshot docs

#include <QApplication>
#include <QDir>
#include <QTest>

#include "app/tf_fft.hpp"
#include "plot/chart_geometry.hpp"

namespace {

void Save(fourier::TF_FFT& window, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!window.grab().save(path)) qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (!dir.exists() && !QDir().mkpath(dir.path())) qFatal("cannot create %s", qPrintable(dir.path()));

  fourier::TF_FFT window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window did not show");
  Save(window, dir, "start.png");

  QTest::mouseClick(window.Kl_zero, Qt::LeftButton);
  QTest::mouseClick(window.RBp, Qt::LeftButton);
  window.SB_T->setValue(100);
  QTest::mouseClick(window.Kl_plus, Qt::LeftButton);
  Save(window, dir, "square.png");

  // Harmonic 3 is bar 4: a click on the baseline in its column removes it.
  const fourier::ChartGeometry g =
      fourier::ComputeChartGeometry(window.Ramka->width() - 20, window.Ramka->height() - 60, 128);
  const QPoint baseline(fourier::BarLeftOf(g, 4).value(), g.ChartBase.value());
  QTest::mouseClick(window.Ramka, Qt::LeftButton, {}, baseline);
  Save(window, dir, "edited.png");
  return 0;
}
