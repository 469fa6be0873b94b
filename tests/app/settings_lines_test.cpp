// The settings file as someone editing it by hand meets it: values the game does not know are refused with
// their line, and a comment after a value stays a comment ('#' inside an address stays part of it).
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SettingsLines, UnknownValuesAreRefusedWithTheirLineAndCommentsStayComments) {
  struct Case {
    const char* name;
    std::string settings;
    std::vector<std::string> args;
    int status;
    std::string message; // part of standard error, "" for a clean start
  };
  const std::string head = "# hand-edited\n\n"; // so every bad line below is line 3
  const Case cases[] = {
      {"the shipped file", "", {"--settings", FENWOLD_SOURCE_DIR "/settings/fenwold.conf"}, 0, ""},
      {"a comment after the channel", head + "channel = overseas # the overseas build\n", {}, 0, ""},
      {"a quoted notice keeps its '#'", head + "channel.notice = \"Studio #1\" # quoted\n", {}, 0, ""},
      {"'#' inside an address and a comment after it",
       head + "address.store = https://example.org/dino#reviews   # the shop\n", {}, 0, ""},
      {"an age and a comment", head + "channel.age = 16 # teens\n", {}, 0, ""},
      {"an unknown channel", head + "channel = nobody\n", {}, 2,
       "x.conf:3: 'channel' is one of none, overseas, oppo, vivo, hw, hwedu, not 'nobody'"},
      {"a comment without a space", head + "channel = none#x\n", {}, 2, "x.conf:3: 'channel' is one of"},
      {"a channel in capitals", head + "channel = Oppo\n", {}, 2, "x.conf:3: 'channel' is one of"},
      {"an unknown --channel", head, {"--channel", "nobody"}, 2, "--channel: 'nobody' is not one of none,"},
      {"a video mode outside the three", head + "channel.video = sometimes\n", {}, 2,
       "x.conf:3: 'channel.video' is instant, report or never, not 'sometimes'"},
      {"an age far too high", head + "channel.age = 9999999999\n", {}, 2,
       "x.conf:3: 'channel.age' is an age rating from 0 to 18, not 9999999999"},
      {"a negative age", head + "channel.age = -5\n", {}, 2, "x.conf:3: 'channel.age' is an age rating from 0 to 18"},
      {"an age past 64 bits", head + "channel.age = 99999999999999999999\n", {}, 2,
       "x.conf:3: 'channel.age' is out of range"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--store", (dir / "progress.db").string(), "--script",
                                  dir.Write("script.txt", "quit\n")};
    if (c.args.empty() || c.args[0] != "--settings")
      args.insert(args.end(), {"--settings", dir.Write("x.conf", c.settings)});
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = RunGame(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (!c.message.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
  }
}

} // namespace
