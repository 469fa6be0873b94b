// The direct feeding's morsel (MTHome_GameController::FeedDNA): already paid for, it flies to the pet and
// vanishes there with its effect and sound.
//
// Named operations: "SetTarget" (object: the pet).
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include <glm/vec3.hpp>

class DNAFeed : public fw::Behaviour<DNAFeed> {
public:
  fw::ObjectRef effect;
  fw::ClipId sound = 0;
  fw::ObjectRef player;
  glm::vec3 target{0.0f};
  bool isActive = false;

  void Update() override;
  void SetTarget(fw::ObjectRef pet) {
    player = pet;
    isActive = true;
  }
  static void DeclareMessages(fw::MessageTableBuilder<DNAFeed>& t) { t.Add("SetTarget", &DNAFeed::SetTarget); }
};
