// AnimationSystem: the frame's animation pass. Every active, enabled Animator of its engine advances once per
// frame by the frame's game time (Engine::RunFrame calls OnAnimate after delayed calls and routines, before the
// late hooks), in the order the animators were enabled.
//
// Make one per engine and add it to the frame, before loading scenes:
//   fw::AnimationSystem animation(engine);
//   engine.AddSystem(&animation);
// The engine must outlive the system; the system takes itself out of the engine's frame when it goes.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

#include <vector>

namespace fw {

class Animator;

class AnimationSystem final : public EngineSystem {
public:
  // Serves the animators of `engine`, also those enabled before it was made.
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // `dt` is the frame's game time: 0 at time scale 0, when nothing moves and no event fires.
  void OnAnimate(float dt) override;

  // Whether the animators pose their bones (on by default). Off for a run that draws nothing: bones only
  // show the animation, while clip time, events and transitions go on exactly as before.
  void SetPosing(bool on) { posing_ = on; }
  bool posing() const { return posing_; }

  // Animators currently taking part (active and enabled).
  size_t animatorCount() const { return animators_.size(); }

  // The system serving `engine`, or nullptr.
  static AnimationSystem* Of(const Engine& engine);

private:
  friend class Animator;
  void Register(const Animator& animator);
  void Unregister(const Animator& animator);

  Engine& engine_;
  std::vector<Handle> animators_; // in enable order
  bool posing_ = true;
  std::vector<Handle> pass_; // this frame's list: animators enabled or hidden by clip events do not disturb it
};

} // namespace fw
