/*
 * Moves a morsel by its own glide or by the player's drag until it comes near the pet. Start picks
 * the aim, SetTarget switches Update on, and OnTap begins a drag that lasts while the pointer is
 * held. Eaten then tells the list, the home controller and the pet by message before removing the
 * object.
 */
#include "petgame/DNAFeed_new.h"

#include "petgame/MT_Motion.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"

#include <algorithm>

void DNAFeed_new::DeclareMessages(fw::MessageTableBuilder<DNAFeed_new>& t) {
  t.Add("SetTarget", &DNAFeed_new::SetTarget);
}

void DNAFeed_new::SetTarget(fw::ObjectRef pet) {
  player = pet;
  isActive = true;
}

void DNAFeed_new::Start() { target = {fw::Random::Range(-3.0f, 3.3f), fw::Random::Range(-3.0f, 5.0f), 0.0f}; }

void DNAFeed_new::Update() {
  if (!isActive) return;
  fw::GameObject* pet = player.get();
  if (!pet) return;
  const float dt = fw::Time::deltaTime();
  fw::Transform& t = transform();
  if (glm::distance(t.position(), pet->transform().position()) < 0.6f) {
    Eaten(*pet);
    return;
  }
  // The glide stops within 0.6 of the aim, and the morsel waits there for the pet or a drag.
  if (glm::distance(t.position(), target) >= 0.6f)
    t.SetPosition(t.position() + (target - t.position()) * std::min(1.0f, 3.0f * dt));

  if (!fw::Input::PointerHeld()) isDragged = false;
  if (isDragged && fw::Input::PointerMoved()) {
    fw::Camera* camera = fw::Camera::main();
    if (!camera) return;
    auto at = camera->ScreenPointToPlaneZ(fw::Input::PointerPosition(), fw::Input::PointerDrawableSize());
    if (!at) return;
    // The drag moves the aim too, so the morsel stays where it was dropped. A pointer at x = 5
    // gives 3.3.
    target = {std::clamp(at->x, -3.0f, 3.3f), std::clamp(at->y, -4.0f, 5.0f), 0.0f};
    t.SetPosition(mt::MoveTowards(t.position(), target, 100.0f * dt));
  }
}

void DNAFeed_new::Eaten(fw::GameObject& pet) {
  fw::Engine& engine = fw::Engine::Current();
  // Leaving the list makes it send the pet after the next oldest morsel, if there is one.
  if (fw::GameObject* list = engine.Find("DNAFood_List")) list->SendMessage("RemoveFood", gameObject().ref());
  if (fw::GameObject* controller = engine.Find("MyGameController")) controller->SendMessage("EatDNA");
  const glm::vec3 at = pet.transform().position();
  for (const fw::ObjectRef& e : {effect1, effect2})
    if (fw::GameObject* effect = e.get()) engine.Destroy(engine.Instantiate(*effect, at, effect->transform().rotation()), 2.0f);
  mt::PlaySound(sound1);
  mt::PlaySound(sound2);
  pet.SendMessage("ActiveJiggle");
  isActive = false;
  engine.Destroy(gameObject());
}
