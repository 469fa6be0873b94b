#include "platform/os/OpenAddress.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(OpenAddress, AcceptsWebAndStoreAddresses) {
  const char* accepted[] = {
      "https://example.org/fenwold?id=3&x=y#reviews",
      "http://example.org",
      "HTTPS://EXAMPLE.ORG/",
      "market://details?id=org.example.fenwold",
      "https://例子.测试/路径",
      "https://example.org/a;b|c$(d)`e`'f'\"g\"",  // shell characters are harmless in an argument list
  };
  for (const char* url : accepted) EXPECT_EQ(fw::CheckAddress(url), std::nullopt) << url;
}

TEST(OpenAddress, RefusesEverythingElse) {
  struct Case {
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {"", "empty"},
      {"ftp://example.org", "scheme"},
      {"file:///etc/passwd", "scheme"},
      {"javascript:alert(1)", "scheme"},
      {"example.org", "scheme"},
      {"-https://example.org", "scheme"},  // would read as an option of xdg-open
      {" https://example.org", "scheme"},
      {"https:/example.org", "scheme"},
      {"https://", "nothing after"},
      {"market://", "nothing after"},
      {"https://example.org/a b", "space"},
      {"https://example.org/\nrm -rf ~", "control"},
      {"https://example.org/\t", "control"},
      {"https://example.org/\x1b[2J", "control"},
      {"https://example.org/\x7f", "control"},
      {"https://example.org/\xc2\x85", "control"},  // U+0085, a C1 control
      {std::string("https://example.org/\0x", 22), "control"},
      {"https://example.org/\xff", "UTF-8"},
      {"https://example.org/\xc0\xaf", "UTF-8"},    // overlong '/'
      {"https://example.org/\xe4\xbe", "UTF-8"},    // cut-off sequence
      {"https://example.org/" + std::string(8200, 'a'), "longer"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> problem = fw::CheckAddress(c.url);
    ASSERT_TRUE(problem.has_value()) << c.url;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << c.url << " -> " << *problem;
  }
}

class OpenAddressTest : public ::testing::Test {
protected:
  void TearDown() override {
    fw::SetOpenAddressHandlerForTesting({});
    if (savedPath_) setenv("PATH", savedPath_->c_str(), 1);
    for (const fs::path& dir : madeDirs_) fs::remove_all(dir);
  }
  // Makes `dir` the only place posix_spawnp looks for xdg-open.
  void UsePath(const fs::path& dir) {
    if (!savedPath_) savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir.c_str(), 1);
  }
  fs::path TempDir(const std::string& name) {
    fs::path dir = fs::path(FENWOLD_BINARY_DIR) / "tests_os_tmp" / (name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    madeDirs_.push_back(dir);
    return dir;
  }

private:
  std::optional<std::string> savedPath_;
  std::vector<fs::path> madeDirs_;
};

TEST_F(OpenAddressTest, TestHandlerRecordsAcceptedAddressesOnly) {
  std::vector<std::string> opened;
  fw::SetOpenAddressHandlerForTesting([&](const std::string& url) { opened.push_back(url); });

  EXPECT_TRUE(fw::OpenAddress("https://example.org/store"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fw::OpenAddress("file:///etc/passwd"));
  EXPECT_FALSE(fw::OpenAddress("https://example.org/\x1b]0;owned\x07"));
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fw::OpenAddress("market://details?id=x"));

  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/store", "market://details?id=x"}));
  EXPECT_NE(messages.find("file:///etc/passwd"), std::string::npos) << messages;
  EXPECT_NE(messages.find("unsupported scheme"), std::string::npos) << messages;
  // The refused address is named, but its control characters never reach the terminal.
  EXPECT_NE(messages.find("\\x1B]0;owned\\x07"), std::string::npos) << messages;
  EXPECT_EQ(messages.find('\x1b'), std::string::npos);
}

TEST_F(OpenAddressTest, MissingOpenerIsReportedNotFatal) {
  UsePath(TempDir("empty_path"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fw::OpenAddress("https://example.org/"));
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("xdg-open was not found"), std::string::npos) << messages;
}

// Waits (boundedly) until no child of this process is left unreaped, letting OpenAddress reap its own.
bool AllChildrenReaped() {
  for (int i = 0; i < 1000; ++i) {
    fw::ReapOpenedPrograms();
    siginfo_t info{};
    // WNOWAIT: only look, so the reaping under test stays the only one.
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(OpenAddressTest, PassesTheAddressAsOneUnchangedArgumentAndReapsTheOpener) {
  fs::path dir = TempDir("fake_opener");
  fs::path out = dir / "arguments.txt";
  // A descriptor the game holds without close-on-exec (say, a file it has open) must not leak into the opener.
  int held = open((dir / "held").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(held, 3);
  {
    std::ofstream script(dir / "xdg-open");
    // Shell built-ins only: PATH holds nothing but this folder while it runs.
    script << "#!/bin/sh\n"
           << "if [ -e /proc/$$/fd/" << held << " ]; then fd=inherited; else fd=closed; fi\n"
           << "printf '%s\\n' \"$#\" \"$1\" \"$fd\" > '" << out.string() << "'\n"
           << "exit 4\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  UsePath(dir);

  const std::string url = "https://example.org/a;touch${IFS}pwned|$(id)`id`&b='c'";
  testing::internal::CaptureStderr();
  ASSERT_TRUE(fw::OpenAddress(url));
  bool reaped = AllChildrenReaped();
  std::string messages = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(reaped);

  std::ifstream in(out);
  std::stringstream arguments;
  arguments << in.rdbuf();
  close(held);
  EXPECT_EQ(arguments.str(), "1\n" + url + "\nclosed\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  // The opener's failure shows only in its exit status, which is reported when it is reaped.
  EXPECT_NE(messages.find("exit status 4"), std::string::npos) << messages;
}

} // namespace
