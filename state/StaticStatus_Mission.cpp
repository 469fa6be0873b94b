/*
 * Builds the twelve catalogue records from one table function, Entry, which feeds both the static
 * definitions and the reset, so the two cannot give different values. FindMission turns a mission
 * number into its record, and the reset walks the catalogue through it. NowMission does not come
 * from the table but starts from its own member initialisers.
 */
#include "state/StaticStatus_Mission.h"

#include <array>

namespace {

// Each call allocates a new list, so after a reset the catalogue points at fresh lists, while a
// NameList copied earlier keeps the old one alive.
NameList Names(std::vector<std::string> names) {
  return std::make_shared<const std::vector<std::string>>(std::move(names));
}

// Every third mission is a boss-only duel with the Carnotaurus at a fixed level; its single opponent name
// is never spawned because maxEnemyNumber is 0.
StaticStatus_Mission::MissionPlainFields Entry(int32_t number) {
  constexpr const char* kScene = "Fenwold_Play_1";
  // The values fill MissionPlainFields by position, so reordering its members would shift them.
  // Case 1 reads: mission 1, opponent levels 1 to 10, four names of which COMPSOGNATHUS fills two
  // (2 of 4 picks at equal chance), one boss name, then 10 opponents and 1 boss at once.
  switch (number) {
  case 1: return {1, 1, 10, Names({"COMPSOGNATHUS", "COMPSOGNATHUS", "OVIRAPTOR", "TRICERATOPS"}), Names({"COMPSOGNATHUS_Boss"}), 10, 1, kScene};
  case 2: return {2, 11, 20, Names({"DILOPHOSAURUS", "DILOPHOSAURUS", "RAPTOR", "PERASAUROLOPHUS"}), Names({"DILOPHOSAURUS_Boss"}), 10, 1, kScene};
  // The duel levels 20, 40, 60 and 80 repeat the top level of the mission before each.
  case 3: return {3, 20, 20, Names({"DIMETRODON"}), Names({"CARNOTAURUS_Boss"}), 0, 1, kScene};
  case 4: return {4, 21, 30, Names({"DIMETRODON", "DIMETRODON", "BRACHIOSAURUS", "OVIRAPTOR"}), Names({"DIMETRODON_Boss"}), 10, 1, kScene};
  case 5: return {5, 31, 40, Names({"ANKYLOSAURUS", "ANKYLOSAURUS", "TRICERATOPS", "TRICERATOPS"}), Names({"ANKYLOSAURUS_Boss"}), 10, 1, kScene};
  case 6: return {6, 40, 40, Names({"DIMETRODON"}), Names({"CARNOTAURUS_Boss"}), 0, 1, kScene};
  case 7: return {7, 41, 50, Names({"STEGOSAURUS", "STEGOSAURUS", "PERASAUROLOPHUS", "BRACHIOSAURUS"}), Names({"STEGOSAURUS_Boss"}), 10, 1, kScene};
  case 8: return {8, 51, 60, Names({"TRICERATOPS", "TRICERATOPS", "ANKYLOSAURUS", "RAPTOR"}), Names({"TRICERATOPS_Boss"}), 10, 1, kScene};
  case 9: return {9, 60, 60, Names({"DIMETRODON"}), Names({"CARNOTAURUS_Boss"}), 0, 1, kScene};
  case 10: return {10, 61, 70, Names({"T-REX", "T-REX", "STEGOSAURUS", "BRACHIOSAURUS"}), Names({"T-REX_Boss"}), 10, 1, kScene};
  case 11: return {11, 71, 80, Names({"SPINOSAURUS", "SPINOSAURUS", "T-REX", "ANKYLOSAURUS"}), Names({"SPINOSAURUS_Boss"}), 10, 1, kScene};
  case 12: return {12, 80, 80, Names({"DIMETRODON"}), Names({"CARNOTAURUS_Boss"}), 0, 1, kScene};
  // Other numbers give mission number 0 and null name lists; the calls here pass only 1 to 12.
  default: return {};
  }
}

} // namespace

StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_1{Entry(1), "StaticStatus_Mission1.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_2{Entry(2), "StaticStatus_Mission2.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_3{Entry(3), "StaticStatus_Mission3.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_4{Entry(4), "StaticStatus_Mission4.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_5{Entry(5), "StaticStatus_Mission5.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_6{Entry(6), "StaticStatus_Mission6.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_7{Entry(7), "StaticStatus_Mission7.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_8{Entry(8), "StaticStatus_Mission8.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_9{Entry(9), "StaticStatus_Mission9.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_10{Entry(10), "StaticStatus_Mission10.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_11{Entry(11), "StaticStatus_Mission11.isCleared"};
StaticStatus_Mission::MissionRecord StaticStatus_Mission::Mission_12{Entry(12), "StaticStatus_Mission12.isCleared"};
StaticStatus_Mission::NowMissionRecord StaticStatus_Mission::NowMission;

StaticStatus_Mission::MissionRecord* StaticStatus_Mission::FindMission(int32_t number) {
  static const std::array<MissionRecord*, kMissionCount> all{&Mission_1, &Mission_2, &Mission_3, &Mission_4,
                                                               &Mission_5, &Mission_6, &Mission_7, &Mission_8,
                                                               &Mission_9, &Mission_10, &Mission_11, &Mission_12};
  // Rejecting 0, negatives and 13 upwards first keeps the unsigned index in range: 1 gives 0, 12
  // gives 11.
  if (number < 1 || number > kMissionCount) return nullptr;
  return all[static_cast<size_t>(number - 1)];
}

void StaticStatus_Mission::ResetPlainFields() {
  // Only the plain base is assigned, so the stored cleared flag is not written; FindMission cannot
  // return nullptr within this range.
  for (int32_t n = 1; n <= kMissionCount; ++n)
    static_cast<MissionPlainFields&>(*FindMission(n)) = Entry(n);
  // Whole assignment writes no key here, since this record's isCleared is a plain bool.
  NowMission = NowMissionRecord{};
}
