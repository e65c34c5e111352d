// The window in another language and back: every control's text, the menus, the readouts and
// the plots' own words, on the real window (offscreen).

#include "app/language.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/error_box.hpp"
#include "app/main_window.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/plot_texts.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "plot/band_layout.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// Every text a user reads in the lesson's window and the menus, in a fixed order (the title
// without the place of its mark for unsaved changes).
QStringList TextsOf(const MainWindow& main) {
  const TF_FFT& f = *main.Form;
  QStringList texts{
      QString(main.windowTitle()).remove(QStringLiteral("[*]")), f.RBs->text(),        f.RBp->text(),        f.RBt->text(),        f.Kl_zero->text(),
      f.Kl_plus->text(),  f.Kl_szum->text(),    f.Label1->text(),     f.SB_T->toolTip(),    f.RBs->toolTip(),
      f.RBp->toolTip(),   f.Kl_zero->toolTip(), f.Kl_plus->toolTip(), f.Kl_szum->toolTip(), f.Ramka->accessibleName()};
  for (QAction* menu : main.menuBar()->actions()) texts << menu->text();
  for (QAction* action : {main.ActionZakoncz, main.ActionCofnij, main.ActionPonow, main.ActionAmplituda,
                          main.ActionFaza, main.ActionDecybele, main.ActionOProgramie}) {
    texts << action->text();
  }
  return texts;
}

// The texts a redraw of the box draws.
std::vector<std::string> PlotWords(const MainWindow& main) {
  RecordingCanvas canvas;
  Document document;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = i % 7;
  document.Spectrum = document.Signal;
  RedrawDocument(document, canvas, 513, 480, GeneratorControls{}, main.Form->View());
  std::vector<std::string> words;
  for (const auto& call : canvas.Calls()) {
    if (call.text.find('[') != std::string::npos) words.push_back(call.text);
  }
  return words;
}

class LanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorPresenter([](const QString&, const QString&) {});
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    Settle();
  }
  void TearDown() override {
    SetLanguage(QStringLiteral("pl"));
    main.reset();
    SetErrorPresenter(nullptr);
  }
  std::unique_ptr<MainWindow> main;
};

TEST_F(LanguageTest, EnglishReadsNaturallyAndPolishComesBackAsWritten) {
  ASSERT_EQ(CurrentLanguage(), QStringLiteral("pl"));
  const QImage polishPicture = main->Form->Ramka->Shown().copy();
  // A step made in Polish is named in English once English is chosen.
  main->Form->Kl_zero->click();
  Settle();
  ASSERT_EQ(main->ActionCofnij->text(), QStringLiteral("&Cofnij zerowanie"));
  const QStringList polish = TextsOf(*main);
  EXPECT_EQ(polish.mid(0, 8), (QStringList{"Transformacja Fouriera", "Sinus", "Prostok", "Impulsy", "&Zeruj",
                                           "&Dodaj sin", "Dodaj &szum", "Klikaj na transformacie"}));

  // Chosen from the menu, as a user would.
  QAction* english = nullptr;
  for (QAction* action : main->MenuJezyk->actions()) {
    if (action->data().toString() == QLatin1String("en")) english = action;
  }
  ASSERT_NE(english, nullptr);
  const QImage beforeSwitch = main->Form->Ramka->Shown().copy();
  english->trigger();
  Settle();
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
  EXPECT_TRUE(english->isChecked());
  const QStringList texts = TextsOf(*main);
  EXPECT_EQ(texts.mid(0, 8), (QStringList{"Fourier transform", "Sine", "Square", "Impulses", "&Zero", "A&dd sine",
                                          "Add noi&se", "Click on the spectrum"}));
  EXPECT_EQ(main->Form->windowTitle(), QStringLiteral("Fourier transform"));
  EXPECT_EQ(main->ActionCofnij->text(), QStringLiteral("&Undo zeroing"));
  for (int i = 0; i < texts.size(); ++i)
    EXPECT_NE(texts[i], polish[i]) << "not translated: " << polish[i].toStdString();
  // The buttons keep their accelerators.
  EXPECT_EQ(main->Form->Kl_plus->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
  EXPECT_EQ(main->Form->Kl_zero->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
  EXPECT_EQ(main->Form->Kl_szum->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));

  // The box was drawn again in the new words.
  EXPECT_NE(main->Form->Ramka->Shown(), beforeSwitch);
  EXPECT_EQ(TextOf(PlotText::TimeAxis), "time [samples]");
  EXPECT_EQ(TextOf(PlotText::PeriodAxis), "period [samples]");
  EXPECT_EQ(TextOf(PlotText::PhaseCaption), "phase [\u00b0]");
  EXPECT_EQ(TextOf(PlotText::LevelCaption), "level [dB], 60 dB");
  EXPECT_EQ(PlotWords(*main), (std::vector<std::string>{"time [samples]", "time [samples]", "period [samples]"}));
  main->ActionFaza->trigger();
  Settle();
  const std::vector<std::string> phaseWords = PlotWords(*main);
  EXPECT_EQ(std::count(phaseWords.begin(), phaseWords.end(), "phase [\u00b0]"), 1);
  // The readouts speak it too.
  main->Form->SB_T->setValue(100);
  EXPECT_EQ(main->statusBar()->currentMessage(),
            QStringLiteral("Generator period: %1 samples").arg(QLocale().toString(256.0, 'f', 2)));

  SetLanguage(QStringLiteral("pl"));
  main->ActionAmplituda->trigger();
  Settle();
  EXPECT_EQ(TextsOf(*main), polish);
  for (std::size_t i = 0; i < kPlotTextCount; ++i) EXPECT_EQ(TextOf(PlotText(i)), WrittenText(PlotText(i)));
  EXPECT_EQ(PlotWords(*main), (std::vector<std::string>{"czas [s]", "czas [s]", "okres [s]"}));
  // The same signal, at the same period as before: the Polish picture comes back pixel for pixel.
  main->ActionCofnij->trigger();
  main->Form->SB_T->setValue(50);
  Settle();
  EXPECT_EQ(main->Form->Ramka->Shown(), polishPicture);
}

TEST_F(LanguageTest, ALanguageWithoutATranslationChangesNothing) {
  EXPECT_FALSE(SetLanguage(QStringLiteral("xx")));
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("pl"));
  EXPECT_EQ(main->Form->Kl_zero->text(), QStringLiteral("&Zeruj"));
}

// The harmonic table, made only when first shown, speaks the language chosen before it.
TEST_F(LanguageTest, TheHarmonicTableFirstShownAfterASwitchSpeaksTheNewLanguage) {
  ASSERT_EQ(main->Harmonics, nullptr);
  SetLanguage(QStringLiteral("en"));
  Settle();
  main->ActionHarmoniczne->trigger();
  Settle();
  ASSERT_NE(main->Harmonics, nullptr);
  EXPECT_EQ(main->Harmonics->Table->horizontalHeaderItem(HarmonicTable::kHarmonic)->text(), QStringLiteral("Harmonic"));
  EXPECT_EQ(main->Harmonics->OnlyPresent->text(), QStringLiteral("Only harmonics &present"));
  EXPECT_EQ(main->HarmonicsDock->windowTitle(), QStringLiteral("Harmonics"));
  SetLanguage(QStringLiteral("pl"));
  Settle();
  EXPECT_EQ(main->Harmonics->Table->horizontalHeaderItem(HarmonicTable::kHarmonic)->text(),
            QStringLiteral("Harmoniczna"));
}

// In either language every control of the lesson's panel shows its whole caption: the panel
// keeps the lesson's size, so a translation must fit where the Polish word stands.
class LanguageFitTest : public LanguageTest, public testing::WithParamInterface<const char*> {};

TEST_P(LanguageFitTest, EveryCaptionOfThePanelFitsItsControl) {
  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));  // and from there to the language tested
  Settle();
  ASSERT_TRUE(SetLanguage(QString::fromLatin1(GetParam())));
  Settle();
  TF_FFT& f = *main->Form;
  if (QLatin1String(GetParam()) == QLatin1String("pl")) {
    for (QRadioButton* button : {f.RBs, f.RBp, f.RBt, f.RBpila, f.RBtrojkat}) {
      EXPECT_EQ(button->x(), 32);  // the lesson's own places, back from English
      EXPECT_EQ(button->width(), 65);
    }
  }
  for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{
           f.RBs, f.RBp, f.RBt, f.RBpila, f.RBtrojkat, f.Kl_zero, f.Kl_plus, f.Kl_szum, f.CB_dzielnik}) {
    SCOPED_TRACE(control->text().toStdString());
    // The room the style leaves the caption inside the control, against the caption's width.
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    const QStyle::SubElement contents = qobject_cast<QRadioButton*>(control) != nullptr ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<QCheckBox*>(control) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                                        : QStyle::SE_PushButtonContents;
    const QRect room = control->style()->subElementRect(contents, &option, control);
    EXPECT_LE(control->fontMetrics().horizontalAdvance(QString(control->text()).remove(QLatin1Char('&'))),
              room.width());
    EXPECT_LE(control->geometry().right(), f.Panel1->contentsRect().right());
  }
  EXPECT_LE(f.Label1->heightForWidth(f.Label1->width()), f.Label1->height()) << f.Label1->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest, testing::Values("pl", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Whatever the user does at once after choosing a language, before the window has repainted,
// the picture ends in the new language's words: the redraw the switch asked for is carried
// out before the action's own pass.
struct AtOnce {
  const char* name;
  std::function<void(TF_FFT&)> act;
};
void PrintTo(const AtOnce& c, std::ostream* os) { *os << c.name; }

class LanguageAtOnceTest : public LanguageTest, public testing::WithParamInterface<AtOnce> {
 protected:
  // The box as a redraw of the document shows it now.
  QImage Fresh() const {
    const TF_FFT& f = *main->Form;
    const QImage& shown = f.Ramka->Shown();
    QImage picture(shown.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(shown.devicePixelRatio());
    QtCanvas canvas;
    canvas.Begin(&picture);
    RedrawDocument(f.State(), canvas, f.Ramka->width(), f.Ramka->height(), f.Lesson().Generator(), f.View());
    canvas.End();
    return picture;
  }
};

TEST_P(LanguageAtOnceTest, TheActionAfterASwitchDrawsInTheNewWords) {
  main->Form->Kl_zero->click();
  main->Form->SB_T->setValue(100);
  main->Form->RBp->click();
  main->Form->Kl_plus->click();
  Settle();
  SetLanguage(QStringLiteral("en"));
  // The windows hear of the new language; the repaint it asks for has not come yet when the
  // user's next event is handled.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  ASSERT_EQ(main->Form->Kl_zero->text(), QStringLiteral("&Zero"));
  GetParam().act(*main->Form);
  Settle();
  EXPECT_EQ(main->Form->Ramka->Shown(), Fresh());
}

INSTANTIATE_TEST_SUITE_P(Actions, LanguageAtOnceTest,
                         testing::Values(AtOnce{"DodajSin", [](TF_FFT& f) { f.Kl_plus->click(); }},
                                         AtOnce{"DodajSzum", [](TF_FFT& f) { f.Kl_szum->click(); }},
                                         AtOnce{"Waveform", [](TF_FFT& f) { f.RBt->click(); }},
                                         AtOnce{"Period", [](TF_FFT& f) { f.SB_T->setValue(60); }},
                                         AtOnce{"Key",
                                                [](TF_FFT& f) {
                                                  f.Ramka->setFocus();
                                                  QTest::keyClick(f.Ramka, Qt::Key_Home);
                                                  QTest::keyClick(f.Ramka, Qt::Key_Up);
                                                }},
                                         AtOnce{"Click",
                                                [](TF_FFT& f) {
                                                  const ChartGeometry g =
                                                      LayOutBands(f.Ramka->width(), f.Ramka->height()).Chart(128);
                                                  QTest::mouseClick(
                                                      f.Ramka, Qt::LeftButton, {},
                                                      QPoint(BarLeftOf(g, 4).value() + 1, g.ChartBase.value()));
                                                }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
