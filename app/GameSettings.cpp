/*
 * Loads the settings file, checks its keys and values, and hands the result to Constant and
 * StaticWord. Values are gathered in locals and applied only at the very end, so a file that is
 * refused leaves the settings in force as they were. The helpers leave a default in place when a
 * key is absent and put a message in the shared error string when a value is bad.
 */
#include "app/GameSettings.h"

#include "channel/Constant.h"
#include "platform/os/OpenAddress.h"
#include "platform/os/SettingsFile.h"
#include "state/StaticWord.h"

#include <cstdlib>
#include <set>

namespace app {

namespace {

// A key read below must also be listed here, or a file that uses it is refused as having an
// unknown setting.
const std::set<std::string> kKnownKeys = {
    "channel",         "channel.testMode",  "channel.reward",   "channel.age",     "channel.video",
    "channel.notice",  "address.store",     "address.moreGames", "address.privacy", "address.service",
    "ads.interstitial",
};

// A bad value is reported only through the error string, since the returned fallback looks like a
// normal result. Matching is exact, so "True" is refused.
bool ReadBool(const fw::SettingsFile& file, const std::string& key, bool fallback, std::string* error) {
  if (!file.Has(key)) return fallback;
  const std::string value = file.Text(key);
  if (value == "1" || value == "true" || value == "yes") return true;
  if (value == "0" || value == "false" || value == "no") return false;
  *error = file.Where(key) + ": '" + key + "' must be 1 or 0, not '" + value + "'";
  return fallback;
}

// An absent key leaves *out at its default, while a key with an empty value clears it and skips
// the address check.
bool ReadAddress(const fw::SettingsFile& file, const std::string& key, std::string* out, std::string* error) {
  if (!file.Has(key)) return true;
  const std::string value = file.Text(key);
  if (!value.empty()) {
    if (auto reason = fw::CheckAddress(value)) {
      *error = file.Where(key) + ": '" + key + "' is not an address the game may open: " + *reason;
      return false;
    }
  }
  *out = value;
  return true;
}

} // namespace

std::string DefaultSettingsPath() {
  // An empty variable counts as unset. RunGame makes the same test to decide whether the file must
  // exist, so the two have to agree.
  if (const char* env = std::getenv("FENWOLD_SETTINGS"); env && *env) return env;
  return FENWOLD_DEFAULT_SETTINGS;
}

bool LoadGameSettings(const std::string& path, bool pathWasGiven, const std::string& channelOverride,
                      std::string* error) {
  auto file = fw::SettingsFile::Load(path, error,
                                     pathWasGiven ? fw::SettingsFile::IfMissing::Fail
                                                  : fw::SettingsFile::IfMissing::UseDefaults);
  if (!file) return false;
  for (const std::string& key : file->Keys())
    if (!kKnownKeys.count(key)) {
      *error = file->Where(key) + ": unknown setting '" + key + "'";
      return false;
    }

  Constant::Settings s;
  s.sChannel = file->Text("channel", s.sChannel);
  // The checks below take any text in *error as a failure, so it must start empty.
  error->clear();
  s.isTestMode = ReadBool(*file, "channel.testMode", s.isTestMode, error);
  s.offersReward = ReadBool(*file, "channel.reward", s.offersReward, error);
  if (!error->empty()) return false;
  s.age = static_cast<int>(file->Int("channel.age", s.age, error));
  if (!error->empty()) return false;
  const std::string video = file->Text("channel.video", "instant");
  if (video == "instant") {
    s.video = Constant::VideoMode::Instant;
  } else if (video == "report") {
    s.video = Constant::VideoMode::Report;
  } else if (video == "never") {
    s.video = Constant::VideoMode::Never;
  } else {
    *error = file->Where("channel.video") + ": 'channel.video' is instant, report or never, not '" + video + "'";
    return false;
  }
  s.ruanZhu = file->Text("channel.notice", s.ruanZhu);
  // Worked on as a copy, because a later address may still be refused after this one has been
  // accepted.
  std::string market = StaticWord::androidMarket;
  if (!ReadAddress(*file, "address.store", &market, error) ||
      !ReadAddress(*file, "address.moreGames", &s.moreGameAddress, error) ||
      !ReadAddress(*file, "address.privacy", &s.privacyAddress, error) ||
      !ReadAddress(*file, "address.service", &s.serviceAddress, error))
    return false;
  s.adsInterstitial = file->Text("ads.interstitial", "");
  if (!s.adsInterstitial.empty() && s.adsInterstitial != "house") {
    *error = file->Where("ads.interstitial") + ": 'ads.interstitial' is house or empty, not '" + s.adsInterstitial + "'";
    return false;
  }
  // The override comes after the file's checks, so it replaces the channel name but does not
  // excuse a bad file.
  if (!channelOverride.empty()) s.sChannel = channelOverride;
  StaticWord::androidMarket = market;
  Constant::Configure(s);
  return true;
}

} // namespace app
