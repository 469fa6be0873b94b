/*
 * Keeps a browsing cursor apart from the character in use, so looking through the characters does
 * not alter NowPlayer until a commit. CheckSelectionCharacter puts the cursor on the current
 * character, the arrows move it and reload its unlock state and price, and both commit entry
 * points share one helper that copies the index back.
 */
#include "state/Utility_SelectCharacter.h"

#include "state/StaticStatus_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

namespace {

void CommitShownCharacter() {
  auto& cursor = StaticStatus_Player::SelectCharacter;
  if (!cursor.isUnlock) return;
  StaticStatus_Player::NowPlayer.nowCharacterIndex = cursor.nowCharacterIndex;
  // The index must be stored first, since this calculation reads it from NowPlayer to choose the
  // name and the scaling.
  Utility_ResultPlayerAbility::CalculateResultAbility();
}

} // namespace

void Utility_SelectCharacter::CheckSelectionCharacter() {
  auto& cursor = StaticStatus_Player::SelectCharacter;
  cursor.nowCharacterIndex = StaticStatus_Player::NowPlayer.nowCharacterIndex;
  cursor.isUnlock = true;
}

void Utility_SelectCharacter::NextSelection() {
  auto& cursor = StaticStatus_Player::SelectCharacter;
  // Compared before adding, so a cursor at the largest integer wraps instead of overflowing.
  if (cursor.nowCharacterIndex >= cursor.maxCharacterIndex - 1) cursor.nowCharacterIndex = 0;
  else cursor.nowCharacterIndex = cursor.nowCharacterIndex + 1;
  LoadDataSelection();
}

void Utility_SelectCharacter::BackSelection() {
  auto& cursor = StaticStatus_Player::SelectCharacter;
  // With maxCharacterIndex at 2, stepping back from 0 gives 1; a negative cursor also lands on the
  // last character.
  if (cursor.nowCharacterIndex <= 0) cursor.nowCharacterIndex = cursor.maxCharacterIndex - 1;
  else cursor.nowCharacterIndex = cursor.nowCharacterIndex - 1;
  LoadDataSelection();
}

void Utility_SelectCharacter::LoadDataSelection() {
  auto& cursor = StaticStatus_Player::SelectCharacter;
  if (cursor.nowCharacterIndex == 0) {
    const auto& c = StaticStatus_Player::Character_1;
    cursor.nowCharacterIndex = c.characterIndex;
    cursor.isUnlock = c.isUnlock;
    cursor.priceGold = c.priceGold;
  } else if (cursor.nowCharacterIndex == 1) {
    const auto& c = StaticStatus_Player::Character_2;
    cursor.nowCharacterIndex = c.characterIndex;
    cursor.isUnlock = c.isUnlock;
    cursor.priceGold = c.priceGold;
  }
}

void Utility_SelectCharacter::CheckMainMenuCharacter() { CommitShownCharacter(); }

void Utility_SelectCharacter::SelectCharacterToMission() { CommitShownCharacter(); }
