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
    // The full-screen advert host ("house": the game's own card); empty: none.
    std::string adsInterstitial;
    VideoMode video = VideoMode::Instant;
  };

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
