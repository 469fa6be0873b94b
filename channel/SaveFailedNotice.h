// The on-screen word that progress is not being saved: once the store has refused a write (a full disk, a
// file that became read-only), a small strip along the bottom of the screen says so over every scene for the rest
// of the run. Standard error has the store's own message with the file and the reason; the strip tells the
// player, who may never see that.
//
// One object for the whole run (it survives scene loads), created at start-up next to the channel receiver.
// The strip is its own screen-space canvas drawn above every scene's interface; it takes no input.
#pragma once

#include "platform/core/Component.h"

class SaveFailedNotice : public fw::Behaviour<SaveFailedNotice> {
public:
  static constexpr const char* kText = "进度无法保存 · Progress is not being saved\nthe disk is full or cannot be written";
  static constexpr int kSortOrder = 30000;  // above every scene's canvases

  // Creates the notice object with its hidden strip (call once, at start-up).
  static SaveFailedNotice& Create(fw::Engine& engine);

  void Update() override;

  fw::ObjectRef strip;  // shown once a write has failed
};
