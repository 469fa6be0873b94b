// Plays every state of a dinosaur's state machine in turn, for the model viewer: a few seconds each, driven
// through the machine's parameters the way the battle drives them (speed for the gaits, "Action" for the
// attacks and the growl, reset once the action blends out; the bools for the endings, after which the machine
// starts afresh). After each full round it swaps between the species' normal and boss models.
//
// Sits on a stand object whose first child is the model; the flying character is lifted while it runs, as in
// the battle. The labels (on the stand itself) show the model's name and the state being played, placed above
// the model's head.
#pragma once

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace fw {
class Animator;
class GameObject;
class WorldLabel;
} // namespace fw

namespace content {

class DinoAnimationCycler : public fw::Behaviour<DinoAnimationCycler> {
public:
  std::string species;          // the species shown (its boss is the same name + "_Boss")
  float secondsPerState = 3.0f; // each state plays this long (the endings a little longer)
  float startDelay = 0.0f;      // staggers the stands so they do not all change at once
  bool swapBoss = true;         // show the boss variant every other round
  fw::Ref<fw::WorldLabel> nameLabel;
  fw::Ref<fw::WorldLabel> stateLabel;

  const std::string& currentStep() const { return steps_.empty() ? empty_ : steps_[step_]; }
  bool showingBoss() const { return boss_; }

  void Start() override;
  void Update() override;

private:
  fw::Animator* Animator() const;
  void Enter(size_t step);
  void Rebuild(bool boss);
  void PlaceLabels(fw::GameObject& model);

  std::vector<std::string> steps_;
  size_t step_ = 0;
  float elapsed_ = 0.0f;
  bool boss_ = false;
  bool flies_ = false;
  bool player_ = false;
  std::string empty_;
};

} // namespace content
