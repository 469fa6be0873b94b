// Every scene the program can open, registered with the engine by name.
#pragma once

#include <string>
#include <vector>

namespace content {

// The scene the program opens first unless --scene says otherwise: the start-up notice scene, which then
// loads the first scene of the game being played.
inline constexpr const char* kFirstScene = "health";

// The games the program can carry, by --game name, with the first scene of each. A game is built into this
// program when its first scene is registered.
struct GameEntry {
  const char* name;
  const char* firstScene;
};
inline constexpr GameEntry kGames[] = {
    {"dino", "Fenwold_Home"},
    {"pet", "Mutaria_Home"},
    {"runner", "Runner_Menu"},
};
inline constexpr const char* kDefaultGame = "dino";
// The names of the games built into this program (after RegisterScenes), in the order above.
std::vector<std::string> BuiltGames();
// The first scene of the built game `name`; empty when no such game is built.
std::string FirstSceneOfGame(const std::string& name);

// Registers every scene builder and the interface art (call before the first scene loads).
void RegisterScenes();

} // namespace content
