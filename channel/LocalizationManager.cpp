#include "channel/LocalizationManager.h"

#include "platform/store/KeyValueStore.h"

LocalizationManager& LocalizationManager::GetInstance() {
  static LocalizationManager instance = [] {
    LocalizationManager m;
    if (fw::Store().HasKey("lang")) m.language = fw::Store().GetString("lang");
    return m;
  }();
  return instance;
}

void LocalizationManager::setLang(const std::string& lan) {
  language = lan;
  fw::Store().SetString("lang", lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string&) const { return std::nullopt; }

void LocalizationManager::ToggleLanguage() {
  GetInstance().setLang(fw::Store().GetString("lang") == "zh" ? "en" : "zh");
}
