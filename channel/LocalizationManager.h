// The interface language: one language table for the whole run, and the current language ("zh" or "en").
//
// The instance is created on first use: it loads the language resource (faulty lines are named once on
// standard error and left out), stores "lang" when the store has none (the build's language, else "en" on the
// "overseas" channel and "zh" elsewhere) and takes the stored value as the current language. Any other value
// than "zh" reads the English texts. The notice scene (Health) stores the start language again at every
// start, so a language switch lasts for its run. Keyed labels and pictures (LocalizationText,
// LocalizationImage) compare with it every frame, so a change shows within one frame without any notification.
//
// Everything runs on the game-loop thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

class LocalizationManager {
public:
  static constexpr const char* chinese = "zh";
  static constexpr const char* english = "en";

  // The instance, created (and the table loaded) on the first call.
  static LocalizationManager& GetInstance();

  // language = lan, and the store's "lang" = lan.
  void setLang(const std::string& lan);
  // The text of `key` in the current language (English for any language but "zh"); nothing when the table
  // has no such key.
  std::optional<std::string> GetValue(const std::string& key) const;
  // The same without a copy (keyed labels compare every frame): the table's text, or nullptr.
  const std::string* Find(const std::string& key) const;

  // The language switch: stored "lang" "zh" becomes "en", anything else "zh"; stored and made current.
  static void ToggleLanguage();

  // The language stored when the store holds none: the build's language when the settings name one, else by
  // channel ("en" on "overseas", "zh" elsewhere).
  static std::string DefaultLanguage();
  // The settings file's "language" (empty: none named). Takes effect where the default is next needed.
  static void SetBuildLanguage(const std::string& lan);

  // Once a frame (keyed widgets call it): the current language follows the store's "lang" (written by someone
  // else, or another store installed); when the store lost it (a developer key wiped it), the default is
  // becomes current again, as at a first start (it is stored at the next start).
  void FollowStore();
  // The same at once, whatever the frame (a scene being built reads the language before its first frame).
  void SyncWithStore();

  // Forgets the instance and the build's language (tests; the next GetInstance starts afresh, from
  // `resource` in place of the shipped language resource when one is given).
  static void ResetForTests(std::optional<std::string> resource = std::nullopt);

  std::string language = chinese;
  std::unordered_map<std::string, std::string> dic1; // key -> Chinese text
  std::unordered_map<std::string, std::string> dic2; // key -> English text

  // Which instance this is: a new one (after ResetForTests) has a new number, so that what was looked up in an
  // earlier one is not taken for its own.
  uint64_t serial() const { return serial_; }

private:
  LocalizationManager() = default;
  void ApplyStoredLanguage();

  uint64_t serial_ = 0;

  int64_t checkedFrame_ = -1;
};
