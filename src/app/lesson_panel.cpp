#include "app/lesson_panel.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/error_box.hpp"
#include "app/guided_lessons.hpp"

namespace fourier {

LessonPanel::LessonPanel(Session& session, QWidget* window, QWidget* parent)
    : QWidget(parent), session_(session), window_(window) {
  Title = new QLabel(this);
  QFont bold = Title->font();
  bold.setBold(true);
  Title->setFont(bold);
  Title->setWordWrap(true);
  Progress = new QLabel(this);
  Text = new QLabel(this);
  Text->setWordWrap(true);
  // A lesson's title and steps come from a teacher's file: shown as written, never as HTML
  // (rich text would load whatever an <img> names, on this thread), and never wider than the
  // panel, so that a long word cannot squeeze the lesson's window.
  for (QLabel* label : {Title, Text}) {
    label->setTextFormat(Qt::PlainText);
    QSizePolicy policy = label->sizePolicy();  // keeps the word wrap's height for width
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
  }
  Text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Text->setMinimumWidth(220);
  Back = new QPushButton(this);
  Next = new QPushButton(this);
  End = new QPushButton(this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Back);
  buttons->addWidget(Next);
  buttons->addStretch(1);
  buttons->addWidget(End);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Title);
  layout->addWidget(Progress);
  layout->addWidget(Text, 1);
  layout->addLayout(buttons);

  // The outline: a frame drawn over the window, letting every press through.
  highlight_ = new QWidget(window_);
  highlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
  highlight_->setObjectName(QStringLiteral("lessonHighlight"));
  highlight_->setStyleSheet(QStringLiteral("#lessonHighlight { border: 3px solid rgb(230, 120, 0); }"));
  highlight_->hide();

  connect(Back, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.LessonBack(); }); });
  connect(Next, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.LessonNext(); }); });
  connect(End, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.EndLesson(); }); });
  Retranslate();
}

bool LessonPanel::eventFilter(QObject* watched, QEvent* event) {
  // A layout moves the control, or a box holding it, after the window's own resize event: the
  // outline follows the control and every widget between it and the window.
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (watched != highlight_) PlaceOutline();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void LessonPanel::Watch(QWidget* control) {
  for (const QPointer<QWidget>& widget : watched_) {
    if (widget != nullptr) widget->removeEventFilter(this);
  }
  watched_.clear();
  for (QWidget* widget = control; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
    widget->installEventFilter(this);
    watched_.push_back(widget);
  }
}

void LessonPanel::PlaceOutline() {
  if (outlined_ == nullptr || !outlined_->isVisibleTo(window_)) {
    highlight_->hide();
    return;
  }
  const QRect around(outlined_->mapTo(window_, QPoint(0, 0)), outlined_->size());
  highlight_->setGeometry(around.adjusted(-3, -3, 3, 3));
  highlight_->raise();
  highlight_->show();
}

void LessonPanel::Retranslate() {
  // No mnemonics: the window's buttons and menus have taken the letters these would want.
  Back->setText(tr("Wstecz"));
  Next->setText(tr("Dalej"));
  End->setText(tr("Zakończ lekcję"));
  Refresh();
}

void LessonPanel::Refresh() {
  const Lesson* lesson = session_.CurrentLesson();
  QWidget* outlined = nullptr;
  if (lesson == nullptr) {
    Title->clear();
    Progress->clear();
    Text->clear();
    Outline(nullptr);
    return;
  }
  Title->setText(LessonText(lesson->Title));
  const int count = static_cast<int>(lesson->Steps.size());
  Back->setEnabled(session_.LessonStep() > 0);
  Next->setEnabled(!session_.LessonDone());
  if (session_.LessonDone()) {
    Progress->setText(tr("Lekcja skończona"));
    Text->setText(tr("Wszystkie kroki za tobą. Wróć do nich przyciskiem Wstecz albo zakończ lekcję."));
  } else {
    const LessonStep& step = lesson->Steps[static_cast<std::size_t>(session_.LessonStep())];
    Progress->setText(tr("Krok %1 z %2").arg(session_.LessonStep() + 1).arg(count));
    Text->setText(LessonText(step.Text));
    if (!step.Control.empty()) {
      outlined = window_->findChild<QWidget*>(QString::fromStdString(step.Control));
    }
  }
  Outline(outlined);
}

void LessonPanel::Outline(QWidget* control) {
  if (control != outlined_) {
    outlined_ = control;
    Watch(control);
  }
  PlaceOutline();
}

}  // namespace fourier
