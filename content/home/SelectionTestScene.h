// "Test_HomeSelection": the Home controller with the selection view and the mission list, over a plain
// ground, with a stand-in main menu holding MainMenu_Mission. For tests and screenshots of these screens
// while the rest of the Home screen is composed elsewhere.
#pragma once

namespace fw {
class Engine;
}

namespace content::home {

void BuildSelectionTestScene(fw::Engine& engine);

} // namespace content::home
