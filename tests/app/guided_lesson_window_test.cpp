// Guided lessons in the real window: offered in the Lekcje menu, a panel beside the window
// with the step's text and the control it asks for outlined, and a teacher's broken file
// skipped with a message that names it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/error_box.hpp"
#include "app/guided_lessons.hpp"
#include "app/main_window.hpp"

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

TEST(GuidedLessonWindow, TheFirstLessonLeadsFromControlToControl) {
  SetErrorPresenter([](const QString&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
  MainWindow main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Settle();
  ASSERT_EQ(main.Lessons.size(), 3u);
  EXPECT_TRUE(main.LessonProblems.isEmpty());
  QAction* first = nullptr;
  for (QAction* action : main.MenuLekcje->actions()) {
    if (action->text() == QStringLiteral("Szereg Fouriera fali prostokątnej")) first = action;
  }
  ASSERT_NE(first, nullptr);
  first->trigger();
  Settle();
  EXPECT_TRUE(main.LessonDock->isVisible());
  EXPECT_EQ(main.Lesson->Progress->text(), QStringLiteral("Krok 1 z 8"));
  EXPECT_EQ(main.Lesson->Outlined(), main.Form->Kl_zero);
  QTest::mouseClick(main.Form->Kl_zero, Qt::LeftButton);
  Settle();
  EXPECT_EQ(main.Lesson->Progress->text(), QStringLiteral("Krok 2 z 8"));
  EXPECT_EQ(main.Lesson->Outlined(), main.Form->RBp);
  EXPECT_TRUE(main.Lesson->Text->text().startsWith(QStringLiteral("Wybierz falę prostokątną")));
  // The outline stands over the picture's window, never in the picture.
  EXPECT_EQ(main.Form->Ramka->Shown().pixel(5, 5), main.Form->Ramka->Shown().pixel(6, 5));
  // It follows its control when the window's layout moves it, and stays off the paint box.
  auto* outline = main.findChild<QWidget*>(QStringLiteral("lessonHighlight"));
  ASSERT_NE(outline, nullptr);
  for (const QSize size : {QSize(742, 519), QSize(1100, 800), QSize(560, 420)}) {
    main.resize(size);
    Settle();
    QWidget* top = outline->parentWidget();
    const QRect control(main.Form->RBp->mapTo(top, QPoint(0, 0)), main.Form->RBp->size());
    EXPECT_EQ(outline->geometry(), control.adjusted(-3, -3, 3, 3)) << size.width() << " x " << size.height();
    const QRect box(main.Form->Ramka->mapTo(top, QPoint(0, 0)), main.Form->Ramka->size());
    EXPECT_FALSE(outline->geometry().intersects(box)) << size.width() << " x " << size.height();
  }
  QTest::mouseClick(main.Lesson->End, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(main.LessonDock->isVisible());
  EXPECT_EQ(main.Lesson->Outlined(), nullptr);
  SetErrorPresenter(nullptr);
}

TEST(GuidedLessonWindow, ABrokenLessonFileIsSkippedWithItsReason) {
  QTemporaryDir folder;
  const auto write = [&](const char* name, const char* text) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  write("a-dobra.json", R"({"title": "Dobra", "steps": [{"text": "Czytaj."}]})");
  write("b-zla.json", R"({"title": "Zła", "steps": [{"text": "a", "until": {"kolor": 1}}]})");
  write("c-pusta.json", "");
  // A lesson but for its size: a title of a mebibyte.
  write("d-duza.json", (R"({"title": ")" + std::string(1 << 20, 't') + R"(", "steps": [{"text": "a"}]})").c_str());
  const FoundLessons found = LoadLessons({folder.path()});
  ASSERT_EQ(found.Lessons.size(), 1u);
  EXPECT_EQ(found.Lessons[0].Title, "Dobra");
  ASSERT_EQ(found.Problems.size(), 3);
  EXPECT_EQ(found.Problems[0], QStringLiteral("Lekcja „b-zla.json” pominięta: krok 1: nieznany warunek „kolor”"));
  EXPECT_TRUE(found.Problems[1].startsWith(QStringLiteral("Lekcja „c-pusta.json” pominięta: to nie jest poprawny JSON")))
      << found.Problems[1].toStdString();
  EXPECT_EQ(found.Problems[2], QStringLiteral("Lekcja „d-duza.json” pominięta: plik jest za duży"));
}

// A teacher's texts are shown as written: markup stays text, and nothing it names is loaded.
TEST(GuidedLessonWindow, ALessonsTextsAreShownAsPlainText) {
  SetErrorPresenter([](const QString&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
  MainWindow main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Settle();
  const auto parsed = ParseLesson(R"({"title": "<b>Tytuł</b>", "steps": [{"text": "<p>Zobacz:</p><img src=\"nic.png\">"}]})");
  ASSERT_TRUE(std::holds_alternative<Lesson>(parsed));
  main.Form->Lesson().StartLesson(std::get<Lesson>(parsed));
  Settle();
  for (const QLabel* label : {main.Lesson->Title, main.Lesson->Text}) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Rich text would be as wide as its words without the tags.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(QStringLiteral("<b>Tytuł</b>")));
  }
  EXPECT_EQ(main.Lesson->Text->text(), QStringLiteral("<p>Zobacz:</p><img src=\"nic.png\">"));
  SetErrorPresenter(nullptr);
}

}  // namespace
}  // namespace fourier
