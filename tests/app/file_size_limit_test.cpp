// The program under a file-size limit (ulimit -f), as a shell starts it: SIGXFSZ at its default
// until the program's own setup. Each export past the limit must fail with EFBIG and say so in
// its one message, instead of ending the process with the document and its history.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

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
  // The child is this program started afresh, through the tests' main: a fork of a process
  // that runs threads could stop in a lock another thread held.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Kind kind = GetParam();
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        SetUpProcess();
        QTemporaryDir dir;
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::optional<QString> message = Export(kind, dir.filePath(QStringLiteral("plik")));
        // Unlimited again before the report: the death test keeps standard error in a file.
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::fprintf(stderr, "%s\nleft behind: [%s]\n", qPrintable(message.value_or(QStringLiteral("no message"))),
                     qPrintable(Entries(dir.path()).join(QLatin1Char(' '))));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "Nie można zapisać pliku „[^”]*/plik”: File too large\nleft behind: \\[\\]");
}

INSTANTIATE_TEST_SUITE_P(Files, FileSizeLimit, testing::Values(Kind::Csv, Kind::Wav, Kind::Png, Kind::Svg),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
}  // namespace fourier
