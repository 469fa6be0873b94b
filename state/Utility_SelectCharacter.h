// Moves the cursor of the character-selection screen (StaticStatus_Player::SelectCharacter) and commits the
// shown character.
#pragma once

struct Utility_SelectCharacter {
  // Opening the selection screen: the cursor shows the character in use, marked selectable (the price is
  // left as it was).
  static void CheckSelectionCharacter();
  // The arrows: move the cursor, wrapping around 0 ... maxCharacterIndex - 1, then LoadDataSelection.
  static void NextSelection();
  static void BackSelection();
  // Copies index, unlock state (the second character's from the store) and price of the shown character
  // into the cursor; a cursor outside 0 ... 1 changes nothing.
  static void LoadDataSelection();
  // Back to the main menu / choosing for a mission (the same rule): if the shown character is unlocked it
  // becomes the character in use and the final figures are recomputed; otherwise nothing changes.
  static void CheckMainMenuCharacter();
  static void SelectCharacterToMission();
};
