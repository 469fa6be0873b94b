// The level panel of the upgrade screen ("exp_group"): level, experience bar and percentage, the level-up
// button (a rewarded video buys one level) and the medal of the last level.
#pragma once

#include "content/home/UpgradePanel.h"

#include <glm/vec2.hpp>

namespace content::home {

// Builds "exp_group" under `parent`, centred at `centre` (reference units from the parent's top-left), and
// wires its label and effect components.
fw::GameObject& BuildExpPanel(fw::Engine& engine, fw::GameObject& parent, glm::vec2 centre,
                              DinoHome_GameController& controller, const UpgradeEffectAssets& assets);

} // namespace content::home
