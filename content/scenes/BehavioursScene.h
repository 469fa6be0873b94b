// "Behaviours": every small scene behaviour at work beside its name, on a board of stations facing the camera,
// with a strip of interface widgets that bob, pulse and blink as the Home screen's do. Tap the box under
// "colorSwitch" (or `tap colorSwitch_Box`) to change its texture.
#pragma once

namespace fw {
class Engine;
}

namespace content {

inline constexpr const char* kBehavioursScene = "Behaviours";

void BuildBehavioursScene(fw::Engine& engine);

} // namespace content
