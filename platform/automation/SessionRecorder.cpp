#include "platform/automation/SessionRecorder.h"

#include "platform/automation/Automation.h"
#include "platform/input/Input.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <unistd.h>

namespace fw {

namespace {
// A JSON string safe inside a script line: comments start at '#', so it is escaped.
std::string ScriptText(const std::string& text) {
  std::string out;
  for (char c : nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
    out += c == '#' ? std::string("\\u0023") : std::string(1, c);
  return out;
}
bool IsBareWord(const std::string& text) {
  if (text.empty() || text[0] == '"') return false;
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '#' || c == '\n' || c == '\r') return false;
  return true;
}

// Text for a float that reads back to the same 32-bit value.
std::string ExactFloatText(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Keys whose presses the window's own handling consumes (fullscreen), never game input.
bool IsWindowKey(const std::string& key) { return key == "F11"; }
} // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Create(const std::string& path, std::string* error) {
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder);
  recorder->file_ = std::fopen(path.c_str(), "w");
  if (!recorder->file_) {
    *error = "cannot write the recording " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  recorder->lastFlush_ = std::chrono::steady_clock::now();
  Automation::SetRecording(true);
  return recorder;
}

SessionRecorder::~SessionRecorder() {
  Automation::SetRecording(false);
  if (file_) std::fclose(file_);
}

void SessionRecorder::Line(const std::string& text) {
  const std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), file_);
}

void SessionRecorder::Flush() {
  std::fflush(file_);
  lastFlush_ = std::chrono::steady_clock::now();
}

void SessionRecorder::WriteStart(const SessionStart& start, const std::vector<StoredEntry>& store) {
  Line("# A recorded session: replay it with  fenwold --replay FILE  (it never touches your own progress).");
  Line("session");
  Line("seed " + std::to_string(start.seed));
  if (start.fps > 0) Line("fps " + std::to_string(start.fps));
  if (!start.game.empty()) Line("game " + start.game);
  if (!start.scene.empty()) Line("scene " + start.scene);
  if (!start.channel.empty()) Line("channel " + start.channel);
  if (!start.lang.empty()) Line("lang " + start.lang);
  if (!start.clock.empty()) Line("clock " + start.clock);
  for (const StoredEntry& e : store) {
    const std::string key = IsBareWord(e.key) ? e.key : ScriptText(e.key);
    switch (e.kind) {
      case StoredKind::Int: Line("store " + key + " int " + std::to_string(e.intValue)); break;
      case StoredKind::Float: Line("store " + key + " float " + ExactFloatText(e.floatValue)); break;
      case StoredKind::Text: Line("store " + key + " text " + ScriptText(e.textValue)); break;
    }
  }
  Flush();
}

void SessionRecorder::AdvanceTo(int64_t frameCount) {
  if (frameCount > cursor_) Line("frames " + std::to_string(frameCount - cursor_));
  cursor_ = std::max(cursor_, frameCount);
}

void SessionRecorder::OnFrameEnd() {
  if (finished_) return;
  // This frame is number `frame`; its input reached the game at its start, where a script's command lands
  // when it runs after frame - 1 frames.
  const int64_t frame = Engine::Current().time().frameCount;
  std::vector<std::string> commands;
  for (const std::string& key : Input::KeysDownThisFrame())
    if (!IsWindowKey(key)) commands.push_back("key " + key);
  for (std::string& noted : Automation::TakeNotedInput()) commands.push_back(std::move(noted));
  if (stickProbe) {
    const std::optional<glm::vec2> stick = stickProbe();
    // No stick on the screen reads as a centred one, as a script's released stick does.
    const glm::vec2 now = stick.value_or(glm::vec2(0.0f));
    if (now != lastStick_) commands.push_back("stick " + ExactFloatText(now.x) + " " + ExactFloatText(now.y));
    lastStick_ = now;
  }
  if (tiltProbe) {
    const float tilt = tiltProbe();
    if (tilt != lastTilt_ && std::isfinite(tilt)) commands.push_back("tilt " + ExactFloatText(tilt));
    lastTilt_ = tilt;
  }
  if (!commands.empty()) {
    AdvanceTo(frame - 1);
    for (const std::string& c : commands) Line(c);
  }
  if (std::chrono::steady_clock::now() - lastFlush_ >= std::chrono::seconds(1)) {
    // A replay of a file cut short by a crash still plays up to here.
    AdvanceTo(frame);
    Flush();
  }
}

void SessionRecorder::Finish(int64_t framesRun) {
  if (finished_) return;
  finished_ = true;
  AdvanceTo(framesRun);
  Line("# final " + Automation::Dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Line("dump");
  Flush();
  fsync(fileno(file_));
  Automation::SetRecording(false);
}

} // namespace fw
