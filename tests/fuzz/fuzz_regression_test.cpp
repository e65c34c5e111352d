// Every input a fuzz target ever failed on (tests/fuzz/regressions/<target>/) and every seed of
// its corpus (tests/fuzz/corpus/<target>/), run through the target's body in the normal build:
// each must return normally. A fault shows as an exception that is not the runtime's, or as an
// abort with the broken invariant on stderr.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.hpp"

namespace fourier::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = FOURIER_FUZZ_DIR;

struct SavedInput {
  const FuzzTarget* target;
  fs::path file;
  std::string name;  // <target>_<file name>, as GoogleTest allows it
  friend void PrintTo(const SavedInput& input, std::ostream* os) { *os << input.file.string(); }
};

std::string TestNameOf(const FuzzTarget& target, const fs::path& file) {
  std::string name = std::string(target.name) + "_" + file.filename().string();
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
  return name;
}

// The files of <folder>/<target>/ for every target, in name order. Hidden files are not inputs.
std::vector<SavedInput> InputsUnder(const char* folder) {
  std::vector<SavedInput> inputs;
  for (const FuzzTarget& target : AllFuzzTargets()) {
    const fs::path dir = kFuzzDir / folder / target.name;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) inputs.push_back({&target, file, TestNameOf(target, file)});
  }
  return inputs;
}

std::vector<uint8_t> BytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class SavedInputTest : public testing::TestWithParam<SavedInput> {};

TEST_P(SavedInputTest, ReturnsNormally) {
  if (!fs::exists(GetParam().file)) GTEST_SKIP() << "removed since the tests were built";
  const std::vector<uint8_t> bytes = BytesOf(GetParam().file);
  ASSERT_EQ(bytes.size(), fs::file_size(GetParam().file)) << "unreadable";
  GetParam().target->body(bytes.data(), bytes.size());
}

std::string NameOf(const testing::TestParamInfo<SavedInput>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Regressions, SavedInputTest, testing::ValuesIn(InputsUnder("regressions")), NameOf);
INSTANTIATE_TEST_SUITE_P(Seeds, SavedInputTest, testing::ValuesIn(InputsUnder("corpus")), NameOf);

// An input filed under a folder no target reads would never run.
TEST(SavedInputFolders, EveryFolderIsATargetAndHoldsOnlyFiles) {
  for (const char* folder : {"regressions", "corpus"}) {
    if (!fs::is_directory(kFuzzDir / folder)) continue;
    for (const fs::directory_entry& dir : fs::directory_iterator(kFuzzDir / folder)) {
      const std::string name = dir.path().filename().string();
      const bool known = std::any_of(AllFuzzTargets().begin(), AllFuzzTargets().end(),
                                     [&](const FuzzTarget& target) { return name == target.name; });
      EXPECT_TRUE(known && dir.is_directory()) << dir.path() << " is not the folder of a fuzz target";
      if (!dir.is_directory()) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path() << " is not an input file";
      }
    }
  }
}

// The fuzzer starts each target from its seeds; without any it starts from nothing.
TEST(SavedInputFolders, EveryTargetHasSeeds) {
  for (const FuzzTarget& target : AllFuzzTargets()) {
    const fs::path dir = kFuzzDir / "corpus" / target.name;
    EXPECT_TRUE(fs::is_directory(dir) && !fs::is_empty(dir)) << dir << " holds no seeds";
  }
}

// A target is named in four places; one left out of the build or of scripts/fuzz would never
// be fuzzed, and its seeds would only run here.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NamesOfTheBodies() {
  std::vector<std::string> names;
  for (const FuzzTarget& target : AllFuzzTargets()) names.emplace_back(target.name);
  return Sorted(names);
}

// FOURIER_FUZZ_TARGETS of tests/fuzz/fuzz_bodies.cmake, which the libFuzzer build makes.
std::vector<std::string> NamesBuilt() {
  std::vector<std::string> names;
  std::stringstream list(FOURIER_FUZZ_TARGETS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return Sorted(names);
}

// The all_targets=( ... ) list of scripts/fuzz, a name a line, each with its comment.
std::vector<std::string> NamesScriptsFuzzRuns() {
  std::ifstream script(FOURIER_FUZZ_SCRIPT);
  std::vector<std::string> names;
  bool inList = false;
  for (std::string line; std::getline(script, line);) {
    if (line.rfind("all_targets=(", 0) == 0) {
      inList = true;
    } else if (inList && line.rfind(")", 0) == 0) {
      break;
    } else if (inList) {
      std::istringstream words(line);
      std::string name;
      if (words >> name && name.front() != '#') names.push_back(name);
    }
  }
  return Sorted(names);
}

TEST(FuzzTargetLists, EveryBodyIsBuiltRunAndHasItsEntryPoint) {
  EXPECT_EQ(NamesBuilt(), NamesOfTheBodies()) << "tests/fuzz/fuzz_bodies.cmake and AllFuzzTargets differ";
  EXPECT_EQ(NamesScriptsFuzzRuns(), NamesOfTheBodies()) << "scripts/fuzz's all_targets and AllFuzzTargets differ";
  for (const FuzzTarget& target : AllFuzzTargets()) {
    const fs::path entry = kFuzzDir / ("fuzz_" + std::string(target.name) + ".cpp");
    EXPECT_TRUE(fs::is_regular_file(entry)) << entry << " is missing";
  }
}

}  // namespace
}  // namespace fourier::fuzz
