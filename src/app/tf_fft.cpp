#include "app/tf_fft.hpp"

#include <QEvent>
#include <QFont>
#include <algorithm>

#include "app/error_box.hpp"
#include "dsp/waveform.hpp"
#include "pass/paint_cycle.hpp"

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

}  // namespace

TF_FFT::TF_FFT(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Transformacja Fouriera"));
  setFont(FontOfHeight("MS Sans Serif", 13));
  CreateControls();
  BindHandlers();
  move(38, 126);
  resize(634, 496);  // the client area; Resize lays out Ramka at 513 x 480 from it
}

void TF_FFT::CreateControls() {
  Ramka = new PaintBox(this);
  Ramka->setGeometry(6, 8, 238, 305);

  Panel1 = new QFrame(this);
  Panel1->setGeometry(520, 8, 105, 305);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  SB_T = new QScrollBar(Qt::Vertical, Panel1);
  SB_T->setGeometry(10, 10, 15, 159);
  SB_T->setRange(0, 100);
  SB_T->setSingleStep(1);
  SB_T->setPageStep(1);
  SB_T->setValue(50);
  SB_T->setFocusPolicy(Qt::StrongFocus);
  SB_T->setToolTip(QStringLiteral("Ustawia okres sinusoidy"));

  L_sinus = new QLabel(QStringLiteral("<- T"), Panel1);
  L_sinus->setGeometry(30, 13, 23, 16);
  L_sinus->setFont(FontOfHeight("Arial", 13));

  RBs = new RadioButton(QStringLiteral("Sinus"), Panel1);
  RBs->setGeometry(32, 40, 65, 17);
  RBs->setToolTip(QStringLiteral("Sinusoida"));
  RBp = new RadioButton(QStringLiteral("Prostok"), Panel1);
  RBp->setGeometry(32, 56, 65, 17);
  RBp->setToolTip(QStringLiteral("Fala prostokątna"));
  RBt = new RadioButton(QStringLiteral("Impulsy"), Panel1);
  RBt->setGeometry(32, 72, 65, 17);
  RBt->setToolTip(QStringLiteral("Impulsy"));
  RBs->setChecked(true);  // once the group is complete, so that it becomes the group's only tab stop

  Kl_zero = new QPushButton(QStringLiteral("&Zeruj"), Panel1);
  Kl_zero->setGeometry(40, 142, 57, 27);
  Kl_zero->setFont(FontOfHeight("Arial", 13));
  Kl_zero->setToolTip(QStringLiteral("Zeruje funkcje"));

  Kl_plus = new QPushButton(QStringLiteral("&Dodaj sin"), Panel1);
  Kl_plus->setGeometry(10, 174, 87, 27);
  Kl_plus->setToolTip(QStringLiteral("Dodaje sinusoide do funkcji"));

  Kl_szum = new QPushButton(QStringLiteral("Dodaj &szum"), Panel1);
  Kl_szum->setGeometry(8, 206, 89, 27);
  Kl_szum->setFont(FontOfHeight("Arial", 13));
  Kl_szum->setToolTip(QStringLiteral("Dodaje szum do funkcji"));

  Label1 = new QLabel(QStringLiteral("Klikaj na transformacie"), Panel1);
  Label1->setGeometry(8, 256, 81, 32);
  Label1->setWordWrap(true);

  setTabOrder(SB_T, RBs);
  setTabOrder(RBs, RBp);
  setTabOrder(RBp, RBt);
  setTabOrder(RBt, Kl_plus);
  setTabOrder(Kl_plus, Kl_zero);
  setTabOrder(Kl_zero, Kl_szum);
  SB_T->setFocus();
}

void TF_FFT::BindHandlers() {
  // The scroll bar tracks while dragged, so every position replots the top band.
  connect(SB_T, &QScrollBar::valueChanged, this, [this] { RunGuarded([this] { RysujSinus(); }); });
  // Only the button that becomes checked reacts; a click on the checked one changes nothing.
  for (QRadioButton* button : {RBs, RBp, RBt}) {
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) RunGuarded([this] { RysujSinus(); });
    });
  }
  connect(Kl_plus, &QPushButton::clicked, this, [this] { RunGuarded([this] { Dodaj(); }); });
  connect(Kl_zero, &QPushButton::clicked, this, [this] { RunGuarded([this] { Zeruj(); }); });
  connect(Kl_szum, &QPushButton::clicked, this, [this] { RunGuarded([this] { Dodaj_szum(); }); });
  connect(Ramka, &PaintBox::mouseDown, this, [this](int x, int y) { RunGuarded([this, x, y] { PunktU(x, y); }); });
}

void TF_FFT::Rysuj() {
  const bool requested = state_.Mode != ModeIdle;
  if (requested) ++requestsCarriedOut_;
  // A pass with nothing pending draws nothing, so it must not reallocate (and lose) the picture.
  const bool clears = state_.Mode == ModeRestart || state_.Mode == ModeRelayout;
  canvas_.Begin(requested ? Ramka->Picture(clears) : nullptr);
  struct ShowOnExit {
    TF_FFT& form;
    bool requested;
    ~ShowOnExit() {
      form.canvas_.End();
      // Succeeded or refused, the document is now what the user has: the next action starts
      // from it.
      form.committed_ = form.state_;
      // What the pass drew, also the redraw that follows a refused action.
      if (requested) form.Ramka->Show(form.canvas_.Drawn());
    }
  } show{*this, requested};
  const GeneratorControls controls{SB_T->value(), RBs->isChecked(), RBp->isChecked(), RBt->isChecked()};
  RunPaintPass(state_, committed_, canvas_, Ramka->width(), Ramka->height(), controls);
}

void TF_FFT::CarryOutPending() {
  // A new request would overwrite it, and the new size or the first picture would never be
  // drawn.
  if (state_.Mode == ModeRestart || state_.Mode == ModeRelayout) Rysuj();
}

void TF_FFT::Resize() {
  // A new size redraws the user's signal as it is; a restart still pending stays a restart.
  if (state_.Mode != ModeRestart) state_.Mode = ModeRelayout;
  const Int32 panelWidth = Panel1->width();
  const Int32 ramkaWidth = Int32(width()) - panelWidth - 16;
  const Int32 ramkaHeight = Int32(height()) - 16;
  // Qt takes no negative sizes: a box narrower than nothing is applied as 0.
  Ramka->resize(std::max(0, ramkaWidth.value()), std::max(0, ramkaHeight.value()));
  Panel1->move((Int32(width()) - panelWidth - 4).value(), Panel1->y());
}

void TF_FFT::RysujSinus() {
  CarryOutPending();
  state_.Mode = ModeWaveform;
  Rysuj();
}

void TF_FFT::Dodaj() {
  CarryOutPending();
  state_.Mode = ModeAdd;
  Rysuj();
}

void TF_FFT::Start() {
  state_.Mode = ModeRestart;
  state_.Zeroed = false;
  update();  // carried out by the paint event this asks for, at once rather than at some later repaint
}

void TF_FFT::Zeruj() {
  CarryOutPending();
  state_.Zeroed = true;
  state_.Mode = ModeRestart;
  Rysuj();
}

void TF_FFT::Dodaj_szum() {
  CarryOutPending();
  state_.Zeroed = false;
  state_.Mode = ModeNoise;
  Rysuj();
}

void TF_FFT::PunktU(int x, int y) {
  CarryOutPending();
  state_.ClickX = x;
  state_.ClickY = y;
  state_.Mode = ModeEdit;
  Rysuj();
}

void TF_FFT::paintEvent(QPaintEvent*) {
  RunGuarded([this] { Rysuj(); }, /*insidePaintEvent=*/true);
}

void TF_FFT::resizeEvent(QResizeEvent*) {
  RunGuarded([this] { Resize(); });
}

void TF_FFT::changeEvent(QEvent* event) {
  // Qt reports an activation at every focus change; only the first one starts the lesson, so
  // switching to another application and back keeps the signal. Even the first one comes too
  // late where the desktop does not focus a new window: the user's first click activates it,
  // and the activation arrives after that click was carried out. The lesson has begun by then,
  // and a Start would wipe what the click did.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    activated_ = true;
    if (requestsCarriedOut_ == 0) RunGuarded([this] { Start(); });
  }
  QWidget::changeEvent(event);
}

}  // namespace fourier
