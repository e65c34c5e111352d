// The window as a user meets it, offscreen at 96 dpi: its controls, its layout, and what each
// action of the user asks of the paint cycle.

#include <gtest/gtest.h>

#include <QScreen>
#include <cmath>
#include <functional>

#include "app/window_support.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

using testing_support::WindowTest;

struct ControlCase {
  const char* name;
  QRect geometry;
  QString text;
  QString hint;
  QString family;  // the first family asked for
  friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

class WindowControlTest : public WindowTest, public testing::WithParamInterface<ControlCase> {
 protected:
  QWidget* Control(const char* name) const {
    const std::map<std::string, QWidget*> controls = {
        {"Ramka", window->Ramka},     {"Panel1", window->Panel1},   {"SB_T", window->SB_T},
        {"L_sinus", window->L_sinus}, {"RBs", window->RBs},         {"RBp", window->RBp},
        {"RBt", window->RBt},         {"Kl_zero", window->Kl_zero}, {"Kl_plus", window->Kl_plus},
        {"Kl_szum", window->Kl_szum}, {"Label1", window->Label1}};
    return controls.at(name);
  }
};

TEST_P(WindowControlTest, StandsWhereTheLayoutPutsIt) {
  const ControlCase& c = GetParam();
  QWidget* control = Control(c.name);
  EXPECT_EQ(control->geometry(), c.geometry);
  EXPECT_EQ(control->toolTip(), c.hint);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    EXPECT_EQ(button->text(), c.text);
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    EXPECT_EQ(label->text(), c.text);
  }
  EXPECT_EQ(control->font().families().value(0), c.family);
  EXPECT_EQ(control->font().pixelSize(), 13);
}

const QString kWindowFont = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");

INSTANTIATE_TEST_SUITE_P(
    AtStart, WindowControlTest,
    testing::Values(
        // After the first layout of the 634 x 496 client area.
        ControlCase{"Ramka", {6, 8, 513, 480}, "", "", kWindowFont},
        ControlCase{"Panel1", {525, 8, 105, 305}, "", "", kWindowFont},
        ControlCase{"SB_T", {10, 10, 15, 159}, "", "Ustawia okres sinusoidy", kWindowFont},
        ControlCase{"L_sinus", {30, 13, 23, 16}, "<- T", "", kArial},
        ControlCase{"RBs", {32, 40, 65, 17}, "Sinus", "Sinusoida", kWindowFont},
        ControlCase{"RBp", {32, 56, 65, 17}, "Prostok", "Fala prostokątna", kWindowFont},
        ControlCase{"RBt", {32, 72, 65, 17}, "Impulsy", "Impulsy", kWindowFont},
        ControlCase{"Kl_zero", {40, 142, 57, 27}, "&Zeruj", "Zeruje funkcje", kArial},
        ControlCase{"Kl_plus", {10, 174, 87, 27}, "&Dodaj sin", "Dodaje sinusoide do funkcji", kWindowFont},
        ControlCase{"Kl_szum", {8, 206, 89, 27}, "Dodaj &szum", "Dodaje szum do funkcji", kArial},
        ControlCase{"Label1", {8, 256, 81, 32}, "Klikaj na transformacie", "", kWindowFont}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, OpensAsTheLessonBegins) {
  EXPECT_EQ(window->windowTitle(), "Transformacja Fouriera");
  EXPECT_EQ(window->size(), QSize(634, 496));
  EXPECT_EQ(window->logicalDpiX(), 96);
  EXPECT_EQ(window->SB_T->orientation(), Qt::Vertical);
  EXPECT_EQ(std::make_tuple(window->SB_T->minimum(), window->SB_T->maximum(), window->SB_T->value()),
            std::make_tuple(0, 100, 50));
  EXPECT_EQ(window->SB_T->pageStep(), 1);
  EXPECT_TRUE(window->RBs->isChecked());
  EXPECT_FALSE(window->RBp->isChecked() || window->RBt->isChecked());
  EXPECT_TRUE(window->Label1->wordWrap());
  EXPECT_EQ(window->Panel1->frameShadow(), QFrame::Raised);
  EXPECT_TRUE(window->toolTip().isEmpty());

  // The first paint restarted: noise in the signal, its transform in the spectrum.
  EXPECT_EQ(State().Mode, ModeIdle);
  EXPECT_FALSE(State().Zeroed);
  for (int i = 1; i <= 256; ++i) ASSERT_TRUE(State().Signal[i] >= 0 && State().Signal[i] < 3);
  EXPECT_NE(State().Spectrum, State().Signal);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, ButtonsRecordTheirRequestsAndDrawAtOnce) {
  const TSampleArray noise = State().Signal;
  Click(window->Kl_plus);  // the sine of period 67
  for (int i = 1; i <= 256; ++i) ASSERT_NEAR(State().Signal[i], noise[i] + std::sin(i * 2 * M_PI / 67), 1e-14);

  Click(window->Kl_zero);
  EXPECT_TRUE(State().Zeroed);
  for (int i = 1; i <= 256; ++i) ASSERT_EQ(State().Signal[i], 1.0);
  EXPECT_EQ(State().Spectrum, State().Signal);  // no transform while zeroed

  Click(window->Kl_szum);
  EXPECT_FALSE(State().Zeroed);
  for (int i = 1; i <= 256; ++i) ASSERT_TRUE(State().Signal[i] >= 1.0 && State().Signal[i] < 4.0);
  EXPECT_EQ(State().Mode, ModeIdle);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, AcceleratorsClickTheirButtons) {
  // A mnemonic clicks its button after a short animation: wait for the request to be carried out.
  const auto press = [this](Qt::Key key) {
    const int before = window->RequestsCarriedOut();
    QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
    return QTest::qWaitFor([&] { return window->RequestsCarriedOut() == before + 1; }, 500);
  };
  ASSERT_TRUE(press(Qt::Key_Z));
  EXPECT_TRUE(State().Zeroed);
  ASSERT_TRUE(press(Qt::Key_D));
  EXPECT_FALSE(State().Zeroed);
  EXPECT_NEAR(State().Signal[1], 1.0 + std::sin(2 * M_PI / 67), 1e-14);
  const TSampleArray before = State().Signal;
  ASSERT_TRUE(press(Qt::Key_S));
  EXPECT_GT(State().Signal[1], before[1]);
  EXPECT_FALSE(press(Qt::Key_X));  // no button has it
}

TEST_F(WindowTest, WaveformChoicesReplotOnlyTheTopBand) {
  const TSampleArray signal = State().Signal;
  const TSampleArray spectrum = State().Spectrum;
  const int before = window->RequestsCarriedOut();
  Click(window->RBp);
  EXPECT_EQ(window->RequestsCarriedOut(), before + 1);
  Click(window->RBp);  // already checked: nothing
  EXPECT_EQ(window->RequestsCarriedOut(), before + 1);
  Click(window->RBt);
  EXPECT_EQ(window->RequestsCarriedOut(), before + 2);
  EXPECT_EQ(State().Signal, signal);
  EXPECT_EQ(State().Spectrum, spectrum);
}

TEST_F(WindowTest, TheScrollBarReplotsAtEveryNewPositionOnly) {
  window->SB_T->setFocus();
  int passes = window->RequestsCarriedOut();
  QTest::keyClick(window->SB_T, Qt::Key_Home);  // to 0
  Settle();
  EXPECT_EQ(window->SB_T->value(), 0);
  EXPECT_EQ(window->RequestsCarriedOut(), ++passes);
  QTest::mouseClick(window->SB_T, Qt::LeftButton, {}, QPoint(7, 4));  // the up arrow at 0
  Settle();
  EXPECT_EQ(window->SB_T->value(), 0);
  EXPECT_EQ(window->RequestsCarriedOut(), passes);
  QTest::mouseClick(window->SB_T, Qt::LeftButton, {}, QPoint(7, 154));  // the down arrow
  Settle();
  EXPECT_EQ(window->SB_T->value(), 1);
  EXPECT_EQ(window->RequestsCarriedOut(), ++passes);
  // Dragging: every position the thumb reports is a pass.
  window->SB_T->setSliderDown(true);
  for (int position = 2; position <= 5; ++position) window->SB_T->setSliderPosition(position);
  window->SB_T->setSliderDown(false);
  Settle();
  EXPECT_EQ(window->RequestsCarriedOut(), passes + 4);
}

TEST_F(WindowTest, EveryPressInRamkaIsAnEditRequestAndADoubleClickIsTwo) {
  int passes = window->RequestsCarriedOut();
  ClickRamka(5, 5);
  ClickRamka(5, 5, Qt::RightButton);
  ClickRamka(5, 5, Qt::MiddleButton);
  EXPECT_EQ(window->RequestsCarriedOut(), passes + 3);
  EXPECT_EQ(State().ClickX, 5);
  passes = window->RequestsCarriedOut();
  // Through the window system, as a real double click comes: press, release, press, release.
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, window->Ramka->mapTo(window.get(), QPoint(7, 9)));
  Settle();
  EXPECT_EQ(window->RequestsCarriedOut(), passes + 2);
  EXPECT_EQ(std::make_pair(State().ClickX.value(), State().ClickY.value()), std::make_pair(7, 9));
}

// The radio group is one stop for Tab and Shift+Tab, on the checked button, however the
// group was last used.
struct TabCase {
  const char* name;
  std::function<void(TF_FFT&)> use;  // what the user did with the radio buttons before
  bool backwards;
  RadioButton* TF_FFT::*checked;
  friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class TabOrderTest : public WindowTest, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, VisitsScrollBarCheckedRadioAndTheButtonsInOrder) {
  GetParam().use(*window);
  Settle();
  window->SB_T->setFocus();
  Settle();
  QRadioButton* checked = (*window).*GetParam().checked;
  ASSERT_TRUE(checked->isChecked());
  // The chart comes last, after the lesson's own stops.
  std::vector<QWidget*> expected{checked,         window->Kl_plus, window->Kl_zero,
                                 window->Kl_szum, window->Ramka,   window->SB_T};
  if (GetParam().backwards) {
    expected = {window->Ramka, window->Kl_szum, window->Kl_zero, window->Kl_plus, checked, window->SB_T};
  }
  std::vector<QWidget*> visited;
  for (int n = 0; n < 6; ++n) {
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab, GetParam().backwards ? Qt::ShiftModifier : Qt::NoModifier);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TabOrderTest,
                         testing::Values(TabCase{"FreshForwards", [](TF_FFT&) {}, false, &TF_FFT::RBs},
                                         TabCase{"FreshBackwards", [](TF_FFT&) {}, true, &TF_FFT::RBs},
                                         TabCase{"ClickedForwards",
                                                 [](TF_FFT& w) { QTest::mouseClick(w.RBp, Qt::LeftButton); }, false,
                                                 &TF_FFT::RBp},
                                         // The arrows move the focus and the check together.
                                         TabCase{"ArrowDownBackwards",
                                                 [](TF_FFT& w) {
                                                   w.RBs->setFocus();
                                                   QTest::keyClick(w.RBs, Qt::Key_Down);
                                                 },
                                                 true, &TF_FFT::RBp},
                                         // A press released outside the button focuses it without checking it.
                                         TabCase{"PressedNotCheckedBackwards",
                                                 [](TF_FFT& w) {
                                                   QTest::mousePress(w.RBt, Qt::LeftButton);
                                                   QTest::mouseRelease(w.RBt, Qt::LeftButton, {}, QPoint(-50, -50));
                                                 },
                                                 true, &TF_FFT::RBs}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, ResizingLaysOutAgainAndKeepsTheSignal) {
  Click(window->Kl_plus);
  const TSampleArray signal = State().Signal;
  window->resize(800, 600);
  Settle();
  EXPECT_EQ(window->Ramka->geometry(), QRect(6, 8, 800 - 105 - 16, 600 - 16));
  EXPECT_EQ(window->Panel1->geometry(), QRect(800 - 105 - 4, 8, 105, 305));
  EXPECT_EQ(State().Signal, signal);
  EXPECT_EQ(State().Mode, ModeIdle);
  EXPECT_EQ(window->Ramka->Shown().size(), QSize(679, 584) * window->Ramka->devicePixelRatioF());

  // Zeroed stays zeroed through a resize, with its untransformed spectrum.
  Click(window->Kl_zero);
  window->resize(700, 500);
  Settle();
  EXPECT_TRUE(State().Zeroed);
  EXPECT_EQ(State().Spectrum, State().Signal);
  EXPECT_TRUE(errors.empty());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A new size is drawn by one pass and shown by one paint of the box: neither the new picture
// nor the pass's showing of what it drew, both inside the window's paint, asks for another.
TEST_F(WindowTest, EachResizeIsPaintedOnce) {
  PaintCounter counter(window->Ramka);
  QSize size = window->size();
  for (const QSize step : {QSize(1, 0), QSize(0, 1), QSize(1, 1), QSize(200, 150), QSize(-300, -100)}) {
    size += step;
    const int before = counter.paints;
    window->resize(size);
    for (int n = 0; n < 5; ++n) Settle();
    EXPECT_EQ(counter.paints - before, 1) << size.width() << " x " << size.height();
    EXPECT_EQ(State().Mode, ModeIdle);
    // What the box shows is the pass's picture, the new size's.
    const QImage seen = window->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seen, window->Ramka->Shown().convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, APressBeforeTheRepaintOfANewSizeDrawsTheNewSizeFirst) {
  window->resize(800, 600);  // the relayout waits for the repaint that follows
  ASSERT_EQ(State().Mode, ModeRelayout);
  const ChartGeometry g = LayOutBands(679, 584).Chart(128);  // the new chart, bars 5 px wide
  ASSERT_EQ(window->Ramka->size(), QSize(679, 584));
  ClickRamka(BarLeftOf(g, 2).value() + 2, g.ChartBase.value());  // bar 2, on its baseline
  EXPECT_EQ(State().Spectrum[3], 0.0);                           // the press was carried out
  EXPECT_NE(State().Spectrum[5], 0.0);
  const QImage shown = window->Ramka->Shown();
  const qreal ratio = shown.devicePixelRatio();
  EXPECT_EQ(shown.pixel(0, 0) | 0xff000000, qRgb(0, 0, 0));  // the cleared box's outline
  EXPECT_EQ(shown.pixel(int(10 * ratio), int(10 * ratio)) | 0xff000000, qRgb(128, 128, 128));  // top band's frame
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, ATinyClientAreaGivesEmptyRamkaAndThePassGoesOn) {
  for (const QSize size : {QSize(121, 16), QSize(100, 10), QSize(60, 200)}) {
    window->resize(size);
    Settle();
    EXPECT_EQ(window->Ramka->width(), std::max(0, size.width() - 121)) << size.width();
    EXPECT_EQ(window->Ramka->height(), std::max(0, size.height() - 16));
    EXPECT_EQ(window->Panel1->x(), size.width() - 109);
    EXPECT_EQ(State().Mode, ModeIdle);
  }
  Click(window->Kl_plus);  // still usable, nothing fails
  EXPECT_TRUE(errors.empty());
  window->resize(634, 496);
  Settle();
  EXPECT_EQ(window->Ramka->size(), QSize(513, 480));
}

TEST_F(WindowTest, OnlyTheFirstActivationRestarts) {
  Click(window->Kl_plus);
  const TSampleArray signal = State().Signal;
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Settle();
  EXPECT_EQ(State().Signal, signal);
}

// On a desktop that does not focus a new window, the window shows its first picture, the user
// clicks, and only that click activates it: the activation arrives after the click was
// carried out. The window here is shown with its activation held back until the test lets it
// through.
struct FirstClickCase {
  const char* name;
  std::function<void(TF_FFT&)> click;
  friend void PrintTo(const FirstClickCase& c, std::ostream* os) { *os << c.name; }
};

class FirstClickTest : public testing::TestWithParam<FirstClickCase> {
 protected:
  struct HoldActivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ActivationChange; }
  };

  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    window = std::make_unique<TF_FFT>();
    window->installEventFilter(&hold);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    WindowTest::Settle();
    ASSERT_EQ(window->RequestsCarriedOut(), 1);  // the first picture, with its noise
  }
  void TearDown() override {
    window.reset();
    SetErrorPresenter(nullptr);
  }

  void LetTheActivationThrough() {
    window->removeEventFilter(&hold);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    WindowTest::Settle();
  }

  HoldActivation hold;
  std::unique_ptr<TF_FFT> window;
  std::vector<QString> errors;
};

TEST_P(FirstClickTest, TheActivationThatFollowsKeepsWhatTheClickDid) {
  GetParam().click(*window);
  WindowTest::Settle();
  ASSERT_EQ(window->RequestsCarriedOut(), 2);
  const FormState clicked = window->State();
  const QImage shown = window->Ramka->Shown().copy();

  LetTheActivationThrough();
  EXPECT_TRUE(window->isActiveWindow());
  EXPECT_EQ(static_cast<const Document&>(window->State()), static_cast<const Document&>(clicked));
  EXPECT_EQ(window->Ramka->Shown(), shown);
  EXPECT_EQ(window->RequestsCarriedOut(), 2);
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Activation, FirstClickTest,
                         testing::Values(FirstClickCase{"Zeruj",
                                                        [](TF_FFT& w) {
                                                          QTest::mouseClick(w.Kl_zero, Qt::LeftButton);
                                                          ASSERT_TRUE(w.State().Zeroed);
                                                        }},
                                         FirstClickCase{"BarOnItsBaseline",
                                                        [](TF_FFT& w) {
                                                          // Removes harmonic 1: bar 2 of the 513 x 480 chart, x 70..72,
                                                          // baseline 445.
                                                          QTest::mouseClick(w.Ramka, Qt::LeftButton, {},
                                                                            QPoint(71, 445));
                                                          ASSERT_EQ(w.State().Spectrum[3], 0.0);
                                                        }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, AnUncoveredWindowShowsItsPictureAgain) {
  const QImage drawn = window->Ramka->Shown().copy();
  const int passes = window->RequestsCarriedOut();
  window->repaint();  // a repaint with nothing pending
  Settle();
  EXPECT_EQ(window->RequestsCarriedOut(), passes);
  EXPECT_EQ(window->Ramka->Shown(), drawn);
  // What the user sees is the kept picture, plots included.
  const QImage seen = window->Ramka->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(seen.pixel(0, 0) | 0xff000000, qRgb(0, 0, 0));          // the black outline of the cleared box
  EXPECT_EQ(seen.pixel(10, 10) | 0xff000000, qRgb(128, 128, 128));  // the top band's gray frame
}

}  // namespace
}  // namespace fourier
