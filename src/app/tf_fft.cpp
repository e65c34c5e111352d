#include "app/tf_fft.hpp"

#include <QAccessible>
#include <QEvent>
#include <QFont>
#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "app/accessibility.hpp"
#include "app/error_box.hpp"
#include "app/readout_text.hpp"

namespace fourier {
namespace {

// The paint box's picture could not be had: the message says so in the user's language.
class PictureMemoryError : public std::runtime_error {
 public:
  explicit PictureMemoryError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The chart's keys as the session names them.
std::optional<ChartKey> ChartKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return ChartKey::Left;
    case Qt::Key_Right: return ChartKey::Right;
    case Qt::Key_Home: return ChartKey::Home;
    case Qt::Key_End: return ChartKey::End;
    case Qt::Key_Up: return ChartKey::Up;
    case Qt::Key_Down: return ChartKey::Down;
    case Qt::Key_Delete: return ChartKey::Delete;
    default: return std::nullopt;
  }
}

}  // namespace

TF_FFT::TF_FFT(QWidget* parent) : QWidget(parent), session_(*this, GeneratorControls{}, BoxSize{}) {
  InstallAccessibility();
  CreateControls();
  session_.Resize({Ramka->Box().width(), Ramka->Box().height()});  // the restart pending stays one
  BindHandlers();
  move(38, 126);
  resize(634, 496);  // the client area; Resize lays out Ramka at 513 x 480 from it
}

void TF_FFT::BindHandlers() {
  // The scroll bar tracks while dragged, so every position replots the top band.
  connect(SB_T, &QScrollBar::valueChanged, this, [this] { RunGuarded([this] { session_.RysujSinus(Controls()); }); });
  // Only the button that becomes checked reacts; a click on the checked one changes nothing.
  for (QRadioButton* button : {RBs, RBp, RBt, RBpila, RBtrojkat}) {
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) RunGuarded([this] { session_.RysujSinus(Controls()); });
    });
  }
  connect(CB_dzielnik, &QCheckBox::toggled, this, [this](bool snap) {
    static_cast<PeriodScrollBar*>(SB_T)->Snap = snap;
    RunGuarded([this] { session_.RysujSinus(Controls()); });
  });
  connect(Kl_plus, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.Dodaj(); }); });
  connect(Kl_zero, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.Zeruj(); }); });
  connect(Kl_szum, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.Dodaj_szum(); }); });
  connect(Ramka, &PaintBox::mouseDown, this, [this](int x, int y) { PunktU(x, y); });
  connect(Ramka, &PaintBox::pointerMoved, this, [this](int x, int y, bool held) {
    if (held) RunGuarded([this, x, y] { session_.Przeciagnij(x, y); });
    RunGuarded([this, x, y] { session_.Wskaz(x, y); });
  });
  connect(Ramka, &PaintBox::mouseUp, this, [this] { RunGuarded([this] { session_.Pusc(); }); });
  connect(Ramka, &PaintBox::pointerLeft, this, [this] { RunGuarded([this] { session_.Opusc(); }); });
  connect(Ramka, &PaintBox::focusChanged, this,
          [this] { RunGuarded([this] { session_.SetChartFocus(Ramka->hasFocus()); }); });
  connect(Ramka, &PaintBox::chartKey, this, [this](int key) {
    if (const auto chartKey = ChartKeyOf(key)) RunGuarded([&] { session_.KlawiszWykresu(*chartKey); });
  });
}

GeneratorControls TF_FFT::Controls() const {
  return {SB_T->value(),         RBs->isChecked(),       RBp->isChecked(),        RBt->isChecked(),
          RBpila->isChecked(),    RBtrojkat->isChecked(), CB_dzielnik->isChecked()};
}

QSize TF_FFT::LeastSize() const {
  // Resize's margins: 8 around the paint box, 4 beside the panel.
  return {kLeastBoxWidth + 16 + Panel1->width(), Panel1->y() + Panel1->height() + 8};
}

void TF_FFT::Rysuj() { RunGuarded([this] { session_.Rysuj(); }, painting_); }

void TF_FFT::Resize() {
  const Int32 panelWidth = Panel1->width();
  const Int32 ramkaWidth = Int32(width()) - panelWidth - 16;
  const Int32 ramkaHeight = Int32(height()) - 16;
  // Qt takes no negative sizes: a box narrower than nothing is applied as 0.
  Ramka->resize(std::max(0, ramkaWidth.value()), std::max(0, ramkaHeight.value()));
  Panel1->move((Int32(width()) - panelWidth - 4).value(), Panel1->y());
  session_.Resize({Ramka->Box().width(), Ramka->Box().height()});
}

void TF_FFT::SetZoom(qreal zoom) {
  Ramka->SetZoom(zoom);
  // The session draws the box of box pixels at its new size.
  RunGuarded([this] { session_.Resize({Ramka->Box().width(), Ramka->Box().height()}); });
}

void TF_FFT::PunktU(int x, int y) {
  RunGuarded([this, x, y] { session_.PunktU(x, y); });
}

void TF_FFT::Otworz(const Document& document, const GeneratorControls& generator, ChartView view) {
  const GeneratorControls before = Controls();
  // Set without their signals: the session takes the settings with the document, in one pass.
  const auto show = [this](const GeneratorControls& controls) {
    for (QWidget* control : std::initializer_list<QWidget*>{SB_T, RBs, RBp, RBt}) control->blockSignals(true);
    SB_T->setValue(controls.Position.value());
    // One of the group checked unchecks the others.
    (controls.Square ? RBp : controls.Impulses ? RBt : RBs)->setChecked(true);
    for (QWidget* control : std::initializer_list<QWidget*>{SB_T, RBs, RBp, RBt}) control->blockSignals(false);
  };
  show(generator);
  try {
    session_.Otworz(document, Controls(), view);
  } catch (...) {
    show(before);
    throw;
  }
}

Canvas& TF_FFT::BeginPass(bool clearsWholeBox) {
  QImage* picture = nullptr;
  try {
    picture = Ramka->Picture(clearsWholeBox);
  } catch (const std::bad_alloc&) {
    // A huge box on a machine short of memory: this request is refused, once; the window stays
    // usable, and a smaller size draws again.
    throw PictureMemoryError(tr("Za mało pamięci na obraz %1 × %2 pikseli; zmniejsz okno")
                                 .arg(Ramka->Box().width())
                                 .arg(Ramka->Box().height()));
  }
  canvas_.Begin(picture);
  return canvas_;
}

void TF_FFT::EndPass() {
  canvas_.End();
  Ramka->Show(canvas_.DrawnRegion());
}

void TF_FFT::PassWanted() { update(); }

void TF_FFT::LessonChanged() { emit lessonChanged(); }

void TF_FFT::DocumentChanged() { emit documentChanged(); }

void TF_FFT::HistoryChanged() {
  Ramka->SetOverlay(session_.Overlay());  // the faint earlier signal follows the history
  emit historyChanged();
}

void TF_FFT::ReadoutChanged() {
  Ramka->SetOutline(ColumnRect(session_.Outline()));
  Ramka->SetOverlay(session_.Overlay());
  const QString pointed = ReadoutText(session_.PointedReadout(), QLocale());
  if (pointed != Ramka->accessibleDescription()) {
    Ramka->setAccessibleDescription(pointed);
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent value(Ramka, pointed);
      QAccessible::updateAccessibility(&value);
      QAccessibleEvent name(Ramka, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&name);
    }
  }
  const QString text = ReadoutText(session_.StatusReadout(), QLocale());
  if (text == readout_) return;
  readout_ = text;
  emit readoutChanged(readout_);
}

void TF_FFT::paintEvent(QPaintEvent*) {
  painting_ = true;
  Rysuj();
  painting_ = false;
}

void TF_FFT::resizeEvent(QResizeEvent*) {
  RunGuarded([this] { Resize(); });
}

void TF_FFT::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RunGuarded([this] {
      Retranslate();
      session_.Retranslated();  // the plots' own words changed too
    });
  }
  // Qt reports an activation at every focus change; the session starts the lesson at the
  // first one only, so switching to another application and back keeps the signal.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RunGuarded([this] { session_.Activate(); });
  QWidget::changeEvent(event);
}

}  // namespace fourier
