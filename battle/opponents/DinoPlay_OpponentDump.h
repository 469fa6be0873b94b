// The automation dump's list of living opponents: dump["battle"]["opponents"], one entry per enemy and boss
// that has not died, {"name", "boss", "level", "hp", "maxHp", "state", "position": [x, y, z]}.
//
// Registered under the section key "battleOpponents" (the player's section may own "battle"; this one adds its
// field beside the others). Outside a battle (no spawner registered) it writes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace fw {
class Engine;
}

class DinoPlay_OpponentDump {
public:
  // Idempotent: a second call replaces the section in place.
  static void Register();
  // The list as it stands in `engine`'s scene.
  static nlohmann::json Opponents(const fw::Engine& engine);
};
