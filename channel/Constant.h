// The bridge to the distribution channel: rewarded videos, the channel's identity and its pages.
//
// This desktop build has no channel library. A rewarded video is then granted at once: the callback runs
// before openVideo returns. A simulated channel (the setting "channel.video") can instead report the video
// later through RewardNode, or never, so the game's waiting paths can be exercised.
//
// Everything runs on the game-loop thread.
#pragma once

#include <functional>
#include <string>

class Constant {
public:
  // How the channel answers a video request.
  enum class VideoMode {
    Instant, // no channel library: granted at once
    Report,  // granted when RewardNode receives "RewardSuccess"
    Never,   // the player never finishes a video
  };

  struct Settings {
    std::string sChannel = "none";
    bool isTestMode = false;
    bool offersReward = true;
    int age = 12;
    std::string ruanZhu; // the rights notice of the start-up screen
    std::string moreGameAddress;
    std::string privacyAddress;
    std::string serviceAddress;
    std::string agreementAddress; // the user agreement of the consent panel
    VideoMode video = VideoMode::Instant;
    // The interstitial advert host the small games put in their scenes ("house": the program's own advert
    // for its other games); empty: no host, so no interstitial advert is ever shown.
    std::string adsInterstitial;
  };

  // The channels the game tells apart (each decides which notice, language and service buttons show).
  static constexpr const char* kChannels[] = {"none", "overseas", "oppo", "vivo", "hw", "hwedu"};
  // Age ratings run from 0 (all ages) to 18 (adults), as the channels' rating pictures do.
  static constexpr int kHighestAge = 18;
  static bool IsKnownChannel(const std::string& name);

  static void Configure(const Settings& settings);
  static const Settings& settings();

  // Asks for a rewarded video; `call` runs once, after the video was fully watched. A new request replaces a
  // callback still pending: only the latest request can be rewarded.
  static void openVideo(std::function<void()> call);
  // The channel reported the last video as watched: runs and forgets the pending callback (RewardNode).
  static void OnRewardSuccess();
  static bool HasPendingVideo();

  static std::string getChannel();
  static bool getReward();
  static int getAge();
  static std::string getRuanZhu();
  static void moreGame();
  static void clickYS();
  static void clickKF();
  static void exit();

  // Restores the program-start state (tests).
  static void Reset();
};
