#pragma once

// What a file the user opens holds: a lesson (.fourier), a column of values (CSV), or a
// recording (anything else libsndfile reads). The kind comes from the name's suffix; a file
// of another suffix that starts with "{" is taken for a lesson.

#include <QString>
#include <variant>
#include <vector>

#include "app/recording_file.hpp"
#include "session/lesson_file.hpp"

namespace fourier {

struct OpenedFile {
  enum class Kind { Lesson, Values, Recording };
  Kind What = Kind::Lesson;
  SavedLesson LessonRead;           // Kind::Lesson
  std::vector<double> Values;  // Kind::Values, 1..kMaxCsvValues of them
  Recording Sound;             // Kind::Recording
};

// Reads the file; when it cannot be had or holds none of these, the message to show, naming
// the file and the reason. Changes nothing.
std::variant<OpenedFile, QString> ReadOpenedFile(const QString& path);

}  // namespace fourier
