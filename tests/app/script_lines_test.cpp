// The automation harness's bounds as a script writer meets them: numbers that would never end a run or would
// not fit, names that are no key, and lines too long to repeat, each answered with the line and status 3; and
// seeds that do not fit, answered as a bad command line.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScriptLines, OutOfBoundLinesAndSeedsAreRefusedWithTheirPlace) {
  // A bad line sits after `quit`, so a harness that took it would end the run with status 0 instead of
  // running it for days.
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    int status;
    std::string message; // part of standard error ("" for a clean run)
  };
  const std::string longWord(100000, 'x');
  const Case cases[] = {
      {"a day of waiting", "quit\nwait 86400\n", {}, 0, ""},
      {"more than a day", "quit\nwait 86401\n", {}, 3, "script.txt:2: 'wait' is at most a day (86400 seconds)"},
      {"a wait that never ends", "quit\nwait 1e300\n", {}, 3, "script.txt:2: 'wait' is at most a day"},
      {"a day of frames", "quit\nframes 6912000\n", {}, 0, ""},
      {"more frames than a day", "quit\nframes 6912001\n", {}, 3, "script.txt:2: 'frames' is at most a day of frames"},
      {"a count past 64 bits", "quit\nframes 18446744073709551617\n", {}, 3, "script.txt:2: 'frames' is at most"},
      {"keys by their names", "quit\nkey F12\nkey LeftShift\nkey 7\nkey Escape\n", {}, 0, ""},
      {"a key in lower case", "quit\nkey m\n", {}, 3, "script.txt:2: 'm' is not a key"},
      {"no such key", "quit\nkey Jump\n", {}, 3, "script.txt:2: 'Jump' is not a key"},
      {"no such function key", "quit\nkey F13\n", {}, 3, "script.txt:2: 'F13' is not a key"},
      {"the strongest tilt", "quit\ntilt -4\ntilt 4\n", {}, 0, ""},
      {"a tilt no device reports", "quit\ntilt 4.5\n", {}, 3, "script.txt:2: 'tilt' lies between -4 and 4"},
      {"a very long unknown command", "quit\njump" + longWord + "\n", {}, 3,
       "script.txt:2: unknown command 'jump" + std::string(36, 'x') + "...' (100004 bytes)"},
      {"a very long number", "quit\nwait " + std::string(5000, '9') + "\n", {}, 3,
       "script.txt:2: '" + std::string(40, '9') + "...' (5000 bytes) is not a number"},
      {"a very long path, while running", "frames 1\nclick " + longWord + "\n", {}, 3, "script.txt:2: click: no active"},
      {"the largest seed", "quit\n", {"--seed", "18446744073709551615"}, 0, ""},
      {"a negative seed", "quit\n", {"--seed", "-1"}, 2, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
      {"a seed past 64 bits", "quit\n", {"--seed", "18446744073709551616"}, 2, "--seed: '18446744073709551616' is not"},
      {"an empty seed", "quit\n", {"--seed", ""}, 2, "--seed: '' is not"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--store", (dir / "progress.db").string(), "--script",
                                  dir.Write("script.txt", c.script)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = RunGame(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (!c.message.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 500);
    }
    // No message repeats a long line whole.
    EXPECT_LT(r.err.size(), 2000u) << r.err.substr(0, 500);
  }
}

} // namespace
