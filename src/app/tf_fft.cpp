#include "app/tf_fft.hpp"

#include <QAccessible>
#include <QEvent>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "app/accessibility.hpp"
#include "app/error_box.hpp"
#include "dsp/waveform.hpp"
#include "pass/harmonic_steps.hpp"
#include "pass/paint_cycle.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"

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
  InstallAccessibility();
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
  RBs->setChecked(true);  // once the group is complete, so that it becomes the group's only tab stop

  Kl_zero = new QPushButton(Panel1);
  Kl_zero->setGeometry(40, 142, 57, 27);
  Kl_zero->setFont(FontOfHeight("Arial", 13));

  Kl_plus = new QPushButton(Panel1);
  Kl_plus->setGeometry(10, 174, 87, 27);

  Kl_szum = new QPushButton(Panel1);
  Kl_szum->setGeometry(8, 206, 89, 27);
  Kl_szum->setFont(FontOfHeight("Arial", 13));

  Label1 = new QLabel(Panel1);
  Label1->setGeometry(8, 256, 81, 32);
  Label1->setWordWrap(true);

  Retranslate();

  setTabOrder(SB_T, RBs);
  setTabOrder(RBs, RBp);
  setTabOrder(RBp, RBt);
  setTabOrder(RBt, Kl_plus);
  setTabOrder(Kl_plus, Kl_zero);
  setTabOrder(Kl_zero, Kl_szum);
  setTabOrder(Kl_szum, Ramka);  // the chart's keys come after the lesson's own stops
  SB_T->setFocus();
}

QString StepName::Text() const {
  const QString text = TF_FFT::tr(Source);
  return text.contains(QLatin1String("%1")) ? text.arg(Number) : text;
}

void TF_FFT::Retranslate() {
  setWindowTitle(tr("Transformacja Fouriera"));
  Ramka->setAccessibleName(tr("Widmo sygnału"));
  SB_T->setToolTip(tr("Ustawia okres sinusoidy"));
  SB_T->setAccessibleName(tr("Okres sinusoidy"));
  // A translated caption may not fit the lesson's 65 pixels: its radio button widens, up to
  // the panel's edge.
  const auto caption = [this](RadioButton* button, const char* written) {
    const QString text = tr(written);
    button->setText(text);
    const int wanted = text == QString::fromUtf8(written) ? 65 : std::max(65, button->sizeHint().width());
    button->resize(std::min(wanted, Panel1->width() - button->x() - 2), button->height());
  };
  caption(RBs, QT_TR_NOOP("Sinus"));
  RBs->setToolTip(tr("Sinusoida"));
  caption(RBp, QT_TR_NOOP("Prostok"));
  RBp->setToolTip(tr("Fala prostokątna"));
  caption(RBt, QT_TR_NOOP("Impulsy"));
  RBt->setToolTip(tr("Impulsy"));
  Kl_zero->setText(tr("&Zeruj"));
  Kl_zero->setToolTip(tr("Zeruje funkcje"));
  Kl_plus->setText(tr("&Dodaj sin"));
  Kl_plus->setToolTip(tr("Dodaje sinusoide do funkcji"));
  Kl_szum->setText(tr("Dodaj &szum"));
  Kl_szum->setToolTip(tr("Dodaje szum do funkcji"));
  Label1->setText(tr("Klikaj na transformacie"));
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

  connect(Ramka, &PaintBox::pointerMoved, this, [this](int x, int y, bool held) {
    if (held) RunGuarded([this, x, y] { Przeciagnij(x, y); });
    RunGuarded([this, x, y] { Wskaz(x, y); });
  });
  connect(Ramka, &PaintBox::mouseUp, this, [this] { RunGuarded([this] { Pusc(); }); });
  connect(Ramka, &PaintBox::pointerLeft, this, [this] { RunGuarded([this] { Opusc(); }); });
  connect(Ramka, &PaintBox::focusChanged, this, [this] { RunGuarded([this] { RefreshPointed(); }); });
  connect(Ramka, &PaintBox::chartKey, this, [this](int key) { RunGuarded([this, key] { KlawiszWykresu(key); }); });
  // While the scroll bar moves, the status bar tells the period it sets.
  connect(SB_T, &QScrollBar::valueChanged, this, [this](int position) {
    RunGuarded([this, position] {
      readout_ = PeriodReadout(position, QLocale());
      emit readoutChanged(readout_);
    });
  });
}

GeneratorControls TF_FFT::Controls() const {
  return {SB_T->value(), RBs->isChecked(), RBp->isChecked(), RBt->isChecked()};
}

template <class Act>
void TF_FFT::Step(StepName name, Act&& act) {
  CarryOutPending();
  BeginStep(name);
  try {
    act();
  } catch (...) {
    EndStep();
    throw;
  }
  EndStep();
}

void TF_FFT::Rysuj() {
  const bool requested = state_.Mode != ModeIdle;
  if (requested) ++requestsCarriedOut_;
  // A pass with nothing pending draws nothing, so it must not reallocate (and lose) the picture.
  const bool clears = state_.Mode == ModeRestart || state_.Mode == ModeRelayout;
  canvas_.Begin(requested ? Ramka->Picture(clears) : nullptr);
  // Succeeded or refused, the document is now what the user has: the next action starts from
  // it, and the pass's picture (or the redraw after a refusal) is shown.
  const auto finish = [this, requested] {
    canvas_.End();
    const bool changed = static_cast<const Document&>(state_) != committed_;
    committed_ = state_;
    if (requested) Ramka->Show(canvas_.Drawn());
    return changed;
  };
  bool changed = false;
  try {
    RunPaintPass(state_, committed_, canvas_, Ramka->width(), Ramka->height(), Controls(), view_);
  } catch (...) {
    changed = finish();
    if (changed) emit documentChanged();
    throw;
  }
  changed = finish();
  if (changed) emit documentChanged();
  if (requested) RefreshPointed();  // the values read out may have changed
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
  Step({QT_TR_NOOP("dodanie sinusa")}, [this] {
    state_.Mode = ModeAdd;
    Rysuj();
  });
}

void TF_FFT::Start() {
  state_.Mode = ModeRestart;
  state_.Zeroed = false;
  update();  // carried out by the paint event this asks for, at once rather than at some later repaint
}

void TF_FFT::Zeruj() {
  Step({QT_TR_NOOP("zerowanie")}, [this] {
    state_.Zeroed = true;
    state_.Mode = ModeRestart;
    Rysuj();
  });
}

void TF_FFT::Dodaj_szum() {
  Step({QT_TR_NOOP("dodanie szumu")}, [this] {
    state_.Zeroed = false;
    state_.Mode = ModeNoise;
    Rysuj();
  });
}

void TF_FFT::PunktU(int x, int y) {
  // A press opens a gesture: it and the drag that may follow are one step, closed when the
  // button is let go.
  CarryOutPending();
  BeginStep({});
  gesture_ = true;
  gestureFirst_ = 0;
  gestureCount_ = 0;
  try {
    EditAt(x, y);
  } catch (...) {
    EndStep();  // a refused press is the whole gesture: the drag that follows edits nothing
    throw;
  }
}

void TF_FFT::EditAt(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  const Pointed hit{Pointed::Kind::Harmonic, HarmonicUnder(Ramka->size(), x, y)};
  if (hit.Index > 0 && hit.Index != gestureFirst_) {
    if (gestureCount_ == 0) gestureFirst_ = hit.Index;
    ++gestureCount_;
  }
  state_.ClickX = x;
  state_.ClickY = y;
  state_.Mode = ModeEdit;
  Rysuj();
}

void TF_FFT::Przeciagnij(int x, int y) {
  if (!gesture_) return;
  CarryOutPending();
  const ChartGeometry g = LayOutBands(Ramka->width(), Ramka->height()).Chart(128);
  const std::vector<DragClick> clicks = ColumnsEntered(g, 128, lastX_, lastY_, x, y);
  lastX_ = x;
  lastY_ = y;
  try {
    for (const DragClick& click : clicks) EditAt(click.X, click.Y);
  } catch (...) {
    // A refused edit ends the gesture: one box, and what it did before is its step.
    EndStep();
    throw;
  }
  lastX_ = x;  // EditAt noted the last click; the pointer is here
  lastY_ = y;
}

void TF_FFT::Pusc() { EndStep(); }

void TF_FFT::BeginStep(StepName name) {
  EndStep();
  stepOpen_ = true;
  stepBefore_ = state_;
  stepName_ = name;
}

void TF_FFT::EndStep() {
  if (!stepOpen_) return;
  stepOpen_ = false;
  StepName name = stepName_;
  if (gesture_) {
    gesture_ = false;
    name = gestureCount_ > 1 ? StepName{QT_TR_NOOP("przeciągnięcie po widmie")}
                             : StepName{QT_TR_NOOP("zmianę harmonicznej %1"), gestureFirst_};
  }
  // A refused action or a click that hit nothing changed nothing: no step.
  const Document& after = state_;
  if (after != stepBefore_) emit stepDone(name, stepBefore_, after);
}

void TF_FFT::SetView(ChartView view) {
  if (view == view_) return;
  EndStep();
  CarryOutPending();
  view_ = view;
  state_.Mode = ModeRedraw;
  Rysuj();
}

void TF_FFT::Restore(const Document& document) {
  EndStep();
  CarryOutPending();
  static_cast<Document&>(state_) = document;
  state_.Mode = ModeRedraw;
  Rysuj();
}

void TF_FFT::SetHarmonicStep(int h, long double re, long double im, StepName name) {
  Step(name, [&] {
    state_.Harmonic = h;
    state_.Re = static_cast<double>(re);
    state_.Im = static_cast<double>(im);
    state_.Mode = ModeSetHarmonic;
    Rysuj();
  });
}

void TF_FFT::KlawiszWykresu(int key) {
  EndStep();
  CarryOutPending();
  hovering_ = false;  // the keyboard's choice shows until the pointer moves again
  const int last = kHarmonicCount;
  switch (key) {
    case Qt::Key_Left: selected_ = std::max(1, selected_ - 1); break;
    case Qt::Key_Right: selected_ = std::min(last, selected_ + 1); break;
    case Qt::Key_Home: selected_ = 1; break;
    case Qt::Key_End: selected_ = last; break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete: {
      if (selected_ == 0) {
        selected_ = 1;  // the first key shows which harmonic the next ones change
        break;
      }
      const StepName name{
          key == Qt::Key_Delete ? QT_TR_NOOP("usunięcie harmonicznej %1") : QT_TR_NOOP("zmianę harmonicznej %1"),
          selected_};
      const auto parts = key == Qt::Key_Delete ? RemoveHarmonic(state_, selected_)
                                               : StepHarmonic(state_, selected_, key == Qt::Key_Up ? 1 : -1, view_);
      if (parts) SetHarmonicStep(selected_, parts->re, parts->im, name);
      break;
    }
    default: break;
  }
  RefreshPointed();
}

void TF_FFT::Wskaz(int x, int y) {
  hovering_ = true;
  pointed_ = PointAt(Ramka->size(), x, y);
  RefreshPointed();
}

void TF_FFT::Opusc() {
  hovering_ = false;
  RefreshPointed();
}

void TF_FFT::RefreshPointed() {
  Pointed shown;
  if (hovering_ && pointed_.What != Pointed::Kind::Nothing) {
    shown = pointed_;
  } else if (Ramka->hasFocus() && selected_ > 0) {
    shown = {Pointed::Kind::Harmonic, selected_};
  }
  Ramka->SetOutline(shown.What == Pointed::Kind::Harmonic ? HarmonicColumn(Ramka->size(), shown.Index) : QRect());
  const QString text = ReadoutOf(state_, Controls(), shown, QLocale());
  if (text != Ramka->accessibleDescription()) {
    Ramka->setAccessibleDescription(text);
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent value(Ramka, text);
      QAccessible::updateAccessibility(&value);
      QAccessibleEvent name(Ramka, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&name);
    }
  }
  if (text == readout_) return;
  readout_ = text;
  emit readoutChanged(readout_);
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
  if (event->type() == QEvent::LanguageChange) {
    RunGuarded([this] {
      Retranslate();
      // The plots' own words changed too: the box is drawn again from the document, once a
      // restart or a new size still pending has been carried out.
      CarryOutPending();
      state_.Mode = ModeRedraw;
      update();
    });
  }
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    activated_ = true;
    if (requestsCarriedOut_ == 0) RunGuarded([this] { Start(); });
  }
  QWidget::changeEvent(event);
}

}  // namespace fourier
