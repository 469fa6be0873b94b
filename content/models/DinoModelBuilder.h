// Builds a dinosaur model: a tree of bone objects carrying low-poly mesh parts, and an Animator running the
// species' state machine.
//
// The model's object tree (child order matters to the battle):
//   <name>                 the model root ("T-REX", "T-REX_Boss", "异特龙"); its origin is on the ground
//                          between the feet, facing +Z. Unscaled: the rig below carries the species' size.
//     [0] Rig              plays the animations: the Animator (and, in the battle, the clip event receivers);
//                          scaled by the species' size (times the boss scale for a boss)
//           Hips …         the bones (DinoRig.h), each drawing its part; "<bone>_Eyes", "<bone>_Glow" children
//                          carry the eyes and a boss's glowing marks
//     [1] EffectPos        where hit and death effects appear (the front of the chest)
//     [2] EffectSkillPos   where skill-hit effects appear (the middle of the body)
//     [3] HeadTop          a little above the head: name, level and HP bar anchor
//
// The flying character's rig stands 0.54 higher inside the model and sits at (-0.04, -0.54, -0.28), which is
// where the battle puts it when it takes the model, so its feet are on the ground either way.
#pragma once

#include "content/models/DinoSpecies.h"

#include <glm/vec3.hpp>
#include <string>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

namespace content {

inline constexpr const char* kRigObject = "Rig";
inline constexpr const char* kEffectPosObject = "EffectPos";
inline constexpr const char* kEffectSkillPosObject = "EffectSkillPos";
inline constexpr const char* kHeadTopObject = "HeadTop";

// Builds the model of `species` (a species name such as "T-REX", or a boss name "T-REX_Boss", which also makes
// a boss) under `parent` (a scene object, a template object, or null for a new scene root). An unknown species
// gives an empty object of that name, so a bad name in a table shows nothing rather than stopping the game.
fw::GameObject& BuildDinosaurModel(fw::Engine& engine, const std::string& species, fw::GameObject* parent,
                                   bool boss);

// The same model as a template (kept outside the scene; copy it with Engine::Instantiate).
fw::GameObject& CreateDinosaurTemplate(fw::Engine& engine, const std::string& species, bool boss);

// A capsule around the body in the model root's frame (for the templates' collision volumes): standing along
// Y for the bipeds, lying along Z for the quadrupeds.
struct DinoBodyVolume {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f; // full length including the ends
  int direction = 1;   // 0 = X, 1 = Y, 2 = Z
};
DinoBodyVolume DinoBodyCapsule(const DinoSpeciesDef& species, bool boss);

// The scale of the species' rig (its size, times the boss scale for a boss).
float DinoRigScale(const DinoSpeciesDef& species, bool boss);

} // namespace content
