#pragma once

// What this process has mapped of the media module and the libraries only it needs, read from
// /proc/self/maps, for the tests of when the module is loaded.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <set>

namespace fourier::testing_support {

// The libraries the media module brings and the program must not load before it.
inline const QStringList kMediaLibraries = {QStringLiteral("libQt6Multimedia.so"), QStringLiteral("libsndfile.so"),
                                            QStringLiteral("libQt6PrintSupport.so"), QStringLiteral("libpulse.so")};

// The file names of the objects mapped into this process.
inline std::set<QString> MappedFiles() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  std::set<QString> names;
  if (!maps.open(QIODevice::ReadOnly)) return names;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0) names.insert(QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName());
  }
  return names;
}

// Those of `libraries` (names up to ".so") that are mapped.
inline QStringList Mapped(const QStringList& libraries) {
  const std::set<QString> names = MappedFiles();
  QStringList mapped;
  for (const QString& library : libraries) {
    for (const QString& name : names) {
      if (name.startsWith(library)) {
        mapped << library;
        break;
      }
    }
  }
  return mapped;
}

}  // namespace fourier::testing_support
