/*
 * Keeps one process-wide registry of handlers, recorded input commands and dump sections, and
 * builds a JSON snapshot of the running game. Setters move a callable into the registry and
 * getters return references into it. Commands are noted only while recording is on and are drained
 * by TakeNotedInput.
 */
#include "platform/automation/Automation.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

#include <utility>

namespace fw::Automation {

namespace {
struct Registry {
  PathHandler click, toggle, tap;
  BotHandler bot;
  ScreenshotHandler screenshot;
  InputDriver driver;
  bool recording = false;
  std::vector<std::string> noted;
  std::vector<std::pair<std::string, DumpSection>> sections;
};
// Built on first use, so registering from another file's static initializer works.
Registry& R() {
  static Registry registry;
  return registry;
}
} // namespace

void SetClickHandler(PathHandler handler) { R().click = std::move(handler); }
void SetToggleHandler(PathHandler handler) { R().toggle = std::move(handler); }
void SetTapHandler(PathHandler handler) { R().tap = std::move(handler); }
void SetBotHandler(BotHandler handler) { R().bot = std::move(handler); }
void SetScreenshotHandler(ScreenshotHandler handler) { R().screenshot = std::move(handler); }
void SetInputDriver(InputDriver driver) { R().driver = std::move(driver); }
const InputDriver& Driver() { return R().driver; }

bool Recording() { return R().recording; }
void SetRecording(bool on) {
  R().recording = on;
  // Cleared when turning off as well, so take the noted commands before stopping.
  R().noted.clear();
}
void NoteInput(std::string command) {
  if (R().recording) R().noted.push_back(std::move(command));
}
std::vector<std::string> TakeNotedInput() { return std::exchange(R().noted, {}); }
void SetDumpSection(const std::string& key, DumpSection section) {
  // A known key is replaced in place and keeps its position, so registering twice does not run a
  // section twice.
  for (auto& [k, s] : R().sections)
    if (k == key) {
      s = std::move(section);
      return;
    }
  R().sections.emplace_back(key, std::move(section));
}
// Also turns recording off. References handed out earlier stay valid but now show the defaults.
void Clear() { R() = Registry{}; }

const PathHandler& ClickHandler() { return R().click; }
const PathHandler& ToggleHandler() { return R().toggle; }
const PathHandler& TapHandler() { return R().tap; }
const BotHandler& Bot() { return R().bot; }
const ScreenshotHandler& Screenshot() { return R().screenshot; }

nlohmann::json Dump() {
  nlohmann::json dump = nlohmann::json::object();
  const Engine& engine = Engine::Current();
  dump["scene"] = engine.sceneName();
  dump["frame"] = engine.time().frameCount;
  dump["time"] = engine.time().time;
  dump["realTime"] = engine.time().unscaledTime;
  dump["timeScale"] = engine.time().timeScale;

  nlohmann::json store = nlohmann::json::object();
  for (const StoredEntry& e : Store().List()) {
    switch (e.kind) {
      case StoredKind::Int: store[e.key] = e.intValue; break;
      case StoredKind::Float: store[e.key] = e.floatValue; break;
      case StoredKind::Text: store[e.key] = e.textValue; break;
    }
  }
  dump["store"] = std::move(store);
  // Both arrays exist even if no section fills them.
  dump["ui"] = {{"buttons", nlohmann::json::array()}, {"labels", nlohmann::json::array()}};
  // Runs last, in registration order, so a section can extend or overwrite anything above. The key
  // is not used here; the section chooses where it writes.
  for (const auto& [key, section] : R().sections) section(dump);
  return dump;
}

} // namespace fw::Automation
