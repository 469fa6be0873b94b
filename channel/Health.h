// The start-up notice scene's controller: on a channel that shows the rights notice, the notice panel
// `health` is shown with its child "Agency" reading "著作权人：" and the channel's notice, and NextScene loads
// 3 seconds later; on "none", "overseas" and "hwedu" the panel stays hidden and NextScene loads at once. Either
// way the start language is stored under "lang", which undoes a language switch made in an earlier run.
//
// The at-once hand-over is requested while the scene is being built (Awake), so that the program can carry
// it out before its first frame: the first game scene then runs exactly as if it had been opened first.
//
// Named operations: "DownHealth", "Initialize".
#pragma once

#include "platform/core/Component.h"

#include <string>

class Health : public fw::Behaviour<Health> {
public:
  static constexpr const char* kSceneName = "health";
  static constexpr float kNoticeSeconds = 3.0f;

  fw::ObjectRef health;  // the notice panel
  std::string NextScene; // the first scene of the game being played

  // Whether `channel` shows the notice (every channel but "none", "overseas" and "hwedu").
  static bool ShowsNotice(const std::string& channel);
  // The language the notice scene stores: the run's override when there is one, else the one a first start
  // takes (LocalizationManager::DefaultLanguage: the build's language, else "en" on "overseas" and "zh"
  // elsewhere).
  static std::string StartLanguage();
  // The desktop's --lang (for the run) or the settings file's language; empty: the channel decides.
  static void SetLanguageOverride(const std::string& lan);

  void Awake() override;
  void Start() override;

  void DownHealth();
  void Initialize();

  static void DeclareMessages(fw::MessageTableBuilder<Health>& t) {
    t.Add("DownHealth", &Health::DownHealth);
    t.Add("Initialize", &Health::Initialize);
  }

private:
  bool handedOver_ = false;
};
