/*
 * Stores the start language and moves on to NextScene, either straight from Awake or after the
 * timed notice. The channel decides which of the two hooks does the work, and handedOver_ keeps
 * Start from repeating what Awake has already finished.
 */
#include "channel/Health.h"

#include "channel/Constant.h"
#include "channel/LocalizationManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
std::string& LanguageOverride() {
  static std::string lan;
  return lan;
}
} // namespace

bool Health::ShowsNotice(const std::string& channel) {
  return channel != "none" && channel != "overseas" && channel != "hwedu";
}

std::string Health::StartLanguage() {
  // The override wins over both the build's language and the channel's default.
  if (!LanguageOverride().empty()) return LanguageOverride();
  return LocalizationManager::DefaultLanguage();
}

void Health::SetLanguageOverride(const std::string& lan) { LanguageOverride() = lan; }

void Health::Awake() {
  if (ShowsNotice(Constant::getChannel())) return; // the notice is set up when the scene starts
  if (fw::GameObject* panel = health.get()) panel->SetActive(false);
  LocalizationManager::GetInstance().setLang(StartLanguage());
  handedOver_ = true;
  DownHealth();
}

void Health::Start() {
  if (handedOver_) return;
  if (fw::GameObject* panel = health.get()) {
    panel->SetActive(true);
    // Without an "Agency" child or its Text the label is skipped, but the timer below still
    // starts.
    if (fw::GameObject* agency = panel->Find("Agency"))
      if (auto* text = agency->GetComponent<fw::Text>()) text->text = "著作权人：" + Constant::getRuanZhu();
  }
  Invoke("DownHealth", kNoticeSeconds);
  LocalizationManager::GetInstance().setLang(StartLanguage());
}

void Health::DownHealth() {
  // With no NextScene set, the notice scene simply stays loaded.
  if (!NextScene.empty()) fw::Engine::Current().LoadScene(NextScene);
}

void Health::Initialize() {
  if (fw::Engine::Current().sceneName() != kSceneName) fw::Engine::Current().LoadScene(kSceneName);
}
