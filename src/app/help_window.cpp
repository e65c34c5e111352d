/*
 * Shows the built-in manual in a window of its own and, on Qt's LanguageChange, loads the page and
 * title of the new language.
 */
#include "app/help_window.hpp"

#include <QEvent>
#include <QVBoxLayout>

#include "app/language.hpp"

namespace fourier {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("help"));
  Text = new QTextBrowser(this);
  Text->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  resize(640, 560);
  Retranslate();
}

QUrl HelpWindow::PageOf(const QString& code) { return QUrl(QStringLiteral("qrc:/help/%1/index.html").arg(code)); }

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void HelpWindow::Retranslate() {
  setWindowTitle(tr("Fourier — podręcznik"));
  // Goes to the index page of the current language, whichever page was open before.
  Text->setSource(PageOf(CurrentLanguage()));
}

}  // namespace fourier
