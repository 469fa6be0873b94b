/*
 * Counts down a first phase set by Start, swaps the active parts when it runs out, and scales the
 * whole object throughout.
 */
#include "petgame/Evolution_Effect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

void Evolution_Effect::Start() {
  if (fw::GameObject* e = effect1.get()) e->SetActive(true);
  timeEffect1 = 4.0f;
}

void Evolution_Effect::Update() {
  // The parts change over once, on the frame the first phase runs out.
  const bool firstPhase = timeEffect1 >= 0.0f;
  timeEffect1 -= fw::Time::deltaTime();
  if (firstPhase && timeEffect1 < 0.0f) {
    for (const fw::ObjectRef& r : {effect1, effect3})
      if (fw::GameObject* o = r.get()) o->SetActive(false);
    for (const fw::ObjectRef& r : {effect2, effect4})
      if (fw::GameObject* o = r.get()) o->SetActive(true);
  }
  // The scale swings between 0.92 and 1.08, about once every 1.05 s.
  const float pulse = 1.0f + 0.08f * std::sin(static_cast<float>(fw::Time::time()) * 6.0f);
  transform().SetLocalScale(glm::vec3(pulse));
}
