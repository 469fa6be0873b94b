// Object paths as the automation writes them ("HomeCanvas/mainMenu/MainMenu_Mission"): tests on whole names.
#pragma once

#include <string>
#include <string_view>

class AutopilotPath {
public:
  // `path` ends with the names of `tail` ("Menu/Close" matches "Canvas/Menu/Close", not "Canvas/MyMenu/Close").
  static bool EndsWith(std::string_view path, std::string_view tail);
  // One of `path`'s names is `name`.
  static bool HasName(std::string_view path, std::string_view name);
  // The number N of a name "Mission_N" in `path` that ends with "Mission_N/select_button"; 0 otherwise.
  static int MissionNumber(std::string_view path);
};
