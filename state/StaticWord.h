// Fixed texts and build settings shared by every screen.
//
// These are configuration, not progress: StaticStatus_ResetPlainFields leaves them alone, so a new profile
// keeps the addresses that the application installed at start.
#pragma once

#include <array>
#include <string>

struct StaticWord {
  // Scene names of the pet game; its music keeps playing while the loaded scene's name contains one of them.
  static const std::array<std::string, 2> mainMenu;
  // Address of the game's page in the application store, opened by every "rate the game" button. The
  // application sets it from its settings at start; the default below stands in until then.
  static std::string androidMarket;
  static const char* const kDefaultAndroidMarket;
};
