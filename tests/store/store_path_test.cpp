/*
 * Checks which path fw::ResolveStorePath picks from its argument, FENWOLD_STORE, XDG_DATA_HOME and
 * HOME. Each test builds an Environment, calls the resolver while that object is alive, and checks
 * the result; its destructor then puts the variables back. The environment belongs to the whole
 * process, so these cases must not run on parallel threads.
 */
#include "platform/store/StorePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace {

// Sets or unsets the variables for one case and puts the old values back afterwards.
class Environment {
public:
  explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      // Copied before Apply runs, because setenv or unsetenv may invalidate the pointer getenv
      // returned. nullopt records that the variable did not exist, so the destructor unsets it
      // again.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Apply(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) Apply(name, value);
  }

private:
  static void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ResolveStorePath, FirstOfCommandLineEnvironmentDataHomeAndHome) {
  const std::nullopt_t unset = std::nullopt;
  struct Case {
    std::string commandLine;
    std::optional<std::string> store, dataHome, home;
    std::string expected;
  } const cases[] = {
      {"/cli/p.db", "/env/p.db", "/xdg", "/home/u", "/cli/p.db"},
      {"", "/env/p.db", "/xdg", "/home/u", "/env/p.db"},
      {"", "", "/xdg", "/home/u", "/xdg/fenwold/progress.db"},
      {"", unset, "/xdg", "/home/u", "/xdg/fenwold/progress.db"},
      {"", unset, "", "/home/u", "/home/u/.local/share/fenwold/progress.db"},
      {"", unset, unset, "/home/u", "/home/u/.local/share/fenwold/progress.db"},
      {"", unset, "relative/xdg", "/home/u", "/home/u/.local/share/fenwold/progress.db"},
      {"relative.db", unset, unset, "/home/u", "relative.db"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so the old values are back before the next row is applied.
    Environment env({{"FENWOLD_STORE", c.store}, {"XDG_DATA_HOME", c.dataHome}, {"HOME", c.home}});
    EXPECT_EQ(fw::ResolveStorePath(c.commandLine), c.expected)
        << "command line \"" << c.commandLine << "\", FENWOLD_STORE " << c.store.value_or("(unset)")
        << ", XDG_DATA_HOME " << c.dataHome.value_or("(unset)");
  }
}

TEST(ResolveStorePath, WithoutHomeTheUserDatabaseGivesTheHomeFolder) {
  Environment env({{"FENWOLD_STORE", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}});
  const std::string path = fw::ResolveStorePath("");
  const std::string suffix = "/.local/share/fenwold/progress.db";
  // Must stop the test here: with a shorter path the subtraction below would wrap around, since
  // sizes are unsigned.
  ASSERT_GT(path.size(), suffix.size()) << path;
  EXPECT_EQ(path.substr(path.size() - suffix.size()), suffix);
  EXPECT_EQ(path.front(), '/');
}

} // namespace
