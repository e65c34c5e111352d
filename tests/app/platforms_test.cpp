// The window runs natively on the desktops it is made for: Qt's platform plugins for X11
// (xcb) and Wayland are installed beside the offscreen one the tests use.

#include <gtest/gtest.h>

#include <QDir>
#include <QLibraryInfo>

namespace fourier {
namespace {

class PlatformPluginTest : public testing::TestWithParam<const char*> {};

TEST_P(PlatformPluginTest, IsInstalled) {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  const QStringList found = platforms.entryList({QStringLiteral("libq%1*.so").arg(QLatin1String(GetParam()))});
  EXPECT_FALSE(found.isEmpty()) << "no " << GetParam() << " plugin in " << qPrintable(platforms.path());
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformPluginTest, testing::Values("xcb", "wayland", "offscreen"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fourier
