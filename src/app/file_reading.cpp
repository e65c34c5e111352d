#include "app/file_reading.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fourier {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("fourier::Files", text); }

QString TooLarge(qint64 bytes) {
  return Tr(QT_TRANSLATE_NOOP("fourier::Files", "plik ma %1 MB, a program otwiera pliki do %2 MB"))
      .arg(static_cast<double>(bytes) / 1e6, 0, 'f', 1)
      .arg(kMaxFileBytes / 1000000);
}

}  // namespace

QString OpenFailureText(const QString& path, const QString& reason) {
  return QCoreApplication::translate("fourier::Files", "Nie można otworzyć pliku „%1”: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

std::variant<QByteArray, QString> ReadFileBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nie ma takiego pliku"));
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
