// A healing fountain of the battle map, standing at a marker ("FountainSpot_N").
//
// The object tree:
//   HealingFountain_N  DinoPlay_HealingFountainController with the volume it watches (a trigger sphere,
//                      radius 2.2), a mini-map marker with its circle
//     Healing          trigger sphere tagged "Healing" (radius 2.2): the player regenerates while inside
//     AwayHealingZone  trigger sphere tagged "AwayHealingZone" (radius 2.6, just beyond the basin: the
//                      markers around a fountain stand closer than 5): opponents run off and heal
//     Basin, Water, Glow  a stone basin, its water and a stream of rising green motes
#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

namespace content::battle {

inline constexpr float kFountainHealingRadius = 2.2f;
inline constexpr float kFountainAwayRadius = 2.6f;

fw::GameObject& BuildHealingFountain(fw::Engine& engine, const std::string& name, glm::vec3 position);

} // namespace content::battle
