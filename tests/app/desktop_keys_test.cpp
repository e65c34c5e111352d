// The main window at home on a desktop: its keys (Ctrl+P prints, F5 and Space on the chart
// play, no shortcut takes a button's Alt key), the hover outline that leaves its bar in view,
// the keyboard focus that shows on the chart and the scroll bar, export names that say what
// they hold, and the window opened wholly on small screens at any display scale.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <set>

#include "app/error_box.hpp"
#include "app/export_files.hpp"
#include "app/main_window.hpp"
#include "app/readout_text.hpp"
#include "app/screen_fit.hpp"
#include "plot/band_layout.hpp"
#include "session/pointing.hpp"

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

class DesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Settle();
    form = main->Form;
  }
  void TearDown() override {
    main.reset();
    SetErrorPresenter(nullptr);
  }
  // Every action of the menus, submenus included.
  QList<QAction*> Actions() const {
    QList<QAction*> all;
    QList<QMenu*> menus;
    for (QAction* top : main->menuBar()->actions()) menus << top->menu();
    while (!menus.isEmpty()) {
      QMenu* menu = menus.takeFirst();
      for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) menus << action->menu();
        all << action;
      }
    }
    return all;
  }
  std::unique_ptr<MainWindow> main;
  TF_FFT* form = nullptr;
  std::vector<QString> errors;
};

TEST_F(DesktopTest, CtrlPPrintsF5PlaysAndNoShortcutIsTakenTwiceOrFromAButton) {
  EXPECT_EQ(main->ActionDrukuj->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(main->ActionOdtwarzaj->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(main->ActionPelnyEkran->shortcut(), QKeySequence(Qt::Key_F11));
  EXPECT_EQ(main->ActionPodrecznik->shortcut(), QKeySequence(Qt::Key_F1));
  std::set<QString> seen;
  for (QAction* action : Actions()) {
    for (const QKeySequence& key : action->shortcuts()) {
      const QString text = key.toString(QKeySequence::PortableText);
      EXPECT_TRUE(seen.insert(text).second) << text.toStdString() << " twice";
      for (const char* button : {"Alt+D", "Alt+Z", "Alt+S", "Alt+A", "Alt+T", "Alt+2", "Space"}) {
        EXPECT_NE(text, QString::fromLatin1(button)) << action->text().toStdString();
      }
    }
  }
  // The menus' own mnemonics keep clear of the buttons' letters.
  for (QAction* top : main->menuBar()->actions()) {
    const QString title = top->text();
    const int amp = title.indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << title.toStdString();
    EXPECT_FALSE(QStringLiteral("dzsat2").contains(title.at(amp + 1).toLower())) << title.toStdString();
  }
}

TEST_F(DesktopTest, SpaceOnTheChartAsksForTheToneAndKeepsItsMeaningElsewhere) {
  QSignalSpy play(form->Ramka, &PaintBox::playKey);
  form->Ramka->setFocus();
  Settle();
  QTest::keyClick(form->Ramka, Qt::Key_Space);
  EXPECT_EQ(play.count(), 1);
  // On a button Space still presses it: "&Dodaj szum" adds a step.
  const int steps = form->Lesson().Steps().Count();
  form->Kl_szum->setFocus();
  QTest::keyClick(form->Kl_szum, Qt::Key_Space);
  Settle();
  EXPECT_EQ(form->Lesson().Steps().Count(), steps + 1);
  EXPECT_EQ(play.count(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DesktopTest, TheHoverOutlineLeavesItsBarInView) {
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form->RBp, Qt::LeftButton);
  form->SB_T->setValue(100);
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  Settle();
  const BoxSize box{form->Ramka->width(), form->Ramka->height()};
  const QRect column = ColumnRect(HarmonicColumn(box, 1));
  QTest::mouseMove(form->Ramka, column.center());
  Settle();
  ASSERT_EQ(form->Ramka->Outline(), column);
  // Every pixel of the column (the bar, its top, the baseline) shows the picture as drawn; the
  // outline stands around it.
  const QImage screen = form->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = form->Ramka->Shown().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.size(), picture.size());
  for (int y = column.top(); y <= column.bottom(); ++y) {
    for (int x = column.left(); x <= column.right(); ++x)
      ASSERT_EQ(screen.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  }
  int outlined = 0;
  for (int y = column.top() - 2; y <= column.bottom() + 2; ++y) {
    for (int x : {column.left() - 2, column.left() - 1, column.right() + 1, column.right() + 2}) {
      outlined += screen.pixel(x, y) != picture.pixel(x, y);
    }
  }
  EXPECT_GT(outlined, column.height() / 2);
}

TEST_F(DesktopTest, TheChartAndTheScrollBarShowTheKeyboardFocus) {
  const auto look = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  form->Kl_plus->setFocus();
  Settle();
  const QImage chartUnfocused = look(form->Ramka);
  const QImage barUnfocused = look(form->SB_T);
  form->Ramka->setFocus();
  Settle();
  const QImage chartFocused = look(form->Ramka);
  EXPECT_NE(chartFocused, chartUnfocused);
  // At the edge only: the picture inside stays as drawn.
  EXPECT_NE(chartFocused.pixel(0, chartFocused.height() / 2), chartUnfocused.pixel(0, chartFocused.height() / 2));
  EXPECT_EQ(chartFocused.copy(4, 4, chartFocused.width() - 8, chartFocused.height() - 8),
            chartUnfocused.copy(4, 4, chartFocused.width() - 8, chartFocused.height() - 8));
  form->SB_T->setFocus();
  Settle();
  EXPECT_NE(look(form->SB_T), barUnfocused);
  EXPECT_EQ(look(form->Ramka), chartUnfocused);
}

struct NameCase {
  const char* name;
  GeneratorControls controls;
  const char* suffix;
  const char* file;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ExportNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportNameTest, TheNameSaysWhatTheFileHolds) {
  EXPECT_EQ(SuggestedExportName(GetParam().controls, QString::fromLatin1(GetParam().suffix)),
            QString::fromLatin1(GetParam().file));
}

// Position 100 is period 256, 50 is 67, 0 is 4; snapped, 50 becomes 64.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportNameTest,
    testing::Values(
        NameCase{"SquarePng", {100, false, true, false}, "png", "fourier-square-256.png"},
        NameCase{"SineCsv", {50, true, false, false}, "csv", "fourier-sine-67.csv"},
        NameCase{"ImpulsesWav", {0, false, false, true}, "wav", "fourier-impulses-4.wav"},
        NameCase{"SawtoothSvg", {100, false, false, false, true}, "svg", "fourier-sawtooth-256.svg"},
        NameCase{"SnappedTriangle", {50, false, false, false, false, true, true}, "png", "fourier-triangle-64.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's own area and place for a wanted size on a screen's available area.
struct FitCase {
  const char* name;
  QSize wanted, minimum;
  QPoint preferred;
  QRect available;
  QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FittedGeometryTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedGeometryTest, TheWindowAndItsFrameStandOnTheArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FittedGeometry(c.wanted, c.minimum, c.preferred, QMargins(8, 40, 8, 8), c.available), c.fitted);
}

// 634 x 540 is the lesson's client area with a menu bar and a status bar of 22 each.
INSTANTIATE_TEST_SUITE_P(
    Screens, FittedGeometryTest,
    testing::Values(
        // Room enough: as wanted, where wanted (the frame's corner at 38, 126).
        FitCase{"FullHd", {634, 540}, {337, 365}, {38, 126}, {0, 0, 1920, 1080}, {46, 166, 634, 540}},
        // 1920 x 1080 at 200 %: 960 x 540 logical, less the frame's 48: shorter, at the top.
        FitCase{"FullHdAt200", {634, 540}, {337, 365}, {38, 126}, {0, 0, 960, 540}, {46, 40, 634, 492}},
        // A panel at the top: the area starts below it.
        FitCase{"BelowAPanel", {634, 540}, {337, 365}, {38, 126}, {0, 32, 960, 508}, {46, 72, 634, 460}},
        // Too narrow as well: as wide as the area allows, from its left edge.
        FitCase{"Narrow", {634, 540}, {337, 365}, {38, 126}, {0, 0, 500, 700}, {8, 152, 484, 540}},
        // Smaller than the controls need: their least size, from the area's top left corner.
        FitCase{"BelowTheLeast", {634, 540}, {337, 365}, {38, 126}, {0, 0, 320, 300}, {8, 40, 337, 365}},
        // A second screen to the right: the place moves onto it.
        FitCase{"SecondScreen", {634, 540}, {337, 365}, {1900, 126}, {1920, 0, 1280, 720}, {1928, 166, 634, 540}}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's window on a small screen at a display scale: the probe opens it as the program
// does, on Qt's offscreen platform with a screen of the row's pixels and QT_SCALE_FACTOR.
struct ScaleCase {
  const char* name;
  int width, height;  // the screen's pixels
  double scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScreenScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScreenScaleTest, TheWholeWindowOpensOnTheScreen) {
  const ScaleCase& c = GetParam();
  QTemporaryFile config;
  ASSERT_TRUE(config.open());
  config.write(QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(c.width)
                   .arg(c.height)
                   .toUtf8());
  config.flush();
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(c.scale));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(FOURIER_SCREEN_FIT_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(60000));
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  std::map<QString, QRect> places;
  for (const QString& line :
       QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList f = line.split(QLatin1Char(' '));
    places[f[0]] = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
  }
  const QRect available = places[QStringLiteral("available")];
  // The screen as the scale makes it, in logical pixels.
  EXPECT_EQ(available.size(),
            QSize(static_cast<int>(std::lround(c.width / c.scale)), static_cast<int>(std::lround(c.height / c.scale))));
  for (const char* part : {"frame", "chart", "panel", "status"}) {
    const QRect r = places[QString::fromLatin1(part)];
    EXPECT_FALSE(r.isEmpty()) << part;
    EXPECT_TRUE(available.contains(r)) << part << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                       << r.height() << " on " << available.width() << "x" << available.height();
  }
  // The panel of controls whole: none of it cut.
  EXPECT_GE(places[QStringLiteral("panel")].height(), 305);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenScaleTest,
                         testing::Values(ScaleCase{"Xga1024At100", 1024, 768, 1.0},
                                         ScaleCase{"Hd1366At150", 1366, 768, 1.5},
                                         ScaleCase{"FullHdAt200", 1920, 1080, 2.0},
                                         ScaleCase{"Qhd2880At300", 2880, 1620, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
