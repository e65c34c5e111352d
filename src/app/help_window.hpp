#pragma once

// The manual (Pomoc → Podręcznik, F1): a window beside the lesson that explains each band,
// control, view, key and term, with pictures, in the language the program speaks. The pages
// are HTML built into the program (data/help/), one for each language.

#include <QTextBrowser>
#include <QWidget>

namespace fourier {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QTextBrowser* Text = nullptr;

  // The resource of the manual in language `code`: "qrc:/help/<code>/index.html".
  static QUrl PageOf(const QString& code);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The page and the title in the language of now.
  void Retranslate();
};

}  // namespace fourier
