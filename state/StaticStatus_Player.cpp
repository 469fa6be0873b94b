/*
 * Defines the player records and resets them by assigning fresh default values, to the whole
 * record or, where it holds stored properties, to its plain base alone.
 */
#include "state/StaticStatus_Player.h"

StaticStatus_Player::NowPlayerRecord StaticStatus_Player::NowPlayer;
StaticStatus_Player::SelectCharacterRecord StaticStatus_Player::SelectCharacter;
StaticStatus_Player::Character1Record StaticStatus_Player::Character_1;
StaticStatus_Player::Character2Record StaticStatus_Player::Character_2;
StaticStatus_Player::AbilityRecord StaticStatus_Player::Ability_HP{"StaticStatus_Player.Ability_HP"};
// The key has to keep this exact spelling: under another one, saved attack levels would no longer
// be found and would read as the default 1.
StaticStatus_Player::AbilityRecord StaticStatus_Player::Ability_Attack{"StaticStatuc_Player.Ability_Attack"};
StaticStatus_Player::AbilityRecord StaticStatus_Player::Ability_Energy{"StaticStatus_Player.Ability_Energy"};

void StaticStatus_Player::ResetPlainFields() {
  // Assign through the plain base only: assigning a whole record would copy its stored properties' values
  // into the store.
  static_cast<NowPlayerPlainFields&>(NowPlayer) = NowPlayerPlainFields{};
  // This record and Character_1 hold no stored property, so assigning them whole writes no key.
  SelectCharacter = SelectCharacterRecord{};
  Character_1 = Character1Record{};
  static_cast<Character2PlainFields&>(Character_2) = Character2PlainFields{};
  static_cast<AbilityPlainFields&>(Ability_HP) = AbilityPlainFields{};
  static_cast<AbilityPlainFields&>(Ability_Attack) = AbilityPlainFields{};
  static_cast<AbilityPlainFields&>(Ability_Energy) = AbilityPlainFields{};
}
