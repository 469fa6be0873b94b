/*
 * Grants the two rewards in callbacks handed to Constant::openVideo, which may run them at once,
 * later or not at all. Each callback therefore keeps an ObjectRef and looks the object up when it
 * runs.
 */
#include "channel/AddDamage.h"

#include "channel/Constant.h"
#include "channel/Powerful.h"
#include "platform/core/Engine.h"

#include <vector>

void AddDamage::OnRewardClick() {
  fw::ObjectRef self = gameObject();
  Constant::openVideo([self] {
    // Added rather than assigned, so a Timer at 4 becomes 14.
    Powerful::Timer += kBoostSeconds;
    if (fw::GameObject* o = self.get()) o->SetActive(false);
  });
}

void AddDamage::OnReward1Click() {
  fw::ObjectRef self = gameObject();
  Constant::openVideo([self] {
    if (!fw::Engine::HasCurrent()) return;
    // The player statuses of the scene as it is when the video ends, each healed once.
    std::vector<fw::Component*> statuses;
    for (fw::GameObject* object : fw::Engine::Current().SceneObjects()) {
      if (!object->activeInHierarchy()) continue;
      for (const auto& component : object->components())
        if (!component->IsRemoved() && component->isActiveAndEnabled() && component->Messages().Find("HealFull"))
          statuses.push_back(component.get());
    }
    // Healing starts only after the walk over the scene's objects has finished.
    for (fw::Component* status : statuses) {
      fw::Engine::CallOperation(*status, "HealFull", {});
      if (fw::GameObject* o = self.get()) o->SetActive(false);
    }
  });
}
