/*
 * Keeps the Tab stop of a radio group on its checked button. Both a button becoming checked and a
 * button gaining focus lead to MoveTabStopToChecked, which rewrites the focus policies of the
 * whole group.
 */
#include "app/radio_button.hpp"

#include <QList>
#include <algorithm>

namespace fourier {
namespace {

QList<QRadioButton*> GroupOf(QRadioButton* button) {
  QWidget* parent = button->parentWidget();
  // A button without a parent is a group of its own.
  if (parent == nullptr) return {button};
  QList<QRadioButton*> group;
  for (QRadioButton* sibling : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
    if (sibling->autoExclusive()) group.append(sibling);
  }
  return group;
}

}  // namespace

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (checked) MoveTabStopToChecked();
  });
}

void RadioButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);  // makes this, the focused button, the tab stop
  MoveTabStopToChecked();             // a press released outside focuses without checking
}

void RadioButton::MoveTabStopToChecked() {
  const QList<QRadioButton*> group = GroupOf(this);
  const bool anyChecked = std::any_of(group.begin(), group.end(), [](QRadioButton* b) { return b->isChecked(); });
  // Taking the stop from every button here would leave the group out of Tab's reach.
  if (!anyChecked) return;
  for (QRadioButton* button : group) {
    const Qt::FocusPolicy policy = button->focusPolicy();
    // Only the Tab bit changes, so a button that takes focus by click still does.
    button->setFocusPolicy(button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

}  // namespace fourier
