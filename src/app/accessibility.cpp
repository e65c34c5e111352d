/*
 * Makes the chart and the period scroll bar readable to assistive technology. InstallAccessibility
 * registers Factory, which Qt calls with a class name when it needs an accessible interface; the
 * object returned reads its text and values from the live widget on each request, so it keeps no
 * state of its own. The scroll bar's focus frame is drawn here as well.
 */
#include "app/accessibility.hpp"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include "app/paint_box.hpp"
#include "dsp/waveform.hpp"

namespace fourier {
namespace {

class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

  QString text(QAccessible::Text t) const override {
    // The readout the window keeps as the chart's description is what the chart's value says.
    // Screen readers over AT-SPI ask no value of a chart, but speak a focused object's name
    // when it changes: the name carries the readout too.
    const QString readout = widget()->accessibleDescription();
    if (t == QAccessible::Value) return readout;
    if (t == QAccessible::Name && !readout.isEmpty())
      return widget()->accessibleName() + QStringLiteral(": ") + readout;
    // Also reached for the name while there is no readout, so no bare colon is spoken.
    return QAccessibleWidget::text(t);
  }
};

class PeriodAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit PeriodAccessible(PeriodScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast moves the pointer to the second base class; the caller gets a void* and could not
    // do that itself.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      // Speaks the period, with two decimals in the user's number format, whereas currentValue
      // gives the bar's raw position.
      return QCoreApplication::translate("fourier::Readout", "%1 próbki")
          .arg(QLocale().toString(PeriodOf({.Position = Bar()->value(), .SnapPeriod = Bar()->Snap}), 'f', 2));
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Bar()->value(); }
  // Goes through the widget, which clamps to its range and signals the change as for any other
  // move.
  void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

 private:
  PeriodScrollBar* Bar() const { return static_cast<PeriodScrollBar*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(PaintBox::staticMetaObject.className())) {
    return new ChartAccessible(static_cast<QWidget*>(object));
  }
  if (className == QLatin1String(PeriodScrollBar::staticMetaObject.className())) {
    return new PeriodAccessible(static_cast<PeriodScrollBar*>(object));
  }
  // Null leaves other classes to Qt's remaining factories and built-in interfaces.
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // A local static is initialised once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void PeriodScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
  // A one-pixel pen is centred on its line; the half-pixel inset puts the frame on the outermost
  // pixels instead of half outside.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace fourier
