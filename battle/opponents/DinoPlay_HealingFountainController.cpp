/*
 * Counts down a fountain's remaining use while the player stands in it, then ends the healing and
 * removes it. The trigger hooks set isHealing, which Update reads to decide whether time runs.
 */
#include "battle/opponents/DinoPlay_HealingFountainController.h"

#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/view/MiniMap.h"

void DinoPlay_HealingFountainController::OnTriggerEnter(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Player) return;
  ++playerContacts_;
  isHealing = true;
}

void DinoPlay_HealingFountainController::OnTriggerExit(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Player) return;
  // With two player colliders inside, the first exit lowers the count from 2 to 1 and healing goes
  // on; only the second ends it.
  if (playerContacts_ > 0) --playerContacts_;
  isHealing = playerContacts_ > 0;
}

void DinoPlay_HealingFountainController::Update() { CheckTimeDestroy(); }

void DinoPlay_HealingFountainController::CheckTimeDestroy() {
  // Time left is kept while the player is away, so separate visits add up.
  if (!isHealing || healingTime <= 0.0f) return;
  healingTime -= fw::Time::deltaTime();
  if (healingTime <= 0.0f) DestroyFountain();
}

void DinoPlay_HealingFountainController::DestroyFountain() {
  // The countdown and the named operation can both arrive here; the flag makes the second call do
  // nothing.
  if (destroyed_) return;
  destroyed_ = true;
  StaticDinoPlay_CharacterStatusController::StopHealing();
  for (fw::MiniMapMarker* marker : gameObject().GetComponents<fw::MiniMapMarker>()) {
    marker->HideCircle();
    marker->Remove();
  }
  gameObject().engine().Destroy(gameObject());
}
