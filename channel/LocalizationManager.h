// The interface language ("zh" or "en"), stored under "lang". A stand-in that keeps the language and its
// switch working until the language table arrives: it holds no texts yet.
#pragma once

#include <optional>
#include <string>

class LocalizationManager {
public:
  // The one instance, created on first use; it takes the stored "lang" when there is one.
  static LocalizationManager& GetInstance();

  // language = lan, and the store's "lang" = lan.
  void setLang(const std::string& lan);
  // The text of `key` in the current language; nothing while the table is empty.
  std::optional<std::string> GetValue(const std::string& key) const;

  // The language switch: stored "lang" "zh" becomes "en", anything else "zh"; stored and made current.
  static void ToggleLanguage();

  std::string language = "zh";
};
