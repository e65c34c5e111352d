// The main window around the lesson's window: its menus, undo and redo, the chart's views, the
// readouts, drag editing and the chart's keys, on the real window (offscreen) with Qt Test
// input.

#include "app/main_window.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <random>

#include "app/error_box.hpp"
#include "app/readout_text.hpp"
#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

class MainWindowTest : public testing::Test {
 public:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Settle();
    form = main->Form;
  }
  void TearDown() override {
    main.reset();
    QLocale::setDefault(QLocale::c());
    SetErrorPresenter(nullptr);
  }

  const Document& Doc() const { return form->State(); }
  const History& Steps() const { return form->Lesson().Steps(); }
  BoxSize Box() const { return {form->Ramka->width(), form->Ramka->height()}; }
  ChartGeometry Geometry() const { return LayOutBands(form->Ramka->width(), form->Ramka->height()).Chart(128); }
  // A point in the column of harmonic h, `above` pixels over the baseline.
  QPoint OnHarmonic(int h, int above = 0) const {
    const ChartGeometry g = Geometry();
    return {BarLeftOf(g, h + 1).value() + g.BarWidth.value() / 2, g.ChartBase.value() - above};
  }

  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  void ClickRamka(QPoint at) {
    QTest::mouseClick(form->Ramka, Qt::LeftButton, {}, at);
    Settle();
  }
  // "&Zeruj", the square wave at the longest period, "&Dodaj sin": odd harmonics only.
  void BuildTheSquareWave() {
    Click(form->Kl_zero);
    Click(form->RBp);
    form->SB_T->setValue(100);
    Click(form->Kl_plus);
  }
  // A pure sine of amplitude 1 at harmonic 1 on the constant 1.0 "&Zeruj" leaves.
  void BuildTheFundamental() {
    Click(form->Kl_zero);
    form->SB_T->setValue(100);
    Click(form->Kl_plus);
  }

  // What a redraw of the document as it stands shows, in the view shown.
  QImage Fresh() {
    const QImage& shown = form->Ramka->Shown();
    QImage picture(shown.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(shown.devicePixelRatio());
    picture.fill(form->Ramka->palette().color(QPalette::Window));
    QtCanvas canvas;
    canvas.Begin(&picture);
    const GeneratorControls controls{form->SB_T->value(),      form->RBs->isChecked(),       form->RBp->isChecked(),
                                     form->RBt->isChecked(),      form->RBpila->isChecked(),    form->RBtrojkat->isChecked(),
                                     form->CB_dzielnik->isChecked()};
    RedrawDocument(Doc(), canvas, form->Ramka->width(), form->Ramka->height(), controls, form->View());
    canvas.End();
    return picture;
  }

  QString Status() const { return main->statusBar()->currentMessage(); }

  std::unique_ptr<MainWindow> main;
  TF_FFT* form = nullptr;
  std::vector<QString> errors;
};

TEST_F(MainWindowTest, TheLessonsWindowIsTheCentralAreaBetweenTheMenusAndTheStatusBar) {
  // As the desktop shows it: no lesson file, nothing changed yet.
  EXPECT_EQ(main->windowHandle()->title(), QStringLiteral("Transformacja Fouriera"));
  EXPECT_EQ(form->size(), QSize(634, 496));
  EXPECT_EQ(form->Ramka->size(), QSize(513, 480));
  EXPECT_EQ(form->geometry().top(), main->menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(main->statusBar()->geometry().top(), form->geometry().bottom() + 1);
  // The first activation started the lesson inside the main window too.
  EXPECT_GT(form->RequestsCarriedOut(), 0);
  EXPECT_FALSE(Doc().Zeroed);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());

  QStringList titles;
  for (QAction* menu : main->menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&Plik", "&Edycja", "&Widok", "Dźwię&k", "&Lekcje", "Pomo&c"}));
  // No menu takes the buttons' accelerators.
  for (const QString& title : titles) {
    const QChar key = title.at(title.indexOf('&') + 1).toLower();
    EXPECT_NE(key, 'd');
    EXPECT_NE(key, 'z');
    EXPECT_NE(key, 's');
  }
  EXPECT_EQ(main->ActionCofnij->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(main->ActionPonow->shortcut(), QKeySequence(QKeySequence::Redo));
  EXPECT_FALSE(main->ActionZakoncz->shortcut().isEmpty());
  EXPECT_TRUE(MainWindow::AboutText().contains(QStringLiteral(FOURIER_VERSION)));
  // The about box's licence and home: the real ones, no placeholder.
  EXPECT_TRUE(MainWindow::AboutText().contains(QStringLiteral("GPL-3.0-or-later")));
  EXPECT_TRUE(MainWindow::AboutText().contains(QStringLiteral("<a href=\"" FOURIER_HOMEPAGE "\">")));
  EXPECT_FALSE(MainWindow::AboutText().contains(QStringLiteral("example.")));
  EXPECT_TRUE(errors.empty());
}

// Each action that changes the document is one step, named in the menu; undo puts back the
// document bit for bit and the picture a redraw of it shows, redo the document after it.
struct StepCase {
  const char* name;
  std::function<void(MainWindowTest&)> act;
  const char* undoText;
};

class UndoTest : public MainWindowTest, public testing::WithParamInterface<StepCase> {};

TEST_P(UndoTest, UndoPutsBackTheDocumentAndRedoTheAction) {
  BuildTheSquareWave();
  const Document before = Doc();
  const QImage beforePicture = form->Ramka->Shown().copy();
  const int steps = Steps().Count();

  GetParam().act(*this);
  Settle();
  const Document after = Doc();
  ASSERT_NE(after, before);
  ASSERT_EQ(Steps().Count(), steps + 1);
  EXPECT_EQ(main->ActionCofnij->text(), QString::fromUtf8(GetParam().undoText));

  const QImage afterPicture = form->Ramka->Shown().copy();
  main->ActionCofnij->trigger();
  Settle();
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(form->Ramka->Shown(), beforePicture);
  EXPECT_TRUE(main->ActionPonow->isEnabled());

  main->ActionPonow->trigger();
  Settle();
  EXPECT_EQ(Doc(), after);
  EXPECT_EQ(form->Ramka->Shown(), afterPicture);
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoTest,
    testing::Values(
        StepCase{"Zeruj", [](MainWindowTest& t) { t.Click(t.form->Kl_zero); }, "&Cofnij zerowanie"},
        StepCase{"DodajSin", [](MainWindowTest& t) { t.Click(t.form->Kl_plus); }, "&Cofnij dodanie fali prostokątnej"},
        StepCase{"DodajSzum", [](MainWindowTest& t) { t.Click(t.form->Kl_szum); }, "&Cofnij dodanie szumu"},
        StepCase{"Click", [](MainWindowTest& t) { t.ClickRamka(t.OnHarmonic(3)); }, "&Cofnij zmianę harmonicznej 3"},
        StepCase{"Key",
                 [](MainWindowTest& t) {
                   t.form->Ramka->setFocus();
                   QTest::keyClick(t.form->Ramka, Qt::Key_Right);
                   QTest::keyClick(t.form->Ramka, Qt::Key_Delete);
                 },
                 "&Cofnij usunięcie harmonicznej 1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, ResizingAndTheGeneratorAreNoSteps) {
  Click(form->Kl_plus);
  const int steps = Steps().Count();
  ASSERT_EQ(steps, 1);
  form->SB_T->setValue(80);
  Click(form->RBt);
  main->resize(main->width() + 40, main->height() + 30);
  Settle();
  EXPECT_EQ(Steps().Count(), steps);
  // A click on nothing changes nothing and is no step either.
  ClickRamka(QPoint(1, 1));
  EXPECT_EQ(Steps().Count(), steps);
  // Undo after them still puts back the document before "&Dodaj sin", at the new size.
  main->ActionCofnij->trigger();
  Settle();
  EXPECT_EQ(Steps().Index(), 0);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
}

TEST_F(MainWindowTest, DraggingAlongTheBaselineRemovesEveryHarmonicItCrossesInOneStep) {
  BuildTheSquareWave();
  const Document before = Doc();
  const int steps = Steps().Count();
  const ChartGeometry g = Geometry();
  const QPoint start = OnHarmonic(3);
  QTest::mousePress(form->Ramka, Qt::LeftButton, {}, start);
  // Coarse moves, as a fast hand makes them: columns between two moves count too.
  for (int x = start.x(); x <= g.ChartRight.value() + 5; x += 37) QTest::mouseMove(form->Ramka, QPoint(x, start.y()));
  QTest::mouseMove(form->Ramka, QPoint(g.ChartRight.value() + 5, start.y()));
  QTest::mouseRelease(form->Ramka, Qt::LeftButton, {}, QPoint(g.ChartRight.value() + 5, start.y()));
  Settle();

  EXPECT_GT(HarmonicAmplitude(Doc().Spectrum, 1), 0);
  for (int h = 3; h <= 127; ++h) EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, h), 0) << "harmonic " << h;
  EXPECT_EQ(Steps().Count(), steps + 1);
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij przeciągnięcie po widmie"));
  EXPECT_EQ(form->Ramka->Shown(), Fresh());

  main->ActionCofnij->trigger();
  Settle();
  EXPECT_EQ(Doc(), before);
}

TEST_F(MainWindowTest, ADragIsTheSameClicksOneByOne) {
  BuildTheSquareWave();
  const Document before = Doc();
  // Coarse moves up and down across many columns at a time, as a fast hand makes them, and a
  // turn back to the left.
  const std::vector<QPoint> path{OnHarmonic(2, 10),  OnHarmonic(9, 90), OnHarmonic(30, 20),
                                 OnHarmonic(31, 60), OnHarmonic(55, 5), OnHarmonic(40, 70)};
  QTest::mousePress(form->Ramka, Qt::LeftButton, {}, path.front());
  for (std::size_t n = 1; n < path.size(); ++n) {
    QMouseEvent move(QEvent::MouseMove, QPointF(path[n]), form->Ramka->mapToGlobal(QPointF(path[n])), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(form->Ramka, &move);
  }
  QTest::mouseRelease(form->Ramka, Qt::LeftButton, {}, path.back());
  Settle();
  const Document dragged = Doc();
  const QImage picture = form->Ramka->Shown().copy();
  EXPECT_EQ(Steps().Count(), 3);  // Zeruj, Dodaj sin, the drag

  // The same clicks one by one: the press, then a click in every column each move entered.
  main->ActionCofnij->trigger();
  Settle();
  ASSERT_EQ(Doc(), before);
  std::vector<QPoint> clicks{path.front()};
  for (std::size_t n = 1; n < path.size(); ++n) {
    for (const DragClick& c :
         ColumnsEntered(Geometry(), 128, path[n - 1].x(), path[n - 1].y(), path[n].x(), path[n].y())) {
      clicks.emplace_back(c.X, c.Y);
    }
  }
  EXPECT_GT(clicks.size(), 60u);
  for (const QPoint& at : clicks) ClickRamka(at);
  EXPECT_EQ(Doc(), dragged);
  EXPECT_EQ(form->Ramka->Shown(), picture);
}

// Any sequence of actions: undoing all of them gives back the first document bit for bit,
// redoing all of them the last, and each step on the way is the document it was.
TEST_F(MainWindowTest, UndoingAndRedoingAnySequenceGivesBackEveryDocumentOnTheWay) {
  std::mt19937 random(20261215);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<Document> documents{Doc()};
  for (int n = 0; n < 40; ++n) {
    const int steps = Steps().Index();
    switch (pick(6)) {
      case 0: Click(form->Kl_plus); break;
      case 1: Click(form->Kl_zero); break;
      case 2: Click(form->Kl_szum); break;
      case 3: form->SB_T->setValue(pick(101)); break;
      case 4: ClickRamka(OnHarmonic(1 + pick(127), pick(120))); break;
      default:
        form->Ramka->setFocus();
        QTest::keyClick(form->Ramka, Qt::Key_Right);
        QTest::keyClick(form->Ramka, pick(2) == 0 ? Qt::Key_Up : Qt::Key_Delete);
        Settle();
    }
    if (Steps().Index() > steps) documents.push_back(Doc());
  }
  ASSERT_EQ(Steps().Count(), static_cast<int>(documents.size()) - 1);
  for (int i = static_cast<int>(documents.size()) - 2; i >= 0; --i) {
    main->ActionCofnij->trigger();
    Settle();
    ASSERT_EQ(Doc(), documents[i]) << "after undoing to step " << i;
  }
  EXPECT_FALSE(main->ActionCofnij->isEnabled());
  for (std::size_t i = 1; i < documents.size(); ++i) {
    main->ActionPonow->trigger();
    Settle();
    ASSERT_EQ(Doc(), documents[i]) << "after redoing step " << i;
  }
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, TheShortcutsReachTheirActions) {
  Click(form->Kl_plus);
  const Document added = Doc();
  QTest::keySequence(main->windowHandle(), QKeySequence::Undo);
  Settle();
  EXPECT_NE(Doc(), added);
  QTest::keySequence(main->windowHandle(), QKeySequence::Redo);
  Settle();
  EXPECT_EQ(Doc(), added);
  QTest::keySequence(main->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_2));
  Settle();
  EXPECT_EQ(form->View(), ChartView::Phase);
  EXPECT_TRUE(main->ActionFaza->isChecked());
  QTest::keySequence(main->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_3));
  Settle();
  EXPECT_EQ(form->View(), ChartView::Decibel);
  QTest::keySequence(main->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_1));
  Settle();
  EXPECT_EQ(form->View(), ChartView::Amplitude);
  // The buttons' accelerators still reach the buttons.
  const int steps = Steps().Count();
  QTest::keyClick(main->windowHandle(), Qt::Key_Z, Qt::AltModifier);
  QTest::qWait(150);
  EXPECT_TRUE(Doc().Zeroed);
  EXPECT_EQ(Steps().Count(), steps + 1);
  // The lesson has changed: closing asks first, and the changes are thrown away.
  QTimer::singleShot(50, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == QStringLiteral("Odrzuć")) button->click();
    }
  });
  QTest::keySequence(main->windowHandle(), main->ActionZakoncz->shortcut());
  Settle();
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ExportsWriteTheirFilesAndChangeNothing) {
  BuildTheSquareWave();
  const Document document = Doc();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const auto& [what, name] :
       {std::pair{MainWindow::Export::Png, "box.png"}, std::pair{MainWindow::Export::Svg, "box.svg"},
        std::pair{MainWindow::Export::Csv, "data.csv"}, std::pair{MainWindow::Export::Wav, "tone.wav"}}) {
    EXPECT_TRUE(main->ExportTo(what, folder.filePath(QString::fromLatin1(name)))) << name;
    EXPECT_GT(QFileInfo(folder.filePath(QString::fromLatin1(name))).size(), 0) << name;
  }
  // The picture written is the picture shown.
  QImage png(folder.filePath(QStringLiteral("box.png")));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), form->Ramka->Shown().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Doc(), document);
  EXPECT_TRUE(errors.empty());

  // A path that is a folder: one message naming it, nothing written, nothing changed.
  const QString taken = folder.filePath(QStringLiteral("taken.csv"));
  ASSERT_TRUE(QDir().mkdir(taken));
  EXPECT_FALSE(main->ExportTo(MainWindow::Export::Csv, taken));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains(taken)) << errors[0].toStdString();
  EXPECT_TRUE(QFileInfo(taken).isDir());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
  EXPECT_EQ(Doc(), document);
}

TEST_F(MainWindowTest, CopyPutsThePictureOnTheClipboard) {
  Click(form->Kl_plus);
  const QImage copied = form->Ramka->Shown().copy();
  main->ActionKopiuj->trigger();
  // What was copied stays, whatever the window draws and however it is resized afterwards.
  Click(form->Kl_szum);
  main->resize(main->width() - 50, main->height() - 40);
  Settle();
  const QImage pasted = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pasted.size(), copied.size());
  EXPECT_EQ(pasted, copied);
  EXPECT_EQ(main->ActionKopiuj->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST_F(MainWindowTest, APlainClickIsTheLessonsClick) {
  BuildTheSquareWave();
  // The same click carried out by the lesson's handler alone, on a copy of the window's state.
  const QPoint at = OnHarmonic(5, 40);
  ClickRamka(at);
  const Document clicked = Doc();
  main->ActionCofnij->trigger();
  Settle();
  form->PunktU(at.x(), at.y());
  Settle();
  EXPECT_EQ(Doc(), clicked);
}

TEST_F(MainWindowTest, ViewsRedrawTheChartAndTheAmplitudeViewComesBackUnchanged) {
  BuildTheSquareWave();
  const QImage amplitude = form->Ramka->Shown();
  const Document document = Doc();
  main->ActionFaza->trigger();
  Settle();
  EXPECT_EQ(form->View(), ChartView::Phase);
  EXPECT_NE(form->Ramka->Shown(), amplitude);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  main->ActionDecybele->trigger();
  Settle();
  EXPECT_EQ(form->View(), ChartView::Decibel);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  main->ActionAmplituda->trigger();
  Settle();
  EXPECT_EQ(form->Ramka->Shown(), amplitude);
  // A view is no step and changes nothing.
  EXPECT_EQ(Doc(), document);
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij dodanie fali prostokątnej"));
}

TEST_F(MainWindowTest, AClickInThePhaseViewSetsThePhaseAndKeepsTheAmplitude) {
  BuildTheFundamental();
  main->ActionFaza->trigger();
  Settle();
  const double amplitude = HarmonicAmplitude(Doc().Spectrum, 1);
  // The middle line stands for 0 degrees: a click there puts the sine's peak on sample 1.
  const ChartGeometry g = Geometry();
  const int middle = (g.ChartTop.value() + g.ChartBase.value()) / 2;
  const Document before = Doc();
  ClickRamka(QPoint(OnHarmonic(1).x(), middle));
  EXPECT_NEAR(HarmonicAmplitude(Doc().Spectrum, 1), amplitude, amplitude * 1e-12);
  // Nothing else of the spectrum moves.
  for (int i = 1; i <= 512; ++i) {
    if (i != 3 && i != 4) {
      EXPECT_EQ(Doc().Spectrum[i], before.Spectrum[i]) << "element " << i;
    }
  }
  EXPECT_NEAR(HarmonicPhase(Doc().Spectrum, 1), 0.0, 2 * std::numbers::pi / 180);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, HoveringABarReadsOutItsHarmonicInSignalUnitsAndOutlinesItOverThePicture) {
  BuildTheFundamental();
  const QImage picture = form->Ramka->Shown();
  QTest::mouseMove(form->Ramka, OnHarmonic(1, 5));
  Settle();
  // sin(2 pi i / 256) at samples i = 1..256 is cos(2 pi j / 256 - 90 + 1.40625 degrees), j = i - 1.
  EXPECT_EQ(Status(), QStringLiteral("Harmoniczna 1 · okres 256,00 próbki · amplituda 1,0000 · faza -88,6°"));
  EXPECT_EQ(form->Ramka->Outline(), ColumnRect(HarmonicColumn(Box(), 1)));
  EXPECT_FALSE(form->Ramka->Outline().isEmpty());
  EXPECT_NE(form->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
  EXPECT_EQ(form->Ramka->Shown(), picture);  // the outline is never drawn into the picture

  // A harmonic the chart shows as nothing reads 0.
  QTest::mouseMove(form->Ramka, OnHarmonic(2, 5));
  Settle();
  EXPECT_EQ(Status(), QStringLiteral("Harmoniczna 2 · okres 128,00 próbki · amplituda 0,0000 · faza —"));

  // Over the middle band: the sample under the pointer and the signal's value there.
  const PixelRect middle = LayOutBands(form->Ramka->width(), form->Ramka->height()).MiddleBand();
  QTest::mouseMove(form->Ramka, QPoint(middle.Left.value() + 1, middle.Top.value() + 20));
  Settle();
  EXPECT_TRUE(Status().startsWith(QStringLiteral("Sygnał: próbka "))) << Status().toStdString();
  EXPECT_TRUE(form->Ramka->Outline().isEmpty());

  // Leaving shows the picture exactly as it was.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form->Ramka, &leave);
  Settle();
  EXPECT_TRUE(form->Ramka->Outline().isEmpty());
  EXPECT_EQ(form->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(Status().isEmpty());
}

// On noise, every harmonic's readout against the direct sum of the definition over the signal
// as the middle band shows it.
TEST_F(MainWindowTest, TheReadoutsAgreeWithTheDirectSum) {
  Click(form->Kl_szum);
  const QLocale c = QLocale::c();
  for (int h = 1; h <= 127; h += 9) {
    double re = 0, im = 0;
    for (int j = 0; j < 256; ++j) {
      re += Doc().Signal[j + 1] * std::cos(2 * std::numbers::pi * h * j / 256);
      im -= Doc().Signal[j + 1] * std::sin(2 * std::numbers::pi * h * j / 256);
    }
    const double amplitude = std::hypot(re, im) / 128;
    const double degrees = std::atan2(im, re) * 180 / std::numbers::pi;
    const QString text = ReadoutText(HarmonicReadout(Doc(), h), c);
    const QStringList parts = text.split(QStringLiteral(" · "));
    ASSERT_EQ(parts.size(), 4) << text.toStdString();
    EXPECT_NEAR(parts[2].section(' ', 1).toDouble(), amplitude, 0.5e-4) << text.toStdString();
    const double shown = parts[3].section(' ', 1).chopped(1).toDouble();
    EXPECT_NEAR(std::remainder(shown - degrees, 360.0), 0, 0.05 + 1e-9) << text.toStdString();
    EXPECT_EQ(parts[1], QStringLiteral("okres %1 próbki").arg(c.toString(256.0 / h, 'f', 2)));
  }
}

TEST_F(MainWindowTest, TheScrollBarReadsOutThePeriodItSets) {
  form->SB_T->setValue(50);
  form->SB_T->setValue(100);
  Settle();
  EXPECT_EQ(Status(), QStringLiteral("Okres generatora: 256,00 próbki"));
  form->SB_T->setValue(0);
  Settle();
  EXPECT_EQ(Status(), QStringLiteral("Okres generatora: 4,00 próbki"));
}

TEST_F(MainWindowTest, TheChartsKeysChooseAHarmonicAndChangeItOneStepAtATime) {
  BuildTheSquareWave();
  form->Kl_szum->setFocus();
  QTest::keyClick(main.get(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Ramka);

  QTest::keyClick(form->Ramka, Qt::Key_Right);
  EXPECT_EQ(form->Selected(), 1);
  QTest::keyClick(form->Ramka, Qt::Key_End);
  EXPECT_EQ(form->Selected(), 127);
  QTest::keyClick(form->Ramka, Qt::Key_Home);
  QTest::keyClick(form->Ramka, Qt::Key_Right);
  QTest::keyClick(form->Ramka, Qt::Key_Right);
  ASSERT_EQ(form->Selected(), 3);
  EXPECT_EQ(form->Ramka->Outline(), ColumnRect(HarmonicColumn(Box(), 3)));
  EXPECT_TRUE(Status().startsWith(QStringLiteral("Harmoniczna 3 ")));
  EXPECT_EQ(form->Ramka->accessibleDescription(), Status());

  // Up: 1 dB more, the phase kept.
  const double amplitude = HarmonicAmplitude(Doc().Spectrum, 3);
  const double phase = HarmonicPhase(Doc().Spectrum, 3);
  QTest::keyClick(form->Ramka, Qt::Key_Up);
  Settle();
  EXPECT_NEAR(HarmonicAmplitude(Doc().Spectrum, 3) / amplitude, std::pow(10.0, 1.0 / 20), 1e-12);
  EXPECT_NEAR(HarmonicPhase(Doc().Spectrum, 3), phase, 1e-12);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());

  // In the phase view: 5 degrees more, the amplitude kept.
  main->ActionFaza->trigger();
  Settle();
  const double louder = HarmonicAmplitude(Doc().Spectrum, 3);
  QTest::keyClick(form->Ramka, Qt::Key_Down);
  Settle();
  EXPECT_NEAR(HarmonicPhase(Doc().Spectrum, 3), phase - 5 * std::numbers::pi / 180, 1e-12);
  EXPECT_NEAR(HarmonicAmplitude(Doc().Spectrum, 3), louder, louder * 1e-12);

  // Delete removes it. A removed harmonic has no phase to step; in the amplitude view Up brings
  // it back at -60 dB of the peak.
  QTest::keyClick(form->Ramka, Qt::Key_Delete);
  Settle();
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), 0);
  QTest::keyClick(form->Ramka, Qt::Key_Up);
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), 0);
  main->ActionAmplituda->trigger();
  QTest::keyClick(form->Ramka, Qt::Key_Up);
  Settle();
  EXPECT_NEAR(HarmonicAmplitude(Doc().Spectrum, 3), HarmonicAmplitude(Doc().Spectrum, 1) * 1e-3,
              HarmonicAmplitude(Doc().Spectrum, 1) * 1e-12);

  // Four edits by key after the two of the square wave: four steps, taken back one at a time.
  EXPECT_EQ(Steps().Count(), 2 + 4);
  for (int n = 0; n < 4; ++n) main->ActionCofnij->trigger();
  Settle();
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), amplitude);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, TheChartIsNamedForScreenReaders) {
  EXPECT_FALSE(form->Ramka->accessibleName().isEmpty());
  EXPECT_FALSE(form->SB_T->accessibleName().isEmpty());
  form->SB_T->setValue(100);
  Settle();
  QAccessibleInterface* scrollBar = QAccessible::queryAccessibleInterface(form->SB_T);
  ASSERT_NE(scrollBar, nullptr);
  EXPECT_EQ(scrollBar->text(QAccessible::Value), QStringLiteral("256,00 próbki"));
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(form->Ramka);
  ASSERT_NE(chart, nullptr);
  form->Ramka->setFocus();
  QTest::keyClick(form->Ramka, Qt::Key_Home);
  EXPECT_TRUE(chart->text(QAccessible::Value).startsWith(QStringLiteral("Harmoniczna 1 ")));
  EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Widmo sygnału: ") + chart->text(QAccessible::Value));
}

// The Fourier series term by term, as a teacher builds it: an empty spectrum, a harmonic typed
// into the table, the square wave's series; each one step, the table showing what is there.
TEST_F(MainWindowTest, TheHarmonicTableBuildsTheSpectrumTermByTerm) {
  main->ActionHarmoniczne->trigger();
  Settle();
  HarmonicTable& table = main->HarmonicsTable();
  ASSERT_TRUE(table.isVisible());
  const int steps = Steps().Count();
  Click(table.Clear);
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 1), 0);

  // Typed as a Polish desktop writes it, into harmonic 3's amplitude (rows sorted by harmonic).
  QTableWidget* cells = table.Table;
  ASSERT_EQ(cells->item(2, HarmonicTable::kHarmonic)->text(), QStringLiteral("3"));
  cells->setFocus();
  cells->setCurrentCell(2, HarmonicTable::kAmplitude);
  QTest::keyClick(cells, Qt::Key_F2);  // the cell's editor, as a double click opens it
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, cells);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("0,5"));
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_NEAR(HarmonicReadout(Doc(), 3).Amplitude, 0.5, 1e-15);
  EXPECT_EQ(cells->item(2, HarmonicTable::kAmplitude)->text(), QStringLiteral("0,500000"));
  EXPECT_EQ(Steps().Count(), steps + 2);
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij ustawienie harmonicznej 3"));

  // The square wave's first five terms; only they are listed.
  table.Terms->setValue(5);
  table.SeriesChoice->setCurrentIndex(static_cast<int>(Series::Square));
  Click(table.Build);
  table.OnlyPresent->setChecked(true);
  QStringList listed;
  for (int row = 0; row < cells->rowCount(); ++row) {
    if (!cells->isRowHidden(row)) listed << cells->item(row, HarmonicTable::kHarmonic)->text();
  }
  EXPECT_EQ(listed, (QStringList{"1", "3", "5", "7", "9"}));
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij szereg fali prostokątnej (5)"));
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  main->ActionCofnij->trigger();
  Settle();
  EXPECT_NEAR(HarmonicReadout(Doc(), 3).Amplitude, 0.5, 1e-15);
  EXPECT_TRUE(errors.empty());
}

// The table is made when it is first asked for, after edits it never saw: it shows the
// document of that moment, and the window makes room for its whole width beside the lesson.
TEST_F(MainWindowTest, TheHarmonicTableMadeAtItsFirstShowShowsTheDocumentBesideTheLesson) {
  EXPECT_EQ(main->Harmonics, nullptr);  // none of its work before the first frame
  BuildTheSquareWave();
  ClickRamka(OnHarmonic(3, 0));  // an edit the table never saw
  const QSize lesson = form->size();
  const int width = main->width();
  main->ActionHarmoniczne->trigger();
  Settle();
  ASSERT_NE(main->Harmonics, nullptr);
  HarmonicTable& table = *main->Harmonics;
  ASSERT_TRUE(table.isVisible());
  EXPECT_EQ(form->size(), lesson);
  EXPECT_GE(main->width(), width + table.Table->minimumWidth());
  double largest = 0;
  for (const int h : {1, 2, 3, 4, 5}) {
    bool number = false;
    const double shown = QLocale().toDouble(table.Table->item(h - 1, HarmonicTable::kAmplitude)->text(), &number);
    ASSERT_TRUE(number) << h;
    EXPECT_NEAR(shown, HarmonicReadout(Doc(), h).Amplitude, 1e-6) << h;
    largest = std::max(largest, shown);
  }
  EXPECT_GT(largest, 0.1);  // the square wave's, not an empty table's zeros
  main->ActionHarmoniczne->trigger();
  Settle();
  EXPECT_EQ(main->width(), width);
  EXPECT_EQ(form->size(), lesson);
}

TEST_F(MainWindowTest, TheNewWaveformsAndTheSnappedPeriodAnswerTheirKeys) {
  // A mnemonic clicks its control after a short animation.
  const auto press = [this](Qt::Key key, auto done) {
    QTest::keyClick(main->windowHandle(), key, Qt::AltModifier);
    return QTest::qWaitFor(done, 500);
  };
  EXPECT_TRUE(press(Qt::Key_A, [this] { return form->Lesson().Generator().Sawtooth; }));
  EXPECT_TRUE(form->RBpila->isChecked());
  EXPECT_TRUE(press(Qt::Key_T, [this] { return form->Lesson().Generator().Triangle; }));
  EXPECT_FALSE(form->Lesson().Generator().Sawtooth);
  // Period 67 at the start; snapped, 64, and the status line says so.
  EXPECT_TRUE(press(Qt::Key_2, [this] { return form->Lesson().Generator().SnapPeriod; }));
  EXPECT_TRUE(form->CB_dzielnik->isChecked());
  EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Okres generatora: 64,00 próbki"));
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
}

// Axes over the picture, never in it: the kept picture stays what the lesson draws, the screen
// shows the marks, and switching them off shows the picture as it was.
TEST_F(MainWindowTest, TheAxesAreDrawnOverThePictureNeverIntoIt) {
  BuildTheSquareWave();
  const auto screen = [this] { return form->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const QImage plain = screen();
  main->ActionOsie->trigger();
  Settle();
  EXPECT_FALSE(form->Ramka->Overlay().Ticks.empty());
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  EXPECT_NE(screen(), plain);
  // An edit: the signal before it is drawn faintly, over the picture only.
  ClickRamka(OnHarmonic(3));
  EXPECT_EQ(form->Ramka->Overlay().Ghost.size(), 256u);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  main->ActionCofnij->trigger();  // back to the square wave: the faint curve is the one before it
  Settle();
  main->ActionOsie->trigger();
  Settle();
  EXPECT_TRUE(form->Ramka->Overlay().Ticks.empty());
  EXPECT_EQ(screen(), plain);
  EXPECT_TRUE(errors.empty());
}

// The challenge from the menu: the target in gray, the score line, and the user's own lesson
// back bit for bit on leaving.
TEST_F(MainWindowTest, TheChallengeScoresTheSignalAndLeavingGivesBackTheLesson) {
  BuildTheSquareWave();
  const Document mine = Doc();
  main->MenuLekcje->menuAction()->trigger();
  main->ActionWyzwanie->trigger();
  Settle();
  ASSERT_TRUE(form->Lesson().InChallenge());
  EXPECT_TRUE(main->ActionWyzwanie->isChecked());
  EXPECT_FALSE(main->ActionNastepny->isEnabled());
  EXPECT_TRUE(main->ChallengeScore->isVisible());
  EXPECT_TRUE(main->ChallengeScore->text().startsWith(QStringLiteral("Poziom 1 (fala prostokątna): błąd ")))
      << main->ChallengeScore->text().toStdString();
  EXPECT_EQ(form->Ramka->Overlay().Target.size(), 256u);
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  // Edits keep the scale in a challenge, and the menu says so.
  EXPECT_FALSE(main->ActionNormalizuj->isChecked());
  EXPECT_FALSE(main->ActionNormalizuj->isEnabled());
  EXPECT_TRUE(main->ChallengeDock->isVisible());
  // An edit changes the score line.
  const QString before = main->ChallengeScore->text();
  ClickRamka(OnHarmonic(2));
  EXPECT_NE(main->ChallengeScore->text(), before);
  // The score leaves the status bar's room to the readout, which is read whole.
  QTest::mouseMove(form->Ramka, OnHarmonic(63, 5));
  ASSERT_TRUE(Status().startsWith(QStringLiteral("Harmoniczna 63"))) << Status().toStdString();
  int taken = 0;
  for (const QWidget* child : main->statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) taken += child->width();
  }
  EXPECT_GE(main->statusBar()->width() - taken, main->statusBar()->fontMetrics().horizontalAdvance(Status()));

  main->ActionWyzwanie->trigger();
  Settle();
  EXPECT_FALSE(form->Lesson().InChallenge());
  EXPECT_FALSE(main->ChallengeScore->isVisible());
  EXPECT_FALSE(main->ChallengeDock->isVisible());
  EXPECT_TRUE(main->ActionNormalizuj->isChecked());
  EXPECT_TRUE(main->ActionNormalizuj->isEnabled());
  EXPECT_EQ(Doc(), mine);
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij dodanie fali prostokątnej"));
  EXPECT_EQ(form->Ramka->Shown(), Fresh());
  EXPECT_TRUE(errors.empty());
}

// The panels beside the lesson take their room, never the lesson's: a score far off the target
// reads in a few digits and leaves the panel's width alone (it used to widen the panel, and the
// lesson shrank under a drag), and no size of the window puts the lesson out of its sight.
TEST_F(MainWindowTest, PanelsBesideTheLessonNeverSqueezeItOutOfSight) {
  BuildTheSquareWave();
  main->ActionWyzwanie->trigger();
  Settle();
  ASSERT_TRUE(main->ChallengeDock->isVisible());
  const int panel = main->ChallengeDock->width();
  const int lesson = form->width();
  RunGuarded([&] { form->Lesson().SetHarmonicExactly(7, 1e150, 0); });
  Settle();
  const QString score = main->ChallengeScore->text();
  EXPECT_TRUE(score.contains(QStringLiteral("e+"), Qt::CaseInsensitive)) << score.toStdString();
  EXPECT_FALSE(score.contains(QRegularExpression(QStringLiteral("\\d{7}")))) << score.toStdString();
  EXPECT_EQ(main->ChallengeDock->width(), panel);
  EXPECT_EQ(form->width(), lesson);

  for (const QSize size : {QSize(1, 1), QSize(300, 200), QSize(500, 150)}) {
    main->resize(size);
    Settle();
    const QRect shown(form->mapTo(main.get(), QPoint(0, 0)), form->size());
    EXPECT_TRUE(main->rect().contains(shown)) << size.width() << " x " << size.height();
    EXPECT_GE(form->width(), form->LeastSize().width());
    EXPECT_GE(form->height(), form->LeastSize().height());
    EXPECT_TRUE(main->ChallengeDock->isVisible());
    EXPECT_EQ(form->State().Mode, ModeIdle) << size.width() << " x " << size.height();
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fourier
