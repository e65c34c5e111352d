#include "app/error_box.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace fourier {
namespace {

void ShowModalBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.exec();
}

ErrorPresenter& Presenter() {
  static ErrorPresenter presenter = ShowModalBox;
  return presenter;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

QString ApplicationTitle(const QString& programPath) {
  QString name = QFileInfo(programPath).fileName();
  name = name.left(name.indexOf(QLatin1Char('.')));  // indexOf gives -1, the whole name, without a dot
  if (name.isEmpty()) return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

void SetErrorPresenter(ErrorPresenter presenter) { Presenter() = presenter ? std::move(presenter) : ShowModalBox; }

void ReportMessage(const QString& text) {
  Presenter()(ApplicationTitle(QCoreApplication::applicationFilePath()), text);
}

void ReportError(const std::exception& failure, bool insidePaintEvent) {
  const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
  const QString text = ErrorBoxText(QString::fromUtf8(failure.what()));
  if (insidePaintEvent) {
    QTimer::singleShot(0, [caption, text] { Presenter()(caption, text); });
  } else {
    Presenter()(caption, text);
  }
}

}  // namespace fourier
