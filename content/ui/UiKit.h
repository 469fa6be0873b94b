// Building blocks for interface trees in scene builders: one call per widget, with the look of the game.
// Positions and sizes are in reference units of the 1280x720 canvas; anchors are fractions of the parent
// (0, 0 top-left; 1, 1 bottom-right).
#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace fw {
class Button;
class Image;
class Text;
class Toggle;
class WorldLabel;
} // namespace fw

namespace content::ui {

// The game's palette.
inline constexpr glm::vec4 kInk{0.20f, 0.13f, 0.08f, 1.0f};       // dark brown text on light panels
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.88f, 1.0f};      // light text on dark
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kOutline{0.12f, 0.08f, 0.04f, 0.9f};

// A screen-space canvas filling the window.
fw::GameObject& Canvas(fw::Engine& engine, const std::string& name, int sortOrder = 0);
// An empty widget placed at `anchor` of the parent, size `size`, pivot moved by `offset`.
fw::GameObject& Node(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
// A widget stretched over its parent (inset on every side).
fw::GameObject& Fill(fw::Engine& engine, fw::GameObject& parent, const std::string& name, float inset = 0.0f);
// An image (sprite name; empty: plain colour).
fw::Image& Picture(fw::GameObject& node, const std::string& sprite, glm::vec4 tint = glm::vec4(1.0f));
// A text label stretched over `node`.
fw::Text& Label(fw::Engine& engine, fw::GameObject& node, const std::string& text, float size,
                glm::vec4 colour = kCream, fw::TextAnchor alignment = fw::TextAnchor::MiddleCenter,
                bool outline = true);
// Makes `label` follow the interface language: it shows the language table's text of `key` (now, and again
// within a frame of every language change) and shrinks a text that is too long for it. Returns the label.
fw::Text& Keyed(fw::Text& label, const std::string& key);
// The same for a button's caption (its child "Text"), and for a label in the 3D view.
fw::Button& Keyed(fw::Button& button, const std::string& key);
fw::WorldLabel& Keyed(fw::WorldLabel& label, const std::string& key);
// The language switch of the settings panels (desktop builds: channels "none" and "overseas"): a button named
// "LanguageSwitch" that shows the current language and switches to the other one.
bool ShowsLanguageSwitch();
fw::Button& LanguageSwitch(fw::Engine& engine, fw::GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                           glm::vec2 offset, float captionSize);
// The language row's icon: the two scripts on a round plate, `size` reference units wide.
fw::GameObject& LanguageIcon(fw::Engine& engine, fw::GameObject& parent, glm::vec2 anchor, float size,
                             glm::vec2 offset);
// A button with a sprite background and a caption (its text child is named "Text").
fw::Button& TextButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 offset, const std::string& sprite, const std::string& caption,
                       float captionSize = 26.0f);
// A round icon button.
fw::Button& IconButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& icon,
                       const std::string& base = "button_round");
// A toggle showing `onIcon` while on and `offIcon` while off.
fw::Toggle& IconToggle(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& onIcon, const std::string& offIcon);
// A horizontal bar: background and a fill image (returned) that grows from the left.
fw::Image& Bar(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 offset, const std::string& fillSprite);

} // namespace content::ui
