// Every scene the program can open, registered with the engine by name.
#pragma once

namespace content {

// The scene the program opens first unless --scene says otherwise.
inline constexpr const char* kFirstScene = "Fenwold_Home";

// Registers every scene builder and the interface art (call before the first scene loads).
void RegisterScenes();

} // namespace content
