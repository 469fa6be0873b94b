/*
 * Moves one food between random spots while its sprite fades in, and turns a tap into a message,
 * sounds, a floating number and short-lived effects. The DNA itself is booked by the object in
 * `MyGameController` when it receives "GetFood" or "GetSpecialFood", so that reference and the
 * special flag must be set before the tap.
 */
#include "petgame/MTFood_Food.h"

#include "petgame/MTFood_GameController.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_Motion.h"
#include "petgame/MT_PetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/WorldLabel.h"

void MTFood_Food::DeclareMessages(fw::MessageTableBuilder<MTFood_Food>& t) {
  t.Add("SetMyGameController", &MTFood_Food::SetMyGameController);
  t.Add("SetSpecialFood", &MTFood_Food::SetSpecialFood);
  t.Add("BornTransparnt", &MTFood_Food::BornTransparnt);
}

void MTFood_Food::Start() {
  picture_ = gameObject().GetComponent<fw::SpriteRenderer>();
  if (auto* p = picture_.get()) p->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  target = MTFood_GameController::RandomSpot();
  mt::FaceTowards(transform(), target);
}

void MTFood_Food::Update() {
  fw::Transform& t = transform();
  // Arrival counts from within 0.1 units; the frame that picks a new target turns the food but
  // does not move it.
  if (glm::distance(t.position(), target) < 0.1f) {
    target = MTFood_GameController::RandomSpot();
    mt::FaceTowards(t, target);
  } else {
    t.SetPosition(mt::MoveTowards(t.position(), target, speed * fw::Time::deltaTime()));
  }
  BornTransparnt();
}

void MTFood_Food::BornTransparnt() {
  if (isBornComplete) return;
  auto* p = picture_.get();
  // Without a sprite there is nothing to fade, so the food counts as fully born at once.
  if (!p || mt::FadeColour(p->color, glm::vec4(1.0f), fw::Time::deltaTime())) isBornComplete = true;
}

void MTFood_Food::OnTap() {
  if (eaten_) return;
  eaten_ = true;
  // This number is just for the pop-up. The farm controller works out the amount it pays by
  // itself, so both sides have to use the same table functions.
  const int value = isSpecialFood ? MT_EvolutionTable::SpecialFoodValue(MT_PetStore::ReadInt("NowAlien"))
                                  : MT_EvolutionTable::FoodValue(MT_PetStore::ReadInt("NowFarnLevel"));
  if (fw::GameObject* controller = MyGameController.get())
    controller->SendMessage(isSpecialFood ? "GetSpecialFood" : "GetFood");
  mt::PlaySound(blood_Sound);
  mt::PlaySound(bite_Sound);
  fw::Engine& engine = fw::Engine::Current();
  const glm::vec3 at = transform().position();
  if (fw::GameObject* score = DNA_Score.get()) {
    fw::GameObject& copy = engine.Instantiate(*score, at, score->transform().rotation());
    if (auto* label = copy.GetComponent<fw::WorldLabel>()) label->SetText("+" + std::to_string(value));
  }
  for (const fw::ObjectRef& e : {kill_Effect, kill_Effect2})
    if (fw::GameObject* effect = e.get()) engine.Destroy(engine.Instantiate(*effect, at, effect->transform().rotation()), 2.0f);
  engine.Destroy(gameObject());
}
