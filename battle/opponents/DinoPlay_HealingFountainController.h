// A healing fountain: the player heals while standing in it (its "Healing" volume, read by the player's
// status), opponents that enter its "AwayHealingZone" volume run off and heal, and it dries up after 25 s of
// use in total.
//
// Hooks:
//   OnTriggerEnter/Exit  the player's body ("Player") in the fountain's volume: isHealing on / off. Every
//                        collider of the player reports, so contacts are counted.
//   Update               CheckTimeDestroy: while the player is inside, healingTime runs down by the frame
//                        time; at 0, DestroyFountain.
//   DestroyFountain      stops the player's healing (StopHealing: no exit event will come), hides the
//                        mini-map circle and removes the marker at once, then removes the fountain.
//
// Named operations: "DestroyFountain".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class DinoPlay_HealingFountainController : public fw::Behaviour<DinoPlay_HealingFountainController> {
public:
  fw::ObjectRef effectPos;        // scene references nothing uses
  fw::ObjectRef explosionEffect;
  fw::ClipId explosion_sound = 0;
  float healingTime = 25.0f;      // seconds of use left
  bool isHealing = false;         // the player is inside

  static constexpr float kHealingSeconds = 25.0f;

  void Update() override;
  void OnTriggerEnter(fw::GameObject& other) override;
  void OnTriggerExit(fw::GameObject& other) override;

  void CheckTimeDestroy();
  void DestroyFountain();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_HealingFountainController>& t) {
    t.Add("DestroyFountain", &DinoPlay_HealingFountainController::DestroyFountain);
  }

private:
  int playerContacts_ = 0;
  bool destroyed_ = false;
};
