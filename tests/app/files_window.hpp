#pragma once

// The main window for the files' tests: shown offscreen, the error box a recorder, the recent
// files kept in the test's own settings, and the modal dialogs the window opens driven by the
// test as a user would drive them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/error_box.hpp"
#include "app/main_window.hpp"

namespace fourier::testing_support {

inline void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// What became of a dialog awaited: whether it opened; `stop` ends the waiting.
struct Awaited {
  bool seen = false;
  bool stop = false;
};

// Runs `drive` on the next modal dialog of type Dialog as soon as it is open (a QFileDialog, a
// QMessageBox, the span dialog), looking every 10 ms until it opens or the wait is stopped.
template <class Dialog>
std::shared_ptr<Awaited> WhenOpen(std::function<void(Dialog&)> drive,
                                  std::shared_ptr<Awaited> awaited = std::make_shared<Awaited>()) {
  QTimer::singleShot(10, [drive, awaited] {
    if (awaited->stop) return;
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      WhenOpen<Dialog>(drive, awaited);  // not open yet
      return;
    }
    awaited->seen = true;
    drive(*dialog);
  });
  return awaited;
}

// Chooses `path` in a file dialog as a user does, by its folder and the name typed into the
// dialog's name field, and accepts once the dialog itself names that file, as it will return it.
// (QFileDialog::selectFile leaves the name field alone while the field has the focus, so the
// dialog could return its suggested name instead.) A dialog that never gets there is a failure,
// and is closed, so that the test ends.
inline void Choose(QFileDialog& dialog, const QString& path, int triesLeft = 200) {
  const QFileInfo file(path);
  if (dialog.directory().absolutePath() != file.absolutePath()) dialog.setDirectory(file.absolutePath());
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name == nullptr) {
    ADD_FAILURE() << "the dialog has no name field";
    dialog.reject();
    return;
  }
  if (name->text() != file.fileName()) name->setText(file.fileName());
  if (dialog.selectedFiles() == QStringList{file.absoluteFilePath()}) {
    static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept, public in QDialog
    return;
  }
  if (triesLeft == 0) {
    ADD_FAILURE() << "the dialog does not take " << path.toStdString() << ": it names "
                  << dialog.selectedFiles().join(QStringLiteral(", ")).toStdString();
    dialog.reject();
    return;
  }
  QPointer<QFileDialog> open(&dialog);
  QTimer::singleShot(10, [open, path, triesLeft] {
    if (open) Choose(*open, path, triesLeft - 1);
  });
}

// Clicks the message box's button of this text.
inline void Answer(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  box.reject();
}

class FilesWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QSettings().remove(QStringLiteral("recentFiles"));
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Settle();
    form = main->Form;
  }
  void TearDown() override {
    // Closing never asks here: the tests that close do so themselves.
    main.reset();
    SetErrorPresenter(nullptr);
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  const Document& Doc() const { return form->State(); }
  const History& Steps() const { return form->Lesson().Steps(); }
  // The title as the desktop shows it, the mark for changes resolved.
  QString ShownTitle() const { return main->windowHandle()->title(); }

  QTemporaryDir folder;
  std::unique_ptr<MainWindow> main;
  TF_FFT* form = nullptr;
  std::vector<QString> errors;
};

}  // namespace fourier::testing_support
