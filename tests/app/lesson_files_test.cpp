// Lessons kept in files on the real window: saved and opened again bit for bit, opened by the
// menu's dialog, by a drop and by the command line; the title's name and mark; the question
// before closing a lesson with unsaved changes.

#include "app/lesson_files.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUrl>
#include <bit>
#include <cstring>
#include <limits>

#include "app/command_line.hpp"
#include "app/files_window.hpp"
#include "app/lesson_document.hpp"
#include "app/lesson_json.hpp"
#include "app/readout_text.hpp"
#include "dsp/period_signal.hpp"

namespace fourier {
namespace {

using testing_support::Answer;
using testing_support::Choose;
using testing_support::FilesWindowTest;
using testing_support::Settle;
using testing_support::WhenOpen;
using Limits = std::numeric_limits<double>;

bool SameBits(const Document& a, const Document& b) { return std::memcmp(&a, &b, sizeof(Document)) == 0; }
bool SameSignal(const Document& a, const Document& b) {
  for (int i = 1; i <= 256; ++i) {
    if (std::bit_cast<uint64_t>(a.Signal[i]) != std::bit_cast<uint64_t>(b.Signal[i])) return false;
  }
  return true;
}

// A document with what a JSON number would lose: signed zeros, subnormals, the extremes, and
// samples that need all 17 digits.
Document Extremes() {
  Document document = testing_support::LessonDocument();
  document.Signal[1] = -0.0;
  document.Signal[2] = Limits::denorm_min();
  document.Signal[3] = -Limits::denorm_min();
  document.Signal[4] = Limits::max();
  document.Signal[5] = Limits::lowest();
  document.Signal[6] = Limits::min();
  document.Spectrum[3] = -0.0;
  document.Spectrum[4] = 4.9e-324;
  document.Spectrum[100] = Limits::max();
  return document;
}

class LessonFilesTest : public FilesWindowTest {};

TEST_F(LessonFilesTest, ASavedLessonOpensAgainBitForBitWithItsGeneratorAndView) {
  const Document document = Extremes();
  form->Otworz(document, {17, false, false, true}, ChartView::Phase);
  const QString path = Path("lekcja.fourier");
  ASSERT_TRUE(main->Files->SaveTo(path));
  EXPECT_EQ(ShownTitle(), QStringLiteral("lekcja.fourier — Transformacja Fouriera"));
  EXPECT_FALSE(main->isWindowModified());

  // What the file holds: JSON of the format and version, every double as its 64 bits.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(json.value("format").toString(), "fourier-lesson");
  EXPECT_EQ(json.value("version").toInt(), 1);
  EXPECT_EQ(json.value("document").toObject().value("signal").toArray().at(0).toString(), "8000000000000000");

  // Anything else, then the file again.
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form->RBs, Qt::LeftButton);
  main->ActionAmplituda->trigger();
  Settle();
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("lekcja.fourier* — Transformacja Fouriera"));
  ASSERT_TRUE(main->Files->Open(path));
  EXPECT_TRUE(SameBits(Doc(), document));
  EXPECT_EQ(form->SB_T->value(), 17);
  EXPECT_TRUE(form->RBt->isChecked());
  EXPECT_EQ(form->View(), ChartView::Phase);
  EXPECT_TRUE(main->ActionFaza->isChecked());
  EXPECT_FALSE(main->isWindowModified());
  EXPECT_EQ(StepText(Steps().ToUndo().Name), QStringLiteral("otwarcie pliku"));
  EXPECT_EQ(main->Files->Recent().value(0), path);
  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  // Undoing the open is a change from the file.
  main->ActionCofnij->trigger();
  EXPECT_TRUE(main->isWindowModified());
}

TEST_F(LessonFilesTest, TheExportedCsvOpensBackToTheSameSignal) {
  form->Otworz(testing_support::LessonDocument(), {}, ChartView::Amplitude);
  const Document exported = Doc();
  const QString path = Path("dane.csv");
  ASSERT_TRUE(main->ExportTo(MainWindow::Export::Csv, path));
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  ASSERT_TRUE(main->Files->Open(path));
  EXPECT_TRUE(SameSignal(Doc(), exported));
  EXPECT_FALSE(Doc().Zeroed);
  // The spectrum is the transform of those samples.
  EXPECT_TRUE(SameBits(Doc(), DocumentOfSignal(exported.Signal)));
  // Data is no lesson file: the title names none, and closing would lose the step.
  EXPECT_EQ(main->Files->FilePath(), QString());
  EXPECT_TRUE(main->isWindowModified());
}

TEST_F(LessonFilesTest, TheMenuOpensTheFileChosenInItsDialog) {
  const QString path = Path("z menu.fourier");
  form->Otworz(Extremes(), {}, ChartView::Decibel);
  ASSERT_TRUE(main->Files->SaveTo(path));
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  const auto seen = WhenOpen<QFileDialog>([path](QFileDialog& dialog) { Choose(dialog, path); });
  QTest::keySequence(main->windowHandle(), QKeySequence::Open);
  Settle();
  EXPECT_TRUE(seen->seen);
  EXPECT_TRUE(SameBits(Doc(), Extremes()));
  EXPECT_EQ(form->View(), ChartView::Decibel);
  // Recent files open it too.
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  ASSERT_FALSE(main->Files->MenuOstatnie->actions().isEmpty());
  main->Files->MenuOstatnie->actions().constFirst()->trigger();
  EXPECT_TRUE(SameBits(Doc(), Extremes()));
}

TEST_F(LessonFilesTest, AFileDroppedOnTheWindowIsOpened) {
  const QString path = Path("upuszczony.fourier");
  form->Otworz(Extremes(), {}, ChartView::Amplitude);
  ASSERT_TRUE(main->Files->SaveTo(path));
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = form->Ramka->geometry().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &drop);
  Settle();
  EXPECT_TRUE(SameBits(Doc(), Extremes()));
  // Two files, or a web address, are not taken.
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  QDragEnterEvent refused(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  refused.setAccepted(false);
  QApplication::sendEvent(main.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(LessonFilesTest, TheCommandLinesFileIsOpened) {
  const QString path = Path("z wiersza poleceń.fourier");
  form->Otworz(Extremes(), {}, ChartView::Amplitude);
  ASSERT_TRUE(main->Files->SaveTo(path));
  // As main() does it for "fourier FILE", in a new window.
  const CommandLine command = ParseCommandLine({"/usr/bin/fourier", path}, QtOptions::TakenOut);
  ASSERT_FALSE(command.exitCode);
  MainWindow other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  EXPECT_TRUE(other.OpenPath(command.file));
  EXPECT_TRUE(SameBits(other.Form->State(), Extremes()));
  EXPECT_EQ(other.Files->FilePath(), path);
}

// What a user does in the save dialog: a name typed, then a folder entered by a double click.
// The lesson goes under the name the field shows, in that folder.
TEST_F(LessonFilesTest, TheSaveDialogSavesUnderTheNameTypedInTheFolderEntered) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("klasa")));
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  main->Files->SaveTo(Path("pierwsza.fourier"));  // the dialog opens in this file's folder
  QTest::mouseClick(form->Kl_szum, Qt::LeftButton);
  QString shown;
  const auto seen = WhenOpen<QFileDialog>([&shown](QFileDialog& dialog) {
    // Done as a user would; anything that does not happen closes the dialog, so the test ends.
    const auto enter = [&] {
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The folder's listing as it is shown: the detailed view or the list.
      QAbstractItemView* view = nullptr;
      for (auto* candidate : dialog.findChildren<QAbstractItemView*>()) {
        if (candidate->isVisible() && candidate->model() != nullptr && candidate->objectName().endsWith("View")) {
          view = candidate;
        }
      }
      if (name == nullptr || view == nullptr) return false;
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, QStringLiteral("moja"));
      // The folder's row, once the dialog has listed the folder.
      QModelIndex row;
      const bool listed = QTest::qWaitFor([&] {
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
          const QModelIndex at = view->model()->index(r, 0, view->rootIndex());
          if (at.data().toString() == QLatin1String("klasa")) row = at;
        }
        return row.isValid();
      });
      if (!listed) return false;
      view->scrollTo(row);
      // A double click as the system sends it: a press and a release, then the second press.
      const QPoint at = view->visualRect(row).center();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
      if (!QTest::qWaitFor([&] { return dialog.directory().dirName() == QLatin1String("klasa"); })) return false;
      shown = name->text();
      return true;
    };
    if (enter()) {
      static_cast<QDialog&>(dialog).accept();
    } else {
      ADD_FAILURE() << "the folder was not entered as a user enters it; the dialog is in "
                    << dialog.directory().path().toStdString();
      dialog.reject();
    }
  });
  ASSERT_TRUE(main->Files->SaveAs());
  EXPECT_TRUE(seen->seen);
  EXPECT_EQ(shown, QStringLiteral("moja"));
  EXPECT_EQ(main->Files->FilePath(), Path("klasa/moja.fourier"));
  EXPECT_TRUE(QFile::exists(Path("klasa/moja.fourier")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LessonFilesTest, ClosingWithUnsavedChangesAsks) {
  // Nothing done yet: no question.
  EXPECT_FALSE(main->isWindowModified());
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Transformacja Fouriera*"));

  const auto asked = WhenOpen<QMessageBox>([](QMessageBox& box) { Answer(box, "Anuluj"); });
  main->close();
  EXPECT_TRUE(asked->seen);
  EXPECT_TRUE(main->isVisible());

  // "Zapisz" without a file asks where, and closes once it is saved.
  const QString path = Path("przy zamknięciu.fourier");
  WhenOpen<QMessageBox>([path](QMessageBox& box) {
    WhenOpen<QFileDialog>([path](QFileDialog& dialog) { Choose(dialog, path); });
    Answer(box, "Zapisz");
  });
  main->close();
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(QFile::exists(path));

  // A change after that, thrown away.
  main->show();
  QTest::mouseClick(form->Kl_szum, Qt::LeftButton);
  EXPECT_TRUE(main->isWindowModified());
  WhenOpen<QMessageBox>([](QMessageBox& box) {
    EXPECT_TRUE(box.text().contains("przy zamknięciu.fourier"));
    Answer(box, "Odrzuć");
  });
  main->close();
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fourier
