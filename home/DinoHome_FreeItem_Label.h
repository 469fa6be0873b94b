// The free-item offer of the Home screen: a panel open for `timeExpiredMin` minutes after the player's first
// start, with a countdown. Once expired it stays expired (stored flag "expiredFreeItems"); unlocking the
// second character also ends it, without the flag.
//
// The component sits on an object that stays active (usually the button that opens the panel): it checks
// the status 0.3 s of game time after the scene starts and counts down every frame while the offer runs.
// The panel opens once per visit of the Home scene: a second OpenFreeItem hides it again at once.
//
// Named operations: "CheckNowStatus", "SetLabel", "OpenFreeItem", "CloseButton".
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class Text;
}

class DinoHome_FreeItem_Label : public fw::Behaviour<DinoHome_FreeItem_Label> {
public:
  // --- set in the scene ---
  fw::ObjectRef freeItem;           // the offer panel
  fw::Ref<fw::Text> countTime_text; // the countdown "hh:mm:ss"
  float timeExpiredMin = 0.0f;      // length of the offer in minutes, from the first start
  fw::Ref<fw::Component> close_sound; // played by CloseButton ("Play")

  // --- state ---
  std::string nowStatus = "Expired"; // "Normal" or "Expired"; expired until the first check
  double nowTimeExpired = 0.0;       // seconds left
  bool isOpenFirst = false;          // the panel was opened during this visit

  void Start() override;
  void Update() override;

  // Status from the stored flags and the wall clock; stores the flag when the time is up.
  void CheckNowStatus();
  // CheckNowStatus, then the look: the countdown text, or the panel hidden.
  void SetLabel();
  // The countdown step, on game time (each frame, only while running).
  void CheckTimeToExpired();
  void OpenFreeItem();
  void CloseButton();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_FreeItem_Label>& t);

private:
  void Expire();
};
