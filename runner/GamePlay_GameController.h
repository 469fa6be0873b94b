// The ball-runner's play scene: the run's score, the game over and the quit panel.
//
// Start: counts the run (`count`, process-wide), shows `Playing` and opens it, hides the game-over and quit
// panels. Each physics step until the run is over the score follows the ball's depth:
// s = trunc(|0.5 × height − 1|); a new s is shown as "SCORE : s", and every new multiple of 5 speeds the
// view up ("SpeedUp"), every multiple of 50 also moves the theme on ("BlockLevelUp").
//
// "GameOver" (from the ball): the dead sound, `Playing` hidden, the best score stored under "BestScore" only
// when beaten, the generator removed and the view stopped, the full-screen advert asked for on every third
// run since the program started (when the advertisement object exists), and the game-over panel opened with
// "BEST SCORE : best" and "SCORE : s".
//
// Escape opens the quit panel, and quits while it is open; CancelQuitGame closes it. The key is read once a
// frame: a key press lasts one frame, which may hold no physics step or two, so reading it per step would
// miss presses or open and quit on one.
//
// Named operations: "GameOver", "CancelQuitGame".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

class GamePlay_GameController : public fw::Behaviour<GamePlay_GameController> {
public:
  fw::ObjectRef Playing;     // the in-game panel (score display)
  fw::ObjectRef GameOver_UI; // the game-over panel
  fw::ObjectRef QuitGameUI;  // the quit panel
  fw::Ref<fw::Text> Score_Show, GameOver_Score_Show, GameOver_BestScore_Show;
  fw::ObjectRef player;            // the ball
  fw::ObjectRef ObstacleGenerator; // removed at game over
  fw::ObjectRef MyCamera;          // the scrolling view (MyCameraMove)
  fw::ObjectRef ThemeController;   // GamePlay_ThemeController
  fw::ClipId DeadSound = 0;

  static inline int32_t count = 0; // runs started since the program started
  int32_t Score = 0;
  bool isGameOver = false;
  bool isQuitGame = false;

  // The name of the scene object that shows full-screen adverts (present only when the settings name a host).
  static inline std::string advertObjectName = "InterstitialAds";
  static constexpr const char* kBestScoreKey = "BestScore";

  // The score rule for a ball at `height` (steps 1 to 5 above).
  void UpdateScore(float height);
  void GameOver();
  void CancelQuitGame();
  // The back key: opens the quit panel, or quits when it is open.
  void BackPressed();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  static void DeclareMessages(fw::MessageTableBuilder<GamePlay_GameController>& t);
};
