#pragma once

// Reading a file the user opens: whole, into memory, never more than kMaxFileBytes, so a huge
// or endless file (a device, a pipe) is refused before it is read, and the message for a file
// that could not be opened names it and the reason.

#include <QByteArray>
#include <QString>
#include <exception>
#include <variant>

namespace fourier {

inline constexpr qint64 kMaxFileBytes = 100 * 1000 * 1000;

// "Nie można otworzyć pliku „path”: reason".
QString OpenFailureText(const QString& path, const QString& reason);
// A failure while a file was opened, as a reason in the user's words: out of memory is said so
// (std::bad_alloc's own text means nothing to a user).
QString FailureReason(const std::exception& failure);

// The file's bytes, or the reason it cannot be had: it is not a regular file, cannot be read,
// is empty, or is larger than kMaxFileBytes (told before reading, and again if it grows while
// being read).
std::variant<QByteArray, QString> ReadFileBytes(const QString& path);

}  // namespace fourier
