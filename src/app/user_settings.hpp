#pragma once

// What the program remembers between runs, in Qt's settings for the organisation and program
// names of app_identity (on Linux ~/.config/Fourier/Fourier.conf): the language the user chose,
// the window's place and size, the chart's view and the folder of the last export. Each is
// read back as nothing when it was never stored or holds something this version cannot use.

#include <QByteArray>
#include <QString>
#include <optional>

#include "plot/chart_view.hpp"

namespace fourier {

QString StoredLanguage();
void StoreLanguage(const QString& code);

// QWidget::saveGeometry's bytes.
QByteArray StoredGeometry();
void StoreGeometry(const QByteArray& geometry);

std::optional<ChartView> StoredView();
void StoreView(ChartView view);

QString StoredExportFolder();
void StoreExportFolder(const QString& folder);

}  // namespace fourier
