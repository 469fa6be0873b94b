// How the battle's components play their sound effects: a clip once, either where something happens in the
// world (a bite, a death: softened by distance from the listener) or at the listener (the battle screen's
// buttons, whose position on screen means nothing in the world).
//
// Effects are silent while the stored switch StaticStatus_Game::isMuteSFX is set; a clip of 0 plays nothing.
// Clips come from fw::GlobalAudio(); the scene sets them.
#pragma once

#include "platform/audio/Audio.h"

#include <glm/vec3.hpp>

class DinoPlay_Sound {
public:
  // `volume` 0..1.
  static void PlayAt(fw::ClipId clip, glm::vec3 position, float volume = 1.0f);
  static void PlayInterface(fw::ClipId clip, float volume = 1.0f);
};
