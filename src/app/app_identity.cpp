#include "app/app_identity.hpp"

#include <QCoreApplication>
#include <QGuiApplication>

namespace fourier {

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Fourier"));
  QCoreApplication::setApplicationVersion(QStringLiteral(FOURIER_VERSION));
  QCoreApplication::setOrganizationName(QStringLiteral("Fourier"));
  QCoreApplication::setOrganizationDomain(QStringLiteral(FOURIER_ORGANIZATION_DOMAIN));
  // The installed entry's name without ".desktop"; the build sets it beside the install rules.
  QGuiApplication::setDesktopFileName(QStringLiteral(FOURIER_APP_ID));
}

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/icons/fourier.svg")); }

}  // namespace fourier
