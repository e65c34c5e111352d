#include "app/file_reading.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <filesystem>
#include <new>
#include <system_error>

namespace fourier {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("fourier::Files", text); }

QString TooLarge(qint64 bytes) {
  // With as many decimals as it takes to tell the size from the limit: a byte over 100 MB is
  // not "100.0 MB".
  const QLocale locale;
  const double megabytes = static_cast<double>(bytes) / 1e6;
  int decimals = 1;
  while (decimals < 6 && locale.toString(megabytes, 'f', decimals) == locale.toString(kMaxFileBytes / 1e6, 'f', decimals)) {
    ++decimals;
  }
  return Tr(QT_TRANSLATE_NOOP("fourier::Files", "plik ma %1 MB, a program otwiera pliki do %2 MB"))
      .arg(locale.toString(megabytes, 'f', decimals), locale.toString(kMaxFileBytes / 1000000));
}

// Why the file cannot be seen: not there, or behind a folder the user may not enter, or a name
// the system cannot be given.
QString Unseen(const QString& path) {
  // A name whose bytes were not UTF-8 reached the program with replacement characters in it:
  // the file may exist, under bytes the program cannot name.
  if (path.contains(QChar::ReplacementCharacter)) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files",
                                "nazwa pliku nie jest zapisana w UTF-8, więc program nie może jej podać systemowi; "
                                "zmień nazwę pliku"));
  }
  std::error_code error;
  (void)std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
  if (error == std::errc::permission_denied) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "brak uprawnień do wejścia do folderu, w którym jest plik"));
  }
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
    return QString::fromLocal8Bit(error.message());
  }
  return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nie ma takiego pliku"));
}

}  // namespace

QString FailureReason(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "brak pamięci, by go odczytać"));
  }
  return QString::fromUtf8(failure.what());
}

QString OpenFailureText(const QString& path, const QString& reason) {
  return QCoreApplication::translate("fourier::Files", "Nie można otworzyć pliku „%1”: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

std::variant<QByteArray, QString> ReadFileBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Unseen(path);
  if (info.isDir()) return Tr(QT_TRANSLATE_NOOP("fourier::Files", "to jest folder"));
  if (!info.isFile()) return Tr(QT_TRANSLATE_NOOP("fourier::Files", "to nie jest zwykły plik"));
  if (info.size() > kMaxFileBytes) return TooLarge(info.size());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  // One byte past the limit tells a file that grew (or a device without a size) from one that fits.
  QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return file.errorString();
  if (bytes.size() > kMaxFileBytes) return TooLarge(bytes.size());
  if (bytes.isEmpty()) return Tr(QT_TRANSLATE_NOOP("fourier::Files", "plik jest pusty"));
  return bytes;
}

}  // namespace fourier
