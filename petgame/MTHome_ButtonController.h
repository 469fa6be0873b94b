// The home screen's buttons and keys: feed (F), hunt (H: to the farm), more games, the diary (D opens it,
// Left/Right page it) and the story panel; Escape closes whichever panel is open. Every button plays
// `ClickSound`, the diary's page buttons `ClickSound2`.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class MTHome_GameController;

class MTHome_ButtonController : public fw::Behaviour<MTHome_ButtonController> {
public:
  fw::Ref<MTHome_GameController> controller;
  fw::ObjectRef interstitialHost;  // the scene's advert host; absent unless the settings name one
  fw::ClipId ClickSound = 0, ClickSound2 = 0;

  void Update() override;
  void Feed();
  void Hunt();
  void MoreGames();
  void ShowDiary();
  void CloseDiary();
  void DiaryNextPage();
  void DiaryBackPage();
  void CloseDescriptionEvol();
  bool isLoading() const { return loading_; }

private:
  void Send(const char* operation, fw::ClipId sound);
  bool DiaryOpen() const;
  bool StoryOpen() const;
  bool loading_ = false;
};
