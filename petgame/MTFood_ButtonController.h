// The farm's buttons and keys: home (H), upgrade (U), rate; Escape closes an advert on screen. Each plays
// `ClickSound`.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class MTFood_GameController;

class MTFood_ButtonController : public fw::Behaviour<MTFood_ButtonController> {
public:
  fw::Ref<MTFood_GameController> controller;
  fw::ClipId ClickSound = 0;

  void Update() override;
  void Home();
  void UpgradeDNA();
  void Rate();

private:
  bool loading_ = false;
};
