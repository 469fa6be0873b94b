#include "platform/automation/ScriptRunner.h"

#include "platform/automation/Automation.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace fw {

namespace {

bool ParseNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// `text`, cut short (at a character boundary) with "..." when it is longer than `limit` bytes.
std::string CutShort(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a UTF-8 character
  return text.substr(0, cut) + "...";
}

// A piece of the line in quotes for a message: a line pasted by mistake (a whole file on one line) is named by
// its start, not echoed in full.
std::string Quote(const std::string& text) {
  constexpr size_t kLongestQuote = 40;
  if (text.size() <= kLongestQuote) return "'" + text + "'";
  return "'" + CutShort(text, kLongestQuote) + "' (" + std::to_string(text.size()) + " bytes)";
}

std::string Whole(double v) { return std::to_string(static_cast<int64_t>(v)); }

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Verbs, with how many arguments each takes (-1: the rest of the line is one argument, a path or file).
struct VerbSpec {
  const char* verb;
  int args;
};
constexpr VerbSpec kVerbs[] = {{"wait", 1},  {"frames", 1},     {"click", -1}, {"toggle", -1}, {"stick", 2},
                               {"key", 1},   {"tap", -1},       {"tilt", 1},   {"bot", 1},     {"dump", 0},
                               {"screenshot", -1}, {"quit", 0}};

// Bounds of the numbers a script gives. A wait or a frame count longer than a day of game time is a typo (or
// a count that would not fit), not a run meant never to end; the tilt is what a phone's accelerometer reports
// sideways, in g, and a few g is already a hard shake.
constexpr double kLongestWait = 24 * 60 * 60; // seconds
constexpr double kMostFrames = kLongestWait * 80; // a day at the game's 80 frames a second
constexpr double kStrongestTilt = 4.0;

} // namespace

std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, const std::string& source,
                                                              std::string* error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    *error = source + ":" + std::to_string(lineNumber) + ": " + message;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::vector<std::string> words = SplitWords(raw);
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = words[0];
    const VerbSpec* known = nullptr;
    for (const VerbSpec& v : kVerbs)
      if (command.verb == v.verb) known = &v;
    if (!known) return fail("unknown command " + Quote(command.verb));
    if (known->args == -1) {
      // The rest of the line, so paths with spaces in object names work.
      const size_t start = raw.find(command.verb) + command.verb.size();
      std::string rest = raw.substr(start);
      rest.erase(0, rest.find_first_not_of(" \t"));
      rest.erase(rest.find_last_not_of(" \t") + 1);
      if (rest.empty()) return fail("'" + command.verb + "' needs a " + (command.verb == "screenshot" ? "file" : "path"));
      command.args.push_back(rest);
    } else {
      if (static_cast<int>(words.size()) - 1 != known->args)
        return fail("'" + command.verb + "' takes " + std::to_string(known->args) + " argument" +
                    (known->args == 1 ? "" : "s"));
      command.args.assign(words.begin() + 1, words.end());
    }
    const std::string& v = command.verb;
    if (v == "wait" || v == "frames" || v == "tilt") {
      if (!ParseNumber(command.args[0], &command.number)) return fail(Quote(command.args[0]) + " is not a number");
      if (v != "tilt" && command.number < 0) return fail("'" + v + "' needs a number of at least 0");
      if (v == "frames" && command.number != std::floor(command.number))
        return fail("'frames' needs a whole number");
      if (v == "wait" && command.number > kLongestWait)
        return fail("'wait' is at most a day (" + Whole(kLongestWait) + " seconds)");
      if (v == "frames" && command.number > kMostFrames)
        return fail("'frames' is at most a day of frames (" + Whole(kMostFrames) + ")");
      if (v == "tilt" && std::abs(command.number) > kStrongestTilt)
        return fail("'tilt' lies between -" + Whole(kStrongestTilt) + " and " + Whole(kStrongestTilt) + " (g)");
    } else if (v == "key") {
      if (!Input::IsKeyName(command.args[0]))
        return fail(Quote(command.args[0]) + " is not a key (A-Z, 0-9, F1-F12, Space, Escape, Enter, Delete, "
                                             "Left, Right, Up, Down, LeftShift, ...)");
    } else if (v == "stick") {
      if (!ParseNumber(command.args[0], &command.number) || !ParseNumber(command.args[1], &command.number2))
        return fail("'stick' needs two numbers");
      if (std::abs(command.number) > 1.0 || std::abs(command.number2) > 1.0)
        return fail("'stick' axes lie between -1 and 1");
    } else if (v == "bot") {
      if (command.args[0] != "on" && command.args[0] != "off") return fail("'bot' takes 'on' or 'off'");
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string source, std::ostream& out)
    : commands_(std::move(commands)), source_(std::move(source)), out_(out) {}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
  // What a handler says may repeat the command's path or file, which has no bound of its own.
  const std::string said = CutShort(message, 200);
  LogError("script", source_ + ":" + std::to_string(command.line) + ": " + command.verb + ": " + said);
  finished_ = true;
  exitStatus_ = 3;
}

void ScriptRunner::Step() {
  if (finished_) return;
  const TimeState& t = Engine::Current().time();
  if (waitUntilReal_ >= 0.0) {
    if (t.unscaledTime + 1e-9 < waitUntilReal_) return;
    waitUntilReal_ = -1.0;
  }
  if (waitUntilFrame_ >= 0) {
    if (t.frameCount < waitUntilFrame_) return;
    waitUntilFrame_ = -1;
  }
  while (!finished_ && next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_++];
    if (!Execute(command)) return;
  }
  if (next_ >= commands_.size()) finished_ = true;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
  const TimeState& t = Engine::Current().time();
  auto viaHandler = [&](const Automation::PathHandler& handler) {
    if (!handler) {
      Fail(c, "not available yet");
      return false;
    }
    const std::string error = handler(c.args[0]);
    if (!error.empty()) {
      Fail(c, error);
      return false;
    }
    return true;
  };
  if (c.verb == "wait") {
    if (c.number <= 0) return true;
    waitUntilReal_ = t.unscaledTime + c.number;
    return false;
  }
  if (c.verb == "frames") {
    if (c.number <= 0) return true;
    waitUntilFrame_ = t.frameCount + static_cast<int64_t>(c.number);
    return false;
  }
  if (c.verb == "click") return viaHandler(Automation::ClickHandler());
  if (c.verb == "toggle") return viaHandler(Automation::ToggleHandler());
  if (c.verb == "tap") return viaHandler(Automation::TapHandler());
  if (c.verb == "stick") {
    Input::SetScriptStick({static_cast<float>(c.number), static_cast<float>(c.number2)});
    return true;
  }
  if (c.verb == "tilt") {
    Input::SetTilt(static_cast<float>(c.number));
    return true;
  }
  if (c.verb == "key") {
    Input::QueueKeyTap(c.args[0]);
    return true;
  }
  if (c.verb == "bot") {
    if (!Automation::Bot()) {
      Fail(c, "not available yet");
      return false;
    }
    const std::string error = Automation::Bot()(c.args[0] == "on");
    if (!error.empty()) Fail(c, error);
    return error.empty();
  }
  if (c.verb == "screenshot") {
    if (!Automation::Screenshot()) {
      Fail(c, "needs a window (a run without --headless)");
      return false;
    }
    const std::string error = Automation::Screenshot()(c.args[0]);
    if (!error.empty()) Fail(c, error);
    return error.empty();
  }
  if (c.verb == "dump") {
    out_ << Automation::Dump().dump() << '\n' << std::flush;
    return true;
  }
  if (c.verb == "quit") {
    finished_ = true;
    return false;
  }
  Fail(c, "unknown command");
  return false;
}

} // namespace fw
