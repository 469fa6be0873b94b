// Game-wide record of the player's progress, the character cursor, the two characters and the three abilities.
//
// `StaticStatus_Player` only groups seven nested records, each existing once per process:
//   NowPlayer        progress (store-backed) and the figures of the current level (plain, derived)
//   SelectCharacter  the cursor of the character-selection screen (plain)
//   Character_1      the first character, always available (plain)
//   Character_2      the second character; only `isUnlock` is store-backed
//   Ability_HP, Ability_Attack, Ability_Energy   ability level (store-backed) and derived bonus and price
//
// The plain part of a record that also has store-backed fields is a base struct with the program-start
// values as member initialisers, so ResetPlainFields restores it with one assignment and never writes the
// store (assigning a stored property would write its key).
//
// The derived fields (maxExp, baseHP, nowAbility, ...) are 0 until the Home screen recomputes them.
#pragma once

#include "platform/store/StoredProperty.h"

#include <cstdint>
#include <string>

struct StaticStatus_Player {
  // The highest player and ability level any rule writes. A stored level outside 1 .. kTopLevel, or a
  // character index other than 0 and 1, was never written by the game and reads as the default instead.
  static constexpr int32_t kTopLevel = 100;

  struct NowPlayerPlainFields {
    double maxExp = 0.0;      // experience needed for the next level, DF_Player::MaxExp(nowLevel)
    double baseHP = 0.0;      // DF_Player::BaseHP(nowLevel)
    double baseAttack = 0.0;  // DF_Player::BaseAttack(nowLevel)
    double baseEnergy = 0.0;  // DF_Player::BaseEnergy(nowLevel)
    int32_t canUseSkillLevel = 17;  // player level from which the skill action is offered
    bool isUsingSkill = false;  // battle only; cleared when the battle's player status starts
    bool isRunning = false;     // battle only
    bool isRecoveryHP = false;  // battle only
    std::string name;           // display name of the character in use (set by CalculateResultAbility)
  };
  struct NowPlayerRecord : NowPlayerPlainFields {
    fw::StoredInt nowCharacterIndex{"NowPlayer.NowCharacterIndex", 0, 0, 1};  // 0 = Character_1, 1 = Character_2
    fw::StoredInt nowLevel{"NowPlayer.nowLevel", 1, 1, kTopLevel};
    fw::StoredInt maxLevel{"maxLevel", 100, 1, kTopLevel};  // nothing writes it
    fw::StoredDouble nowExp{"NowPlayer.nowExp", 0.0};  // experience towards the next level (32-bit float key)
  };

  struct SelectCharacterRecord {
    int32_t nowCharacterIndex = 0;  // character shown on the selection screen
    int32_t maxCharacterIndex = 2;  // number of characters; the cursor runs 0 .. maxCharacterIndex - 1
    bool isUnlock = false;          // whether the shown character may be chosen
    double priceGold = 0.0;         // price of the shown character (copied from its record)
  };

  struct Character1Record {
    int32_t characterIndex = 0;
    bool isUnlock = true;  // always true
    double priceGold = 0.0;
    std::string name = "异特龙";
  };

  struct Character2PlainFields {
    int32_t characterIndex = 1;
    double priceGold = 0.0;  // nothing sets it: the character is unlocked by a rewarded video, never by gold
    std::string name = "至尊山龙";
  };
  struct Character2Record : Character2PlainFields {
    fw::StoredBool isUnlock{"StaticStatus_Player.Character_2"};
  };

  struct AbilityPlainFields {
    int32_t maxLevel = 100;
    int32_t stepLevel = 1000;  // "Evolve" is shown when the next level is a multiple of this (never, at 100)
    double nowAbility = 0.0;   // bonus at the current level, before character scaling
    double nextAbility = 0.0;  // bonus at the next level, before character scaling
    double costUpgrade = 0.0;  // gold price of the next upgrade
  };
  struct AbilityRecord : AbilityPlainFields {
    constexpr explicit AbilityRecord(const char* levelKey) : level(levelKey, 1, 1, kTopLevel) {}
    fw::StoredInt level;  // 1 .. maxLevel
  };

  static NowPlayerRecord NowPlayer;
  static SelectCharacterRecord SelectCharacter;
  static Character1Record Character_1;
  static Character2Record Character_2;
  static AbilityRecord Ability_HP;      // level key "StaticStatus_Player.Ability_HP"
  static AbilityRecord Ability_Attack;  // level key "StaticStatuc_Player.Ability_Attack" (spelled so in every store)
  static AbilityRecord Ability_Energy;  // level key "StaticStatus_Player.Ability_Energy"

  // Restores every plain field of the seven records to its program-start value; the store is not touched.
  static void ResetPlainFields();
};
