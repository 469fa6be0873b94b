// The timed offers of the Home screen: the free-item gift (its open button OpenFreeItem on the main screen
// and the panel freeItem with its countdown and CloseButton) and the two timed packs of the shop's offer page
// (ExtraPack_1, ExtraPack_2). Each counts down from the player's first start and expires for good.
#pragma once

#include "platform/core/Engine.h"

#include <string>

class DinoHome_GameController;

namespace content::home {

// How long each offer runs after the first start, in minutes (the components' timeExpiredMin).
namespace offers {
inline constexpr float kFreeItemMinutes = 3.0f * 24.0f * 60.0f;     // three days
inline constexpr float kExtraPack1Minutes = 2.0f * 24.0f * 60.0f;   // two days
inline constexpr float kExtraPack2Minutes = 7.0f * 24.0f * 60.0f;   // a week (the countdown shows 167:59:59)
} // namespace offers

// Builds OpenFreeItem (a gift button on the left of the main screen) and the hidden freeItem panel under
// `canvas`. Returns the open button.
fw::GameObject& BuildFreeItemOffer(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller);

// Builds the card of a timed pack ("ExtraPack_1" or "ExtraPack_2") under `parent`, at `offset` from its centre.
// Its Buy button, priced in gems, opens the gem panel while the pack runs and does nothing once expired.
fw::GameObject& BuildExtraPackCard(fw::Engine& engine, fw::GameObject& parent, DinoHome_GameController& controller,
                                   const std::string& packName, glm::vec2 offset);

} // namespace content::home
