#pragma once

// The guided lessons the program offers: those built into it (data/lessons) and those a
// teacher puts into the user's lessons folder, one JSON file each. A file that is no lesson is
// skipped with a message that names it and says why.

#include <QString>
#include <QStringList>
#include <vector>

#include "session/lesson.hpp"

namespace fourier {

struct FoundLessons {
  std::vector<Lesson> Lessons;
  QStringList Problems;  // "Lekcja „moja.json” pominięta: krok 2: brak tekstu"
};

// Every *.json of the folders, in name order, folder after folder.
FoundLessons LoadLessons(const QStringList& folders);

// The built-in lessons' folder and the user's own ("…/fourier/lessons").
QStringList LessonFolders();

// A lesson text (a title or a step) in the language spoken now.
QString LessonText(const std::string& text);

// Why a file is no lesson, in the language spoken now.
QString LessonFault(const QString& file, const LessonError& error);

}  // namespace fourier
