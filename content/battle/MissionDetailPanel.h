// The mission-detail panel of the battle: a screen-space canvas "MissionDetailCanvas" with the hidden panel
// "MissionDetail" (a dimmed backdrop, a window, one description sub-panel per boss, and "CloseButton" as a
// direct child, so scripts can `click MissionDetail/CloseButton`), and the DinoPlay_MissionDetailController on
// the canvas wired to all of it.
#pragma once

#include <string>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

class DinoPlay_MissionDetailController;

namespace content::battle {

struct BossDescription {
  const char* bossName;  // "T-REX_Boss"
  const char* panel;     // the sub-panel's object name ("TrexDetail")
  const char* title; // language keys
  const char* text;
};
// The nine bosses of the mission catalogue, with their short descriptions.
const BossDescription* BossDescriptions(int* count);

DinoPlay_MissionDetailController& BuildMissionDetailPanel(fw::Engine& engine);

} // namespace content::battle
