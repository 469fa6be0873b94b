// The pet: wanders the home, chases the oldest morsel in flight, shivers when it eats, and plays the
// evolution show (a routine of about 11.5 s: darken, effect and new picture, sounds, colour back, cheer).
//
// Named operations: "SetTargetFood" (object), "ActiveJiggle", "Evolution" (number: the new form).
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace fw {
class SpriteRenderer;
}

class AlienMove : public fw::Behaviour<AlienMove> {
public:
  fw::ClipId Evolution1_sound = 0, Evolution2_sound = 0, boil_sound = 0, yahoo_sound = 0;
  std::vector<std::string> monsters;          // the 15 form pictures, by form
  fw::Ref<fw::SpriteRenderer> background;     // the scene's background picture
  fw::ObjectRef Evolution_Effect;             // effect template
  fw::ObjectRef MyGameController;             // the home controller's object
  fw::ObjectRef targetFood;
  glm::vec3 target{0.0f};
  float speed = 0.8f;
  int indexMonster = 0;
  bool isActiveMove = false, isActiveEvolution = false;
  glm::vec4 targetColorBackground{1.0f}, targetColorPlayer{1.0f};
  bool isChangeColorBackground = false, isChangeColorPlayer = false, isJiggle = false;
  float jiggleTime = 0.0f;
  // Where the pet walks to during the show.
  static constexpr glm::vec3 kShowSpot{0.0f, 0.75f, 0.0f};

  void Start() override;
  void Update() override;
  void SetTargetFood(fw::ObjectRef food);
  void ActiveJiggle();
  void Evolution(int form);
  fw::Routine EvolutionShow(int form);
  static void DeclareMessages(fw::MessageTableBuilder<AlienMove>& t);

private:
  fw::SpriteRenderer* Picture() const;
  void NewWanderTarget();
  void SetMusicMuted(bool muted);
  fw::ObjectRef effectCopy_;
};
