// Bad store and settings paths on the command line: each is refused with a message, and none of them opens
// or creates a store anywhere (the player's real profile least of all).
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct BadPath {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's own folder
  std::string settingsVariable;   // FENWOLD_SETTINGS, when not empty ("@" as above)
  int status;
  const char* message;
};

const BadPath kCases[] = {
    {"EmptyStoreOption", {"--headless", "--store", ""}, "", 2, "fenwold: --store: the path is empty"},
    {"EmptyStoreAssignment", {"--headless", "--store="}, "", 2, "fenwold: --store: the path is empty"},
    {"ToolWithAnEmptyStore", {"store", "list", "--store="}, "", 2, "fenwold store: --store: the path is empty"},
    {"ToolWithoutAStorePath", {"store", "list", "--store"}, "", 2, "fenwold store: --store: a path must follow it"},
    {"ListOfAMissingStore", {"store", "list", "--store", "@/new/progress.db"}, "", 1,
     "there is no store at @/new/progress.db: nothing has been saved there yet"},
    {"GetFromAMissingStore", {"store", "get", "nowGold", "--store", "@/progress.db"}, "", 1,
     "there is no store at @/progress.db"},
    {"ListOfTheMissingDefaultStore", {"store", "list"}, "", 1, "there is no store at @/data/fenwold/progress.db"},
    {"SettingsVariableNamingAMissingFile", {"--headless", "--store", "@/progress.db"}, "@/missing.conf", 2,
     "fenwold: settings: @/missing.conf: no such file (named by FENWOLD_SETTINGS)"},
};

void PrintTo(const BadPath& bad, std::ostream* out) { *out << bad.name; }

std::string Expand(const std::string& text, const std::string& folder) {
  std::string out = text;
  for (size_t at = out.find('@'); at != std::string::npos; at = out.find('@', at + folder.size()))
    out.replace(at, 1, folder);
  return out;
}

class BadStorePath : public ::testing::TestWithParam<BadPath> {};

TEST_P(BadStorePath, IsRefusedAndCreatesNoStore) {
  const BadPath& bad = GetParam();
  TempDir dir;
  const std::string folder = dir.path().string();
  std::vector<std::string> args;
  for (const std::string& a : bad.args) args.push_back(Expand(a, folder));
  args.insert(args.end(), {"--script", dir.Write("quit.txt", "quit\n")});
  if (args[0] == "store") args.resize(args.size() - 2); // the tool takes no script
  // The default store lives under the test's folder, so a run that fell back to it would leave it there.
  std::vector<std::string> environment = {"XDG_DATA_HOME=" + folder + "/data", "HOME=" + folder + "/home"};
  if (!bad.settingsVariable.empty()) environment.push_back("FENWOLD_SETTINGS=" + Expand(bad.settingsVariable, folder));

  RunResult run = RunGameWithEnvironment(args, environment);
  EXPECT_EQ(run.status, bad.status) << run.err;
  EXPECT_NE(run.err.find(Expand(bad.message, folder)), std::string::npos) << run.err;
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.path().filename() != "quit.txt") left.push_back(entry.path().string());
  EXPECT_TRUE(left.empty()) << "created " << left.front();
}

INSTANTIATE_TEST_SUITE_P(Table, BadStorePath, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadPath>& info) { return std::string(info.param.name); });

} // namespace
