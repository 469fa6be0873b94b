// The tags by which the battle's bodies, trigger volumes and ray hits recognise each other.
//
// Scene content must use exactly these texts; opponents and the player compare the other body's tag with them.
#pragma once

#include <string_view>

namespace DinoPlay_Tag {

inline constexpr std::string_view Player = "Player";             // the player's root
inline constexpr std::string_view Enemy = "Enemy";               // an enemy's body: faced, blocks forward motion
inline constexpr std::string_view Boss = "Boss";                 // a boss's body: blocks forward motion
inline constexpr std::string_view NormalBullet = "NormalBullet"; // the player's normal hit volume (0.3 s)
inline constexpr std::string_view SkillBullet = "SkillBullet";   // the player's skill hit volume (0.3 s)
inline constexpr std::string_view GrowlBullet = "GrowlBullet";   // the player's growl volume (0.3 s)
inline constexpr std::string_view ShowEnemyHP = "ShowEnemyHP";   // the awareness volume moving with the player
inline constexpr std::string_view AwayHealingZone = "AwayHealingZone"; // a fountain's outer volume
inline constexpr std::string_view Healing = "Healing";           // a fountain's inner volume: the player heals

} // namespace DinoPlay_Tag
