/*
 * Keeps two pieces of run-wide state, the channel settings and at most one waiting reward
 * callback, and answers the static calls from them. openVideo runs, parks or drops the callback
 * according to the configured mode, and OnRewardSuccess later takes a parked one out and runs it.
 * The getters read the settings on each call, so a new Configure takes effect at once, though it
 * leaves a parked callback waiting.
 */
#include "channel/Constant.h"

#include "platform/os/ApplicationFlags.h"
#include "platform/os/OpenAddress.h"

#include <utility>

namespace {
Constant::Settings& CurrentSettings() {
  static Constant::Settings settings;
  return settings;
}
std::function<void()>& Pending() {
  static std::function<void()> pending;
  return pending;
}

// An address left empty in the settings turns the matching button press into a no-op.
void OpenIfSet(const std::string& address) {
  if (!address.empty()) fw::OpenAddress(address);
}
} // namespace

bool Constant::IsKnownChannel(const std::string& name) {
  for (const char* known : kChannels)
    if (name == known) return true;
  return false;
}

void Constant::Configure(const Settings& settings) { CurrentSettings() = settings; }
const Constant::Settings& Constant::settings() { return CurrentSettings(); }

void Constant::openVideo(std::function<void()> call) {
  switch (CurrentSettings().video) {
    case VideoMode::Instant:
      // Forgets a callback parked earlier under Report, so a later OnRewardSuccess cannot run it
      // after this request has replaced it.
      Pending() = nullptr;
      if (call) call();
      break;
    case VideoMode::Report: Pending() = std::move(call); break;
    case VideoMode::Never: Pending() = nullptr; break;
  }
}

void Constant::OnRewardSuccess() {
  // Taken out first: the reward may itself ask for another video.
  std::function<void()> call = std::exchange(Pending(), nullptr);
  if (call) call();
}

bool Constant::HasPendingVideo() { return static_cast<bool>(Pending()); }

// Test mode hides the configured channel: with sChannel "oppo" this still returns "none", which
// also skips the start-up notice.
std::string Constant::getChannel() { return CurrentSettings().isTestMode ? "none" : CurrentSettings().sChannel; }
bool Constant::getReward() { return CurrentSettings().offersReward; }
int Constant::getAge() { return CurrentSettings().isTestMode ? 18 : CurrentSettings().age; }
std::string Constant::getRuanZhu() { return CurrentSettings().ruanZhu; }
void Constant::moreGame() { OpenIfSet(CurrentSettings().moreGameAddress); }
void Constant::clickYS() { OpenIfSet(CurrentSettings().privacyAddress); }
void Constant::clickKF() { OpenIfSet(CurrentSettings().serviceAddress); }
void Constant::exit() { fw::RequestQuit(); }

void Constant::Reset() {
  CurrentSettings() = Settings{};
  Pending() = nullptr;
}
