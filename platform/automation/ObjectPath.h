// Object paths as the automation names them: the object names from the scene root joined by "/"
// ("Canvas/MainMenu/MainMenu_Upgrade"). A command's PATH matches an object whose path ends with it, name by name.
#pragma once

#include <string_view>
#include <vector>

namespace fw {

class Engine;
class GameObject;

// The names of `path`, empty parts dropped.
std::vector<std::string_view> SplitObjectPath(std::string_view path);
// The object's path ends with `names` (whole names).
bool ObjectPathEndsWith(const GameObject& object, const std::vector<std::string_view>& names);
// The first active scene object (tree order) whose path ends with `path`, or nullptr.
GameObject* FindActiveObjectByPath(const Engine& engine, std::string_view path);

} // namespace fw
