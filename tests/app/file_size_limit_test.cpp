// The program under a file-size limit (ulimit -f), as a shell starts it: SIGXFSZ at its default
// until the program's own setup. Each export past the limit must fail with EFBIG and say so in
// its one message, instead of ending the process with the document and its history.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>

#include "app/export_kinds.hpp"
#include "app/process_setup.hpp"

namespace fourier {
namespace {

using testing_support::Export;
using testing_support::Kind;
using testing_support::KindName;

QStringList Entries(const QString& directory) {
  return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A child process starts with SIGXFSZ at its default, is set up as main sets up the program,
// then lets no file grow past 64 bytes. Without the setup the first write past them ends the
// child with SIGXFSZ (a shell reports exit 153); with it the write fails with EFBIG and the
// export says so.
class FileSizeLimit : public testing::TestWithParam<Kind> {};

TEST_P(FileSizeLimit, TheProgramSurvivesAndTheExportSaysTheFileIsTooLarge) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plik"));
  const Kind kind = GetParam();
  // The message comes back through a pipe: the child's standard error, which the death test
  // keeps in a file, is held to the same 64 bytes.
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        SetUpProcess();
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::optional<QString> message = Export(kind, path);
        const QByteArray text = message.value_or(QStringLiteral("(no message)")).toUtf8();
        const bool sent = ::write(channel[1], text.constData(), static_cast<std::size_t>(text.size())) == text.size();
        std::_Exit(sent ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  ::close(channel[1]);
  QByteArray received;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) received.append(buffer, n);
  ::close(channel[0]);
  EXPECT_EQ(QString::fromUtf8(received),
            QStringLiteral("Nie można zapisać pliku „%1”: File too large").arg(QDir::toNativeSeparators(path)));
  EXPECT_EQ(Entries(dir.path()), QStringList());  // nothing half-written left behind
}

INSTANTIATE_TEST_SUITE_P(Files, FileSizeLimit, testing::Values(Kind::Csv, Kind::Wav, Kind::Png, Kind::Svg),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
}  // namespace fourier
