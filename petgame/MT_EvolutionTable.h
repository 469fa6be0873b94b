// The pet game's numbers: what each form needs and costs, the farm's prices and food values, the offline
// growth, and the story of each form.
#pragma once
#include <array>
#include <optional>
#include <string>

struct MT_FormData {
  float nowDNA = 0.0f;  // only set for a final form (its bar shows full)
  float evolDNA = 20.0f;
  int DNA_require = 1;
  bool isFinal = false;
};

class MT_EvolutionTable {
public:
  static constexpr int kForms = 15;      // forms 0..14; 14 is the ultimate one
  static constexpr int kFarmLevels = 12; // farm levels 0..11
  static constexpr int kMaxFoods = 20;
  static constexpr int kMaxMorselsBeforeFeed = 15; // a feeding needs at most this many already in flight
  // A form is fed while it is 0..13; anything else (14, above, or a damaged negative value) is final.
  static bool IsFinal(int form) { return form < 0 || form > 13; }
  // The form a damaged stored value stands for where a form must index something (pictures, foods): final.
  static int Effective(int form) { return IsFinal(form) ? 14 : form; }
  // evolDNA = 20 × (n + 1)², DNA_require = n + 1; final: a full bar (1 of 1) and nothing to feed.
  static MT_FormData FormData(int form);
  // The price of the next farm upgrade at `level`; nullopt at level 11 (the maximum) and beyond.
  static std::optional<int> UpgradePrice(int level);
  // DNA of an ordinary food at farm `level` (level + 1) and of a special food for the pet's `form` (form + 1,
  // at most 12).
  static int FoodValue(int level) { return level + 1; }
  static int SpecialFoodValue(int form) { return form + 1 > 12 || form < 0 ? 12 : form + 1; }
  // Spawn attempts for `elapsed` seconds away (unreadable date: 100 s): n / 5 under 105 s, else 20, none
  // when the clock went back.
  static int OfflineAttempts(std::optional<double> elapsedSeconds);
  // The story of `form` (0..14), or nullptr.
  static const char* Story(int form);
  // The text of a diary page not yet reached: 72 question marks.
  static std::string Unknown() { return std::string(72, '?'); }
};
