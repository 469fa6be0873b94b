// "Fenwold_Home": the Home screen, to which every battle returns.
#pragma once

namespace fw {
class Engine;
}

namespace content {

void BuildHomeScene(fw::Engine& engine);

} // namespace content
