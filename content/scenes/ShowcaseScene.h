// "Showcase": one of every presentation facility (lit and shadowed terrain and shapes, particles, world and
// interface text in Chinese and English, every widget), so each can be seen and screenshot-tested in one place.
#pragma once

namespace fw {
class Engine;
}

namespace content {

void BuildShowcaseScene(fw::Engine& engine);

} // namespace content
