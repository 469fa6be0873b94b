// The species table: body proportions, features, colours, size and speeds of every dinosaur the game shows.
//
// Proportions are in the units of a rig at size 1 (about a metre); `size` scales the whole rig, and a boss is
// `bossScale` times larger again. Lengths along the body run forward (+Z); heights are above the ground.
// The table is fixed data: the two player characters first (character index 0 and 1), then the opponents in
// the order the mission catalogue introduces them.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Which of the opponent attack moves the single "Attack" clip plays (players have all three variants).
enum class DinoAttackStyle {
  Bite,      // lunge with the head, jaws snap shut
  Ram,       // head down, charge with horns
  TailSwing, // swing the hips and whip the tail (club, spikes)
  Stomp,     // rear up on the hind legs and come down on the forelegs
};

// Head decorations that make a silhouette.
enum class DinoCrest {
  None,
  BrowHorns,   // small horns above the eyes (the lean hunter)
  TwinCrests,  // two thin crests along the snout
  Casque,      // a tall rounded crest over a beak
  Tube,        // a long tube sweeping back from the head
  BullHorns,   // two thick horns sideways above the eyes
  DragonHorns, // long swept-back horns
};

struct DinoFeatures {
  bool frillHorns = false;   // neck frill and three face horns
  bool backPlates = false;   // two rows of plates along the back
  bool sail = false;         // a tall sail along the spine
  bool clubTail = false;     // a bony club at the tail tip
  bool tailSpikes = false;   // four spikes near the tail tip
  bool armour = false;       // a wide armoured back with side spikes
  bool wings = false;        // a pair of wings on the shoulders
  bool beak = false;         // a horny beak instead of teeth
  bool longSnout = false;    // a long narrow crocodile snout
  bool stripes = false;      // accent stripes across the back
  bool sprawling = false;    // limbs splayed sideways (a low, lizard-like stance)
  DinoCrest crest = DinoCrest::None;
};

struct DinoColours {
  glm::vec4 main{0.45f, 0.55f, 0.30f, 1.0f};
  glm::vec4 belly{0.85f, 0.80f, 0.62f, 1.0f};
  glm::vec4 accent{0.70f, 0.35f, 0.20f, 1.0f};
  glm::vec4 horn{0.92f, 0.88f, 0.76f, 1.0f}; // horns, claws, spikes, plates' tips
};

struct DinoSpeciesDef {
  std::string name{};          // the template name ("T-REX"); a boss is this name + "_Boss"
  bool player = false;         // a player character: three attack variants, the player's machine
  bool quadruped = false;      // walks on four legs; otherwise on two, with small arms
  float size = 1.0f;           // scale of the whole rig
  float bossScale = 1.45f;     // a boss variant is this much larger

  // Body proportions (rig units at size 1).
  float legLength = 1.0f;      // hind leg, hip to sole, standing
  float legThickness = 0.22f;
  float frontLegLength = 0.8f; // quadrupeds: shoulder to sole
  float bodyLength = 1.6f;     // hips to shoulders, plus the rump behind the hips
  float bodyWidth = 0.55f;
  float bodyHeight = 0.65f;
  float bodyPitch = 0.0f;      // degrees, nose up positive (a long-armed quadruped slopes up)
  float neckLength = 0.5f;
  float neckWidth = 0.26f;
  float neckPitch = 25.0f;     // degrees above the body line
  int neckSegments = 1;        // 2 for a long neck
  float headLength = 0.75f;
  float headWidth = 0.32f;
  float headHeight = 0.36f;
  float tailLength = 2.0f;
  float tailWidth = 0.34f;
  int tailSegments = 3;
  float armLength = 0.45f;     // bipeds
  float armThickness = 0.08f;

  DinoFeatures features{};
  DinoColours colours{};

  // Movement (world units per second at this species' size) and timing.
  float walkSpeed = 3.0f;
  float runSpeed = 9.0f;
  float gaitSeconds = 1.0f;    // one walking stride (both feet); running takes about half
  float attackHitTime = 0.5f;  // seconds from the start of the attack to the moment it lands
  DinoAttackStyle attackStyle = DinoAttackStyle::Bite;

  // The second character flies while running: its rig stands this high inside the model (the battle drops
  // the rig by the same amount when it takes the model), and it beats its wings in flight.
  bool fliesWhenRunning = false;
};

// Every species, players first.
const std::vector<DinoSpeciesDef>& DinoSpeciesTable();
// The two player characters, by character index (0 = the starting character).
const DinoSpeciesDef& PlayerCharacterSpecies(int characterIndex);
// The species of a template name: "T-REX" or "T-REX_Boss" (then `*boss` is set); nullptr when unknown.
const DinoSpeciesDef* FindDinoSpecies(std::string_view templateName, bool* boss = nullptr);

inline constexpr const char* kBossSuffix = "_Boss";
inline constexpr const char* kPlayerAllosaurus = "异特龙";
inline constexpr const char* kPlayerMountainDragon = "至尊山龙";

} // namespace content
