// The lesson's window as it is laid out: its controls where they stand, their tab order and
// names, and every text of theirs in the language chosen.

#include <QFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <utility>

#include "app/accessibility.hpp"
#include "app/tf_fft.hpp"

namespace fourier {
namespace {

// A font of the given family and character height in pixels, as the layout was made at 96 dpi.
// Without the family, Liberation Sans stands in: it has Arial's widths, so the captions fit
// the controls as laid out (the wider system sans-serif cuts "Impulsy" and "transformacie").
QFont FontOfHeight(const char* family, int pixels) {
  QFont font;
  font.setFamilies({QString::fromLatin1(family), QStringLiteral("Liberation Sans")});
  font.setPixelSize(pixels);
  return font;
}

// The width a radio button needs to show its whole caption, by its style's own measure: the
// indicator and spacing the style puts before the text, and the text.
int CaptionWidth(const QRadioButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect text = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
  return button.width() - text.width() +
         button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
}

}  // namespace

void TF_FFT::CreateControls() {
  setFont(FontOfHeight("MS Sans Serif", 13));
  Ramka = new PaintBox(this);
  Ramka->setGeometry(6, 8, 238, 305);

  Panel1 = new QFrame(this);
  Panel1->setGeometry(520, 8, 105, 305);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  SB_T = new PeriodScrollBar(Qt::Vertical, Panel1);
  SB_T->setGeometry(10, 10, 15, 159);
  SB_T->setRange(0, 100);
  SB_T->setSingleStep(1);
  SB_T->setPageStep(1);
  SB_T->setValue(50);
  SB_T->setFocusPolicy(Qt::StrongFocus);

  L_sinus = new QLabel(QStringLiteral("<- T"), Panel1);
  L_sinus->setGeometry(30, 13, 23, 16);
  L_sinus->setFont(FontOfHeight("Arial", 13));

  RBs = new RadioButton(QString(), Panel1);
  RBs->setGeometry(32, 40, 65, 17);
  RBp = new RadioButton(QString(), Panel1);
  RBp->setGeometry(32, 56, 65, 17);
  RBt = new RadioButton(QString(), Panel1);
  RBt->setGeometry(32, 72, 65, 17);
  // Beyond the lesson's three, below them.
  RBpila = new RadioButton(QString(), Panel1);
  RBpila->setGeometry(32, 88, 65, 17);
  RBtrojkat = new RadioButton(QString(), Panel1);
  RBtrojkat->setGeometry(32, 104, 65, 17);
  RBs->setChecked(true);  // once the group is complete, so that it becomes the group's only tab stop

  Kl_zero = new QPushButton(Panel1);
  Kl_zero->setGeometry(40, 142, 57, 27);
  Kl_zero->setFont(FontOfHeight("Arial", 13));

  Kl_plus = new QPushButton(Panel1);
  Kl_plus->setGeometry(10, 174, 87, 27);

  Kl_szum = new QPushButton(Panel1);
  Kl_szum->setGeometry(8, 206, 89, 27);
  Kl_szum->setFont(FontOfHeight("Arial", 13));

  CB_dzielnik = new QCheckBox(Panel1);
  CB_dzielnik->setGeometry(8, 236, 93, 18);
  // Reached by its mnemonic and the pointer; the lesson's Tab cycle stays as it was.
  CB_dzielnik->setFocusPolicy(Qt::ClickFocus);

  Label1 = new QLabel(Panel1);
  Label1->setGeometry(8, 256, 81, 32);
  Label1->setWordWrap(true);

  Retranslate();

  // A guided lesson's step names the control it asks for.
  const std::pair<QWidget*, const char*> named[] = {
      {Ramka, "Ramka"},         {SB_T, "SB_T"},       {RBs, "RBs"},         {RBp, "RBp"},
      {RBt, "RBt"},             {RBpila, "RBpila"},   {RBtrojkat, "RBtrojkat"}, {Kl_zero, "Kl_zero"},
      {Kl_plus, "Kl_plus"},     {Kl_szum, "Kl_szum"}, {CB_dzielnik, "CB_dzielnik"}};
  for (const auto& [control, name] : named) control->setObjectName(QString::fromLatin1(name));

  setTabOrder(SB_T, RBs);
  setTabOrder(RBs, RBp);
  setTabOrder(RBp, RBt);
  setTabOrder(RBt, RBpila);
  setTabOrder(RBpila, RBtrojkat);
  setTabOrder(RBtrojkat, Kl_plus);
  setTabOrder(Kl_plus, Kl_zero);
  setTabOrder(Kl_zero, Kl_szum);
  setTabOrder(Kl_szum, Ramka);  // the chart's keys come after the lesson's own stops
  SB_T->setFocus();
}

void TF_FFT::Retranslate() {
  setWindowTitle(tr("Transformacja Fouriera"));
  Ramka->setAccessibleName(tr("Widmo sygnału"));
  SB_T->setToolTip(tr("Ustawia okres sinusoidy"));
  SB_T->setAccessibleName(tr("Okres sinusoidy"));
  // A translated caption may not fit the lesson's 65 pixels: the radio buttons widen, up to
  // the panel's edge, and where that is short they move left together ("Sawtooth" needs 3
  // pixels more), no nearer than 4 pixels to the scroll bar. The lesson's own captions keep
  // the lesson's places.
  int wanted = 65;
  const auto caption = [this, &wanted](RadioButton* button, const char* written) {
    const QString text = tr(written);
    button->setText(text);
    if (text != QString::fromUtf8(written)) wanted = std::max(wanted, CaptionWidth(*button));
  };
  caption(RBs, QT_TR_NOOP("Sinus"));
  RBs->setToolTip(tr("Sinusoida"));
  caption(RBp, QT_TR_NOOP("Prostok"));
  RBp->setToolTip(tr("Fala prostokątna"));
  caption(RBt, QT_TR_NOOP("Impulsy"));
  RBt->setToolTip(tr("Impulsy"));
  caption(RBpila, QT_TR_NOOP("Pił&a"));
  RBpila->setToolTip(tr("Fala piłokształtna"));
  caption(RBtrojkat, QT_TR_NOOP("&Trójkąt"));
  RBtrojkat->setToolTip(tr("Fala trójkątna"));
  const int right = Panel1->width() - 2;
  const int left = std::clamp(right - wanted, SB_T->geometry().right() + 5, 32);
  for (RadioButton* button : {RBs, RBp, RBt, RBpila, RBtrojkat}) {
    button->setGeometry(left, button->y(), std::min(wanted, right - left), button->height());
  }
  CB_dzielnik->setText(tr("Dzielnik &256"));
  CB_dzielnik->setToolTip(tr("Okres generatora tylko z dzielników 256 (4, 8 … 256): bez przecieku widma"));
  Kl_zero->setText(tr("&Zeruj"));
  Kl_zero->setToolTip(tr("Zeruje funkcje"));
  Kl_plus->setText(tr("&Dodaj sin"));
  Kl_plus->setToolTip(tr("Dodaje sinusoide do funkcji"));
  Kl_szum->setText(tr("Dodaj &szum"));
  Kl_szum->setToolTip(tr("Dodaje szum do funkcji"));
  Label1->setText(tr("Klikaj na transformacie"));
}

}  // namespace fourier
