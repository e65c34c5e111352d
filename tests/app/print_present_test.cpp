// The lesson on paper and on a projector, and the manual: a print to PDF holds the picture
// drawn anew and its caption (read back with poppler's tools, as another program would); the
// presentation draws the picture as a display twice the scale would; F1 opens the manual in
// the window's language, with its pictures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/error_box.hpp"
#include "app/help_window.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/print_page.hpp"
#include "dsp/harmonics.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// What a poppler tool prints for the file.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintPresentTest : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Settle();
    // The lesson's square wave: "&Zeruj", Prostok at the longest period, "&Dodaj sin".
    TF_FFT& f = *main->Form;
    QTest::mouseClick(f.Kl_zero, Qt::LeftButton);
    QTest::mouseClick(f.RBp, Qt::LeftButton);
    f.SB_T->setValue(100);
    QTest::mouseClick(f.Kl_plus, Qt::LeftButton);
    Settle();
  }
  void TearDown() override {
    main.reset();
    SetLanguage(QStringLiteral("pl"));
    QLocale::setDefault(QLocale::c());
    SetErrorPresenter(nullptr);
  }
  std::unique_ptr<MainWindow> main;
  std::vector<QString> errors;
};

TEST_F(PrintPresentTest, APrintToPdfHasThePictureDrawnAnewAndItsCaption) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lekcja.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_TRUE(main->PrintTo(printer));
  EXPECT_TRUE(errors.empty());

  EXPECT_TRUE(
      Poppler(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
  // The caption: the waveform, its period, the view and today's date, in the window's words.
  const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Fala prostokątna, okres 256,00 próbki · widmo amplitudowe")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat))) << text.toStdString();
  // The picture: one image, the paint box drawn at the page's resolution (the print ratio's
  // device pixels), not the screen's 513 x 480.
  const QSize box = main->Form->Ramka->Box();
  const int width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
  const qreal ratio = PrintRatio(box, width);
  ASSERT_GT(ratio, 2);
  const QStringList images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                 .mid(2);  // past the heading and its line
  ASSERT_EQ(images.size(), 1) << images.join(QLatin1Char('\n')).toStdString();
  const QStringList fields = images.first().simplified().split(QLatin1Char(' '));
  EXPECT_EQ(fields[3].toInt(), static_cast<int>(std::ceil(box.width() * ratio)));
  EXPECT_EQ(fields[4].toInt(), static_cast<int>(std::ceil(box.height() * ratio)));

  // The image is the picture: extracted, it matches the picture drawn anew at that ratio
  // (the PDF may keep it lossily, so pixels agree on average, not bit for bit).
  Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("image"))});
  const QImage printed = QImage(dir.filePath(QStringLiteral("image-000.png"))).convertToFormat(QImage::Format_RGB32);
  const Session& lesson = main->Form->Lesson();
  QImage drawn = RenderPicture(lesson.State(), lesson.Generator(), lesson.View(), lesson.Window(), box, ratio);
  ASSERT_EQ(printed.size(), drawn.size());
  double difference = 0;
  for (int y = 0; y < drawn.height(); y += 3) {
    for (int x = 0; x < drawn.width(); x += 3) {
      const QRgb a = printed.pixel(x, y), b = drawn.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  }
  const double samples = std::ceil(drawn.height() / 3.0) * std::ceil(drawn.width() / 3.0);
  EXPECT_LT(difference / samples, 6.0);
}

TEST_F(PrintPresentTest, TheCaptionSpeaksTheWindowsLanguage) {
  const QDateTime when(QDate(2026, 12, 15), QTime(10, 30));
  const GeneratorControls triangle{50, false, false, false, false, true};
  EXPECT_EQ(PrintCaption(triangle, ChartView::Phase, when, QLocale(QLocale::Polish)),
            QStringLiteral("Fala trójkątna, okres 67,00 próbki · widmo fazowe · ") +
                QLocale(QLocale::Polish).toString(when, QLocale::LongFormat));
  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));
  EXPECT_EQ(PrintCaption(triangle, ChartView::Decibel, when, QLocale(QLocale::English)),
            QStringLiteral("Triangle wave, period 67.00 samples · spectrum in decibels · ") +
                QLocale(QLocale::English).toString(when, QLocale::LongFormat));
}

TEST_F(PrintPresentTest, ThePresentationDrawsThePictureAsATwiceLargerScaleWould) {
  main->ActionPrezentacja->trigger();
  Settle();
  EXPECT_TRUE(main->isFullScreen());
  PaintBox& box = *main->Form->Ramka;
  EXPECT_EQ(box.Zoom(), MainWindow::kPresentationZoom);
  EXPECT_EQ(box.Box(), QSize(box.width() / 2, box.height() / 2));
  // The picture is the document drawn at twice the screen's ratio on a box of half the size:
  // every line and text twice as large, as at a display scale of 200 %.
  const Session& lesson = main->Form->Lesson();
  const qreal ratio = box.devicePixelRatioF() * 2;
  EXPECT_EQ(box.Shown().devicePixelRatio(), ratio);
  EXPECT_EQ(box.Shown(),
            RenderPicture(lesson.State(), lesson.Generator(), lesson.View(), lesson.Window(), box.Box(), ratio));
  // What the screen shows is that picture.
  const QImage screen = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = box.Shown().copy(0, 0, screen.width(), screen.height());
  EXPECT_EQ(screen.pixel(screen.width() / 3, screen.height() / 3), shown.pixel(shown.width() / 3, shown.height() / 3));

  // A click lands where the picture shows it: on the baseline of harmonic 3's bar, at twice
  // its box position, it removes harmonic 3.
  ASSERT_GT(HarmonicAmplitude(lesson.State().Spectrum, 3), 0);
  const ChartGeometry g = LayOutBands(box.Box().width(), box.Box().height()).Chart(128);
  const QPoint onThird(2 * (BarLeftOf(g, 4).value() + g.BarWidth.value() / 2) + 1, 2 * g.ChartBase.value() + 1);
  QTest::mouseClick(&box, Qt::LeftButton, {}, onThird);
  Settle();
  EXPECT_EQ(HarmonicAmplitude(lesson.State().Spectrum, 3), 0);

  main->ActionPrezentacja->trigger();
  Settle();
  EXPECT_FALSE(main->isFullScreen());
  EXPECT_EQ(box.Zoom(), 1);
  EXPECT_EQ(box.Box(), box.size());
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrintPresentTest, F1OpensTheManualInTheWindowsLanguageWithItsPictures) {
  QTest::keyClick(main.get(), Qt::Key_F1);
  Settle();
  ASSERT_NE(main->Help, nullptr);
  EXPECT_TRUE(main->Help->isVisible());
  const QTextBrowser& text = *main->Help->Text;
  const QString polish = text.toPlainText();
  for (const char* term : {"Harmoniczna", "Okres", "Faza", "dB (decybele)", "Przeciek widma", "Dodaj sin (Alt+D)",
                           "Widmo fazowe", "Ctrl+P", "F5", "F11"}) {
    EXPECT_TRUE(polish.contains(QString::fromUtf8(term))) << term;
  }
  // The pictures it shows are built in.
  EXPECT_FALSE(text.document()
                   ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/help/readout.png")))
                   .value<QImage>()
                   .isNull());
  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));
  Settle();
  const QString english = main->Help->Text->toPlainText();
  for (const char* term : {"Harmonic", "Period", "Phase", "dB (decibels)", "Leakage", "Add sine (Alt+D)"}) {
    EXPECT_TRUE(english.contains(QString::fromUtf8(term))) << term;
  }
  EXPECT_EQ(main->Help->windowTitle(), QStringLiteral("Fourier — manual"));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fourier
