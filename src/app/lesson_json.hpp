#pragma once

// The lesson file (.fourier) as JSON through QJsonDocument: what session/lesson_file.hpp says
// its fields mean, here written and read, and a refusal worded for the user.

#include <QByteArray>
#include <QString>
#include <variant>

#include "session/lesson_file.hpp"

namespace fourier {

inline constexpr const char* kLessonSuffix = "fourier";

// The file's bytes: indented JSON, keys in Qt's order.
QByteArray LessonJson(const SavedLesson& lesson);

// The lesson in the bytes, or why they are none (in the user's words, without the file's name).
std::variant<SavedLesson, QString> LessonOfJson(const QByteArray& bytes);

}  // namespace fourier
