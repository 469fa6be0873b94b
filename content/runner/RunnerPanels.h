// Interface pieces both ball-runner scenes share: the arcade palette, the quit panel and the arcade title.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

#include <glm/vec4.hpp>
#include <string>

namespace content::runner {

inline constexpr glm::vec4 kNeonYellow{1.0f, 0.88f, 0.22f, 1.0f};
inline constexpr glm::vec4 kNeonCyan{0.45f, 0.95f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPanelTint{0.10f, 0.12f, 0.22f, 0.92f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.02f, 0.75f};
inline constexpr glm::vec4 kBoxTint{0.08f, 0.06f, 0.12f, 0.85f}; // the small boxes behind scores and markers

inline constexpr const char* kMenuScene = "Runner_Menu";
inline constexpr const char* kPlayScene = "Runner_Play";

// The quit panel "QuitGameUI" (hidden): a question, a "CancelQuitGame" button that sends CancelQuitGame to
// `controller`, and a rate button (ButtonController::RateMe).
fw::GameObject& BuildQuitPanel(fw::Engine& engine, fw::GameObject& canvas, fw::GameObject& controller, fw::ClipId click);

// A big arcade title with a glow behind it.
void ArcadeTitle(fw::Engine& engine, fw::GameObject& parent, const std::string& name, const std::string& text,
                 glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize, glm::vec4 colour);

} // namespace content::runner
