/*
 * Owns the single language instance and keeps its `language` in step with the stored "lang".
 * GetInstance parses the table and settles the language on first use; afterwards setLang changes
 * both sides together, while FollowStore picks up changes made directly in the store. Lookups
 * choose one of the two maps by the current language.
 */
#include "channel/LocalizationManager.h"

#include "channel/Constant.h"
#include "channel/LanguageTable.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

#include <memory>

namespace {

std::unique_ptr<LocalizationManager>& Instance() {
  static std::unique_ptr<LocalizationManager> instance;
  return instance;
}

std::optional<std::string>& ResourceForTests() {
  static std::optional<std::string> text;
  return text;
}

std::string& BuildLanguage() {
  static std::string lang;
  return lang;
}

constexpr const char* kLangKey = "lang";

} // namespace

LocalizationManager& LocalizationManager::GetInstance() {
  std::unique_ptr<LocalizationManager>& instance = Instance();
  if (instance) return *instance;
  // The constructor is private, so std::make_unique could not call it.
  instance.reset(new LocalizationManager());
  // The counter outlives ResetForTests, so no two instances of a run share a number: the first
  // gets 1, the next 2.
  static uint64_t made = 0;
  instance->serial_ = ++made;
  const std::optional<std::string>& replacement = ResourceForTests();
  LanguageTable table =
      LanguageTable::Parse(replacement ? std::string_view(*replacement) : ShippedLanguageResource(),
                           kLanguageResourceName);
  for (const std::string& fault : table.faults) fw::LogError("lang", fault);
  instance->dic1 = std::move(table.chinese);
  instance->dic2 = std::move(table.english);
  instance->ApplyStoredLanguage();
  // The language has just been settled with the store, so FollowStore need not read it again in
  // this frame.
  instance->checkedFrame_ = fw::Time::frameCount();
  return *instance;
}

void LocalizationManager::ApplyStoredLanguage() {
  // Fills in a missing entry first, so the read below finds a value; an existing choice is kept.
  if (!fw::Store().HasKey(kLangKey)) fw::Store().SetString(kLangKey, DefaultLanguage());
  setLang(fw::Store().GetString(kLangKey));
}

void LocalizationManager::setLang(const std::string& lan) {
  language = lan;
  fw::Store().SetString(kLangKey, lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
  if (const std::string* text = Find(key)) return *text;
  return std::nullopt;
}

const std::string* LocalizationManager::Find(const std::string& key) const {
  // Anything but "zh" falls through to English: a stored "fr" reads dic2.
  const auto& table = language == chinese ? dic1 : dic2;
  const auto found = table.find(key);
  // The pointer leads into the map itself, so it must not be used after ResetForTests has dropped
  // the instance.
  return found == table.end() ? nullptr : &found->second;
}

void LocalizationManager::ToggleLanguage() {
  LocalizationManager& manager = GetInstance();
  // Flips the stored value rather than `language`, so a direct write that has not been followed
  // yet still counts.
  const std::string next = fw::Store().GetString(kLangKey) == chinese ? english : chinese;
  manager.setLang(next);
}

std::string LocalizationManager::DefaultLanguage() {
  if (!BuildLanguage().empty()) return BuildLanguage();
  return Constant::getChannel() == "overseas" ? english : chinese;
}

void LocalizationManager::SetBuildLanguage(const std::string& lan) { BuildLanguage() = lan; }

void LocalizationManager::FollowStore() {
  const int64_t frame = fw::Time::frameCount();
  // Many widgets call this in a frame; the first call reads the store and the others return here.
  if (frame == checkedFrame_) return;
  checkedFrame_ = frame;
  SyncWithStore();
}

void LocalizationManager::SyncWithStore() {
  // The store is where the language lives between runs: a wipe (a developer key) takes it away, and anything
  // that writes "lang" directly changes it. One read a frame keeps the two together.
  if (!fw::Store().HasKey(kLangKey)) {
    // Wiped: the language a first start would take, stored again at the next start (a wipe leaves the store
    // empty until then).
    language = DefaultLanguage();
    return;
  }
  std::string stored = fw::Store().GetString(kLangKey);
  if (stored != language) language = std::move(stored);
}

void LocalizationManager::ResetForTests(std::optional<std::string> resource) {
  Instance().reset();
  BuildLanguage().clear();
  // Passing no resource clears an earlier replacement, so the next instance reads the shipped
  // table again.
  ResourceForTests() = std::move(resource);
}
