// The lesson kept safe while it changes, on the real window: the run's own file exists exactly
// while something is unsaved and holds the lesson bit for bit; a run still going is never
// offered to another; the next start offers what an ended run left and restores it as a change
// to its own file. (tests/scripts/crash_recovery_test.sh kills the real program to see it.)

#include "app/lesson_recovery.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "app/export_files.hpp"
#include "app/files_window.hpp"
#include "app/lesson_json.hpp"

namespace fourier {
namespace {

using testing_support::Answer;
using testing_support::FilesWindowTest;
using testing_support::Settle;
using testing_support::WhenOpen;

bool SameBits(const Document& a, const Document& b) {
  return a.Zeroed == b.Zeroed && std::memcmp(&a.Signal, &b.Signal, sizeof a.Signal) == 0 &&
         std::memcmp(&a.Spectrum, &b.Spectrum, sizeof a.Spectrum) == 0;
}

// The lesson a file holds; fails the test when it holds none.
SavedLesson Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  auto lesson = LessonOfJson(file.readAll());
  EXPECT_TRUE(std::holds_alternative<SavedLesson>(lesson)) << path.toStdString();
  return std::holds_alternative<SavedLesson>(lesson) ? std::get<SavedLesson>(lesson) : SavedLesson{};
}

bool Exists(const QString& path) {
  // Written a moment after the step, once the event loop is idle.
  return QTest::qWaitFor([&] { return QFile::exists(path); }, 3000);
}
bool Gone(const QString& path) {
  return QTest::qWaitFor([&] { return !QFile::exists(path); }, 3000);
}

class LessonRecoveryTest : public FilesWindowTest {
 protected:
  void SetUp() override {
    FilesWindowTest::SetUp();
    ASSERT_TRUE(kept.isValid());
    main->KeepLessonSafe(kept.path());
  }
  // What an ended run left, as it leaves it: its lesson and where the lesson's file was.
  void LeaveBehind(const SavedLesson& lesson, const QString& source) {
    ASSERT_FALSE(WriteWhole(kept.filePath(QStringLiteral("4242-1.fourier")), LessonJson(lesson)));
    if (!source.isEmpty()) {
      ASSERT_FALSE(WriteWhole(kept.filePath(QStringLiteral("4242-1.source")), source.toUtf8()));
    }
  }
  QStringList KeptFiles() const { return QDir(kept.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir kept;
};

TEST_F(LessonRecoveryTest, KeptWhileSomethingIsUnsavedAndGoneAtANormalEnd) {
  const QString own = main->Recovery->FilePath();
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  ASSERT_TRUE(Exists(own));
  EXPECT_TRUE(SameBits(Read(own).Document, Doc()));
  EXPECT_EQ(Read(own).Generator.Position, form->SB_T->value());

  // Saved: nothing is unsaved, nothing is kept.
  const QString path = Path("lekcja.fourier");
  ASSERT_TRUE(main->Files->SaveTo(path));
  EXPECT_TRUE(Gone(own));
  // Changed again: kept with the lesson file it changes.
  QTest::mouseClick(form->Kl_szum, Qt::LeftButton);
  ASSERT_TRUE(Exists(own));
  EXPECT_TRUE(SameBits(Read(own).Document, Doc()));
  QFile source(QString(own).replace(QStringLiteral(".fourier"), QStringLiteral(".source")));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(source.readAll()), QFileInfo(path).absoluteFilePath());
  source.close();
  // Undone back to the file: nothing unsaved again.
  main->ActionCofnij->trigger();
  EXPECT_TRUE(Gone(own));
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  ASSERT_TRUE(Exists(own));

  // A normal end takes this run's files, its lock too.
  main.reset();
  EXPECT_EQ(KeptFiles(), QStringList{});
  EXPECT_TRUE(errors.empty());
}

TEST_F(LessonRecoveryTest, OnlyWhatEndedRunsLeftIsOffered) {
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  ASSERT_TRUE(Exists(main->Recovery->FilePath()));
  // This run holds its lock: it is no ended run, whoever asks.
  EXPECT_TRUE(LessonRecovery::LeftBehind(kept.path()).empty());
  MainWindow other;
  other.KeepLessonSafe(kept.path());
  EXPECT_TRUE(LessonRecovery::LeftBehind(kept.path()).empty());
  // A run whose process has gone leaves its lesson beside a stale lock, or none.
  LeaveBehind(main->Files->Current(), QString());
  const auto left = LessonRecovery::LeftBehind(kept.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].Lesson, kept.filePath(QStringLiteral("4242-1.fourier")));
  EXPECT_EQ(left[0].Source, QString());
}

TEST_F(LessonRecoveryTest, TheNextStartRestoresTheLessonAsAChangeToItsFile) {
  // The ended run had opened a lesson file and changed it: the square wave, without a harmonic.
  const QString path = Path("szereg.fourier");
  ASSERT_TRUE(main->Files->SaveTo(path));
  QTest::mouseClick(form->Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form->RBp, Qt::LeftButton);
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  const SavedLesson changed = main->Files->Current();
  main.reset();  // a normal end of the test's first window
  ASSERT_EQ(KeptFiles(), QStringList{});
  LeaveBehind(changed, path);

  main = std::make_unique<MainWindow>();
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  form = main->Form;
  main->KeepLessonSafe(kept.path());
  QString question;
  const auto asked = WhenOpen<QMessageBox>([&question](QMessageBox& box) {
    question = box.text() + QStringLiteral(" ") + box.informativeText();
    Answer(box, "Przywróć");
  });
  main->OfferRecovery();
  EXPECT_TRUE(asked->seen);
  EXPECT_TRUE(question.startsWith(QStringLiteral("Przywrócić lekcję sprzed awarii?"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("„szereg.fourier”"))) << question.toStdString();
  EXPECT_TRUE(SameBits(Doc(), changed.Document));
  EXPECT_TRUE(form->RBp->isChecked());
  EXPECT_EQ(main->Files->FilePath(), QFileInfo(path).absoluteFilePath());
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("szereg.fourier* — Transformacja Fouriera"));
  // The ended run's files are gone; this run keeps the lesson now.
  EXPECT_FALSE(QFile::exists(kept.filePath(QStringLiteral("4242-1.fourier"))));
  EXPECT_FALSE(QFile::exists(kept.filePath(QStringLiteral("4242-1.source"))));
  ASSERT_TRUE(Exists(main->Recovery->FilePath()));
  EXPECT_TRUE(SameBits(Read(main->Recovery->FilePath()).Document, changed.Document));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LessonRecoveryTest, RefusedItIsForgottenAndPutOffItWaits) {
  const SavedLesson before = main->Files->Current();
  SavedLesson other = before;
  other.Document.Signal[1] += 1;
  LeaveBehind(other, QString());
  // The box closed without an answer: asked again at the next start.
  WhenOpen<QMessageBox>([](QMessageBox& box) { box.reject(); });
  main->OfferRecovery();
  EXPECT_EQ(LessonRecovery::LeftBehind(kept.path()).size(), 1u);
  WhenOpen<QMessageBox>([](QMessageBox& box) { Answer(box, "Odrzuć"); });
  main->OfferRecovery();
  EXPECT_TRUE(LessonRecovery::LeftBehind(kept.path()).empty());
  EXPECT_TRUE(SameBits(Doc(), before.Document));
  // Nothing left: no question.
  const auto asked = WhenOpen<QMessageBox>([](QMessageBox& box) { box.reject(); });
  main->OfferRecovery();
  Settle();
  asked->stop = true;
  EXPECT_FALSE(asked->seen);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fourier
