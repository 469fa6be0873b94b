/*
 * Steps a stand's dinosaur through its animation states on a timer. Start gathers the states the
 * controller has and enters the first; Update adds up frame time and, when a state's time is up,
 * calls Enter for the next, after Rebuild if a round has ended and swapping is on. Enter only
 * writes the animator's parameters and leaves the transition to the machine. step_ indexes steps_,
 * which stays as Start filled it.
 */
#include "content/models/DinoAnimationCycler.h"

#include "content/models/DinoAnimatorController.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/view/WorldLabel.h"

#include <algorithm>

namespace content {

using namespace DinoAnim;

namespace {

bool IsEnding(const std::string& step) {
  return step == kDieState || step == kStageFailState || step == kStageClearState;
}

int ActionOf(const std::string& step) {
  if (step == kAttackState) return 1;
  if (step == kAttack2State) return 2;
  if (step == kAttack3State) return 3;
  if (step == kGrowlState) return 5;
  return 0;
}

} // namespace

// Looked up on every call instead of being stored, because Rebuild replaces the model; null when a
// link in the chain is missing.
fw::Animator* DinoAnimationCycler::Animator() const {
  fw::GameObject* model = gameObject().child(0);
  fw::GameObject* rig = model ? model->child(0) : nullptr;
  return rig ? rig->GetComponent<fw::Animator>() : nullptr;
}

void DinoAnimationCycler::Start() {
  const DinoSpeciesDef* def = FindDinoSpecies(species);
  flies_ = def && def->fliesWhenRunning;
  player_ = def && def->player;
  steps_.clear();
  if (fw::Animator* animator = Animator(); animator && animator->controller())
    for (const char* state : {kIdleState, kWalkState, kRunState, kAttackState, kAttack2State, kAttack3State, kGrowlState,
                              kDieState, kStageFailState, kStageClearState})
      if (animator->controller()->FindState(state)) steps_.push_back(state);
  step_ = 0;
  // Counting from below zero lengthens the first state only: a delay of 2 with 3 s per state holds
  // it for 5 s.
  elapsed_ = -startDelay;
  if (fw::GameObject* model = gameObject().child(0)) PlaceLabels(*model);
  if (!steps_.empty()) Enter(0);
}

void DinoAnimationCycler::Rebuild(bool boss) {
  // The model is replaced in place: taken off the stand first, so the new one is the stand's first child.
  fw::Engine& engine = gameObject().engine();
  if (fw::GameObject* old = gameObject().child(0)) {
    old->SetParent(nullptr);
    engine.Destroy(*old);
  }
  fw::GameObject& model = BuildDinosaurModel(engine, species, &gameObject(), boss);
  // Set before PlaceLabels, which reads it to choose the name.
  boss_ = boss;
  PlaceLabels(model);
}

void DinoAnimationCycler::PlaceLabels(fw::GameObject& model) {
  fw::GameObject* top = model.Find(kHeadTopObject);
  const glm::vec3 above = top ? top->transform().localPosition() : glm::vec3(0.0f, 2.0f, 0.0f);
  if (fw::WorldLabel* label = nameLabel.get()) {
    label->text = boss_ ? species + kBossSuffix : species;
    label->offset = above + glm::vec3(0.0f, 0.5f, 0.0f);
  }
  if (fw::WorldLabel* label = stateLabel.get()) label->offset = above;
}

void DinoAnimationCycler::Enter(size_t step) {
  fw::Animator* animator = Animator();
  // Without an animator step_ stays put, so Update tries the same step again after another full
  // period.
  if (!animator) return;
  const std::string& previous = steps_[step_];
  step_ = step;
  const std::string& name = steps_[step_];
  // No transition leads out of an ending, so the controller is set again to get back to the
  // standing states; from one ending to the next the any-state transitions suffice.
  if (IsEnding(previous) && !IsEnding(name)) animator->SetController(animator->controller());
  animator->SetBool(kDie, name == kDieState);
  animator->SetBool(kStageFail, name == kStageFailState);
  animator->SetBool(kStageClear, name == kStageClearState);
  const float walk = player_ ? 15.0f : 2.0f, run = player_ ? 45.0f : 17.0f;
  animator->SetFloat(kWalk, name == kWalkState ? walk : name == kRunState ? run : 0.0f);
  animator->SetInteger(kAction, ActionOf(name));
  if (stateLabel) stateLabel.get()->text = name;
}

void DinoAnimationCycler::Update() {
  if (steps_.empty()) return;
  elapsed_ += fw::Time::deltaTime();
  // The reset below also needs the current state to be an action: while Idle blends into Attack it
  // is still Idle, so Action stays 1; on the way back it is Attack, and clearing Action keeps Idle
  // from attacking again.
  fw::Animator* animator = Animator();
  // Like the battle's controllers: an action is over once it starts to blend out.
  if (animator && animator->GetInteger(kAction) != 0 && animator->IsInTransition() && ActionOf(animator->CurrentStateName()) != 0)
    animator->SetInteger(kAction, 0);
  if (flies_) {
    if (fw::GameObject* model = gameObject().child(0)) {
      const float h = animator && animator->CurrentStateName() == kRunState ? 0.7f : 0.0f;
      fw::Transform& t = model->transform();
      // At 0.02 s a frame this covers 8% of the remaining height; from 0.25 s up it lands on the
      // target.
      const float k = std::clamp(4.0f * fw::Time::deltaTime(), 0.0f, 1.0f);
      t.SetLocalPosition(glm::mix(t.localPosition(), glm::vec3(0.0f, h, 0.0f), k));
    }
  }
  const float length = secondsPerState * (IsEnding(steps_[step_]) ? 1.5f : 1.0f);
  if (elapsed_ < length) return;
  elapsed_ = 0.0f;
  const size_t next = (step_ + 1) % steps_.size();
  // The swap comes before Enter so that the new model's animator receives the parameters.
  if (next == 0 && swapBoss) Rebuild(!boss_);
  Enter(next);
}

} // namespace content
