// One food of the farm: fades in when born, wanders the farm's rectangle, and is eaten when tapped (also
// while it fades in): DNA for the player, a rising score, blood and bite.
//
// Named operations: "SetMyGameController" (object), "SetSpecialFood", "BornTransparnt".
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include <glm/vec3.hpp>

namespace fw {
class SpriteRenderer;
}

class MTFood_Food : public fw::Behaviour<MTFood_Food> {
public:
  fw::ClipId bite_Sound = 0, blood_Sound = 0, bite_robot_Sound = 0;  // bite_robot_Sound is not played
  fw::ObjectRef DNA_Score;                // pop-up template
  fw::ObjectRef kill_Effect, kill_Effect2;
  fw::ObjectRef MyGameController;
  glm::vec3 target{0.0f};
  bool isSpecialFood = false;
  bool isBornComplete = false;
  float speed = 0.8f;

  void Start() override;
  void Update() override;
  void OnTap() override;
  void SetMyGameController(fw::ObjectRef controller) { MyGameController = controller; }
  void SetSpecialFood() { isSpecialFood = true; }
  void BornTransparnt();
  // Tapped already: a second tap in the same frame must not pay twice.
  bool eaten() const { return eaten_; }
  static void DeclareMessages(fw::MessageTableBuilder<MTFood_Food>& t);

private:
  bool eaten_ = false;
  fw::Ref<fw::SpriteRenderer> picture_;  // its picture, found at start
};
