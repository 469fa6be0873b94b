// A DNA morsel on its way to the pet: it drifts to a random aim, the player may drag it (press on it and
// move), and within 0.6 of the pet it is eaten: the home controller is charged and feeds the pet then, not
// when the morsel was launched.
//
// Named operations: "SetTarget" (object: the pet).
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include <glm/vec3.hpp>

class DNAFeed_new : public fw::Behaviour<DNAFeed_new> {
public:
  fw::ObjectRef effect1, effect2;                 // effect templates, shown at the pet for 2 s
  fw::ClipId sound1 = 0, sound2 = 0, sound3 = 0;  // sound3 is not played
  fw::ObjectRef player;
  glm::vec3 target{0.0f};
  bool isActive = false;
  bool isDragged = false;  // the pointer went down on it and is still held

  void Start() override;
  void Update() override;
  void OnTap() override { isDragged = true; }
  void SetTarget(fw::ObjectRef pet);
  static void DeclareMessages(fw::MessageTableBuilder<DNAFeed_new>& t);

private:
  void Eaten(fw::GameObject& pet);
};
