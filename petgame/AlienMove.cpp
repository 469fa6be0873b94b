/*
 * Update does the pet's moving and fading each frame, steered by flags and targets that the other
 * methods set. DNAFood_List names the morsel to chase through SetTargetFood, and an eaten morsel
 * sends ActiveJiggle. EvolutionShow switches flags, colours and the picture between its waits,
 * while the walk to kShowSpot and the fades in between run in Update.
 */
#include "petgame/AlienMove.h"

#include "petgame/BGSoundController.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_Motion.h"
#include "petgame/MT_PetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/view/SpriteRenderer.h"

void AlienMove::DeclareMessages(fw::MessageTableBuilder<AlienMove>& t) {
  t.Add("SetTargetFood", &AlienMove::SetTargetFood);
  t.Add("ActiveJiggle", &AlienMove::ActiveJiggle);
  t.Add("Evolution", &AlienMove::Evolution);
}

fw::SpriteRenderer* AlienMove::Picture() const { return gameObject().GetComponent<fw::SpriteRenderer>(); }

void AlienMove::Start() {
  isActiveMove = true;
  indexMonster = MT_PetStore::ReadInt("NowAlien");
  const int shown = MT_EvolutionTable::Effective(indexMonster);
  if (auto* p = Picture(); p && shown < static_cast<int>(monsters.size())) p->sprite = monsters[size_t(shown)];
}

// Also brings the speed back to 0.8 after a chase at 2.0.
void AlienMove::NewWanderTarget() {
  target = {fw::Random::Range(-3.0f, 3.3f), fw::Random::Range(-4.0f, 5.0f), 0.0f};
  speed = 0.8f;
  mt::FaceTowards(transform(), target);
}

void AlienMove::Update() {
  const float dt = fw::Time::deltaTime();
  fw::Transform& t = transform();
  if (isActiveMove) {
    // The sideways shifts add to the real position and are not undone; the walk below corrects
    // them. The countdown runs only while isActiveMove is set.
    if (isJiggle) {
      glm::vec3 p = t.position();
      p.x += fw::Random::Range(-0.13f, 0.13f);
      t.SetPosition(p);
      jiggleTime -= dt;
      if (jiggleTime < 0.0f) isJiggle = false;
    }
    if (glm::distance(t.position(), target) < 0.1f) {
      NewWanderTarget();
    } else {
      // The morsel moves, so its position is read again each frame. Once it is gone, the pet walks
      // on to the last position read.
      if (fw::GameObject* food = targetFood.get()) {
        target = food->transform().position();
        mt::FaceTowards(t, target);
      }
      t.SetPosition(mt::MoveTowards(t.position(), target, speed * dt));
    }
  }
  // EvolutionShow clears isActiveMove first, so the two walks do not compete for the position.
  if (isActiveEvolution) {
    t.SetPosition(mt::MoveTowards(t.position(), kShowSpot, speed * dt));
    if (glm::distance(t.position(), kShowSpot) < 0.1f)
      t.SetEulerAngles({0.0f, 0.0f, 0.0f});
    else
      t.SetEulerAngles({0.0f, t.position().x < 0.0f ? 180.0f : 0.0f, 0.0f});
  }
  // A true result from FadeColour clears the flag and ends the fade.
  if (isChangeColorPlayer)
    if (auto* p = Picture()) isChangeColorPlayer = !mt::FadeColour(p->color, targetColorPlayer, dt);
  if (isChangeColorBackground)
    if (auto* b = background.get()) isChangeColorBackground = !mt::FadeColour(b->color, targetColorBackground, dt);
}

void AlienMove::SetTargetFood(fw::ObjectRef food) {
  targetFood = food;
  speed = 2.0f;
}

void AlienMove::ActiveJiggle() {
  isJiggle = true;
  jiggleTime = 0.5f;
}

// Forms count from 0, so with 15 pictures the last is 14; a higher number starts no show.
void AlienMove::Evolution(int form) {
  if (form > 14) return;
  StartRoutine(EvolutionShow(form));
}

void AlienMove::SetMusicMuted(bool muted) {
  if (fw::GameObject* music = fw::Engine::Current().Find("BGSoundPlay"))
    if (auto* c = music->GetComponent<BGSoundController>()) c->SetMute(muted);
}

// Seconds from the start: 0 fade out, 2.5 effect and new picture, 6 sounds, 7.5 pet's colour back,
// 9.5 cheer, 11.5 background back and walking again.
fw::Routine AlienMove::EvolutionShow(int form) {
  SetMusicMuted(true);
  isActiveMove = false;
  isActiveEvolution = true;
  targetColorPlayer = targetColorBackground = glm::vec4(0.0f);
  isChangeColorPlayer = isChangeColorBackground = true;
  co_await fw::WaitForSeconds(2.5f);

  mt::PlaySound(Evolution1_sound);
  if (fw::GameObject* effect = Evolution_Effect.get()) {
    fw::GameObject& copy = fw::Engine::Current().Instantiate(*effect, effect->transform().position(),
                                                              effect->transform().rotation());
    copy.name = "Evolution_Effect";
    effectCopy_ = copy;
  }
  indexMonster = form;
  if (auto* p = Picture(); p && form >= 0 && form < static_cast<int>(monsters.size())) p->sprite = monsters[size_t(form)];
  co_await fw::WaitForSeconds(3.5f);

  mt::PlaySound(Evolution2_sound);
  mt::PlaySound(boil_sound);
  co_await fw::WaitForSeconds(1.5f);

  targetColorPlayer = glm::vec4(1.0f);
  isChangeColorPlayer = true;
  co_await fw::WaitForSeconds(2.0f);

  mt::PlaySound(yahoo_sound);
  co_await fw::WaitForSeconds(2.0f);

  targetColorBackground = glm::vec4(1.0f);
  isChangeColorBackground = true;
  mt::FaceTowards(transform(), target);
  isActiveMove = true;
  isActiveEvolution = false;
  // With the target at the pet's own position, the next Update counts as an arrival and picks a
  // new wander target, which also resets the speed.
  target = transform().position();
  if (fw::GameObject* controller = MyGameController.get()) {
    controller->SendMessage("ActiveFeed");
    controller->SendMessage("ShowDescriptionEvol");
  }
  SetMusicMuted(false);
  if (fw::GameObject* copy = effectCopy_.get()) fw::Engine::Current().Destroy(*copy);
}
