/*
 * Each function builds its own QSettings from the application-wide names, so those must be set
 * before the first call. Strings and bytes pass through unchecked, and a missing key comes back
 * empty; only the view is translated, through kViews in both directions.
 */
#include "app/user_settings.hpp"

#include <QSettings>

namespace fourier {
namespace {

// Views by name, so a file written by one version reads the same in the next.
constexpr struct {
  ChartView view;
  const char* name;
} kViews[] = {{ChartView::Amplitude, "amplitude"}, {ChartView::Phase, "phase"}, {ChartView::Decibel, "decibel"}};

}  // namespace

QString StoredLanguage() { return QSettings().value(QStringLiteral("language")).toString(); }

void StoreLanguage(const QString& code) { QSettings().setValue(QStringLiteral("language"), code); }

QByteArray StoredGeometry() { return QSettings().value(QStringLiteral("window/geometry")).toByteArray(); }

void StoreGeometry(const QByteArray& geometry) { QSettings().setValue(QStringLiteral("window/geometry"), geometry); }

std::optional<ChartView> StoredView() {
  const QString name = QSettings().value(QStringLiteral("window/view")).toString();
  for (const auto& known : kViews) {
    // The comparison is case-sensitive, and a missing key gives an empty name that matches no
    // entry.
    if (name == QLatin1String(known.name)) return known.view;
  }
  return std::nullopt;
}

// A view without an entry in kViews writes nothing, so the name stored earlier stays.
void StoreView(ChartView view) {
  for (const auto& known : kViews) {
    if (known.view == view) QSettings().setValue(QStringLiteral("window/view"), QString::fromLatin1(known.name));
  }
}

QString StoredExportFolder() { return QSettings().value(QStringLiteral("export/folder")).toString(); }

void StoreExportFolder(const QString& folder) { QSettings().setValue(QStringLiteral("export/folder"), folder); }

}  // namespace fourier
