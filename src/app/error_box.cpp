#include "app/error_box.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstring>
#include <string_view>

#include "platform/errors.hpp"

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

// The program's own refusals among the failures, written here again for lupdate to find; the
// runtime's fixed texts ("Range check error") stay as they are in every language.
constexpr const char* kOwnTexts[] = {
    QT_TRANSLATE_NOOP("fourier::ErrorBox", "Harmoniczna jest zbyt mała, by odbudować sygnał"),
};
static_assert(std::string_view(kOwnTexts[0]) == kHarmonicTooSmallText);

// The failure's text in the language spoken now.
QString FailureText(const std::exception& failure) {
  for (const char* own : kOwnTexts) {
    if (std::strcmp(failure.what(), own) == 0) return QCoreApplication::translate("fourier::ErrorBox", own);
  }
  return QString::fromUtf8(failure.what());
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
  const QString text = ErrorBoxText(FailureText(failure));
  if (insidePaintEvent) {
    QTimer::singleShot(0, [caption, text] { Presenter()(caption, text); });
  } else {
    Presenter()(caption, text);
  }
}

}  // namespace fourier
