// The pet game's numbers and its lenient store reads.
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_PetStore.h"
#include "platform/store/MemoryStore.h"

#include <gtest/gtest.h>

namespace {

// The threshold is 20 * (form + 1)^2 and the price form + 1: form 3 needs 20 * 16 = 320 and costs
// 4. Form 14 and numbers outside the range count as final, with price 0 and a bar of 1 out of 1.
TEST(MT_EvolutionTable, FormsNeedTwentyTimesTheSquareAndCostOneMoreThanTheForm) {
  struct Case {
    int form;
    float evolDNA;
    int require;
    bool final;
  };
  for (const Case& c : {Case{0, 20, 1, false}, Case{3, 320, 4, false}, Case{13, 3920, 14, false},
                        Case{14, 1, 0, true}, Case{15, 1, 0, true}, Case{-1, 1, 0, true}}) {
    const MT_FormData d = MT_EvolutionTable::FormData(c.form);
    EXPECT_EQ(d.evolDNA, c.evolDNA) << c.form;
    EXPECT_EQ(d.DNA_require, c.require) << c.form;
    EXPECT_EQ(d.isFinal, c.final) << c.form;
    if (c.final) {
      EXPECT_EQ(d.nowDNA, 1.0f) << "a final form bar is full";
    }
  }
}

TEST(MT_EvolutionTable, FarmPricesAndFoodValues) {
  // Indexed by the present level: prices[2] = 105 is paid to go from level 2 to 3. Level 11 has no
  // next step and so no price.
  const int prices[] = {25, 60, 105, 165, 240, 325, 425, 540, 665, 805, 960};
  for (int level = 0; level < 11; ++level) EXPECT_EQ(MT_EvolutionTable::UpgradePrice(level), prices[level]);
  EXPECT_FALSE(MT_EvolutionTable::UpgradePrice(11).has_value()) << "level 11 is the maximum";
  EXPECT_EQ(MT_EvolutionTable::FoodValue(0), 1);
  EXPECT_EQ(MT_EvolutionTable::FoodValue(11), 12);
  // Form + 1 up to form 11, then 12 for higher forms. A negative form also gets 12, not a small
  // value.
  for (auto [form, value] : {std::pair{0, 1}, {10, 11}, {11, 12}, {12, 12}, {14, 12}, {-3, 12}})
    EXPECT_EQ(MT_EvolutionTable::SpecialFoodValue(form), value) << form;
}

TEST(MT_EvolutionTable, OfflineGrowthCountsFiveSecondsAnAttemptUpToTwenty) {
  // Whole fives only: 4.9 s gives 0 and 52 s gives 10. A negative time, from a clock set back,
  // gives 0.
  for (auto [elapsed, attempts] : {std::pair{0.0, 0}, {4.9, 0}, {52.0, 10}, {104.0, 20}, {104.9, 20}, {105.0, 20},
                                   {3600.0, 20}, {-30.0, 0}})
    EXPECT_EQ(MT_EvolutionTable::OfflineAttempts(elapsed), attempts) << elapsed;
  EXPECT_EQ(MT_EvolutionTable::OfflineAttempts(std::nullopt), 20) << "an unreadable date counts 100 s";
}

TEST(MT_EvolutionTable, StoriesAndTheUnknownPage) {
  // Story returns a char pointer, so STREQ is needed to compare the text and not the address.
  EXPECT_STREQ(MT_EvolutionTable::Story(4),
               "After eating a bat, it makes me fly but it is not fast enough. I want to fly faster.");
  EXPECT_EQ(MT_EvolutionTable::Story(15), nullptr);
  EXPECT_EQ(MT_EvolutionTable::Unknown(), std::string(72, '?'));
}

TEST(MT_PetStore, ReadsIntegersOfOtherKindsWithoutLosingThem) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  // A damaged key is reported once, so a report left from an earlier test would silence the one
  // expected below.
  MT_PetStore::ResetReports();
  store.SetFloat("TotalDNA", 500.75f);
  store.SetString("NowDNA", "37");
  store.SetString("NowAlien", "three");
  store.SetInt("countFood", -4);
  // A float loses its fraction, and digits held as text are read as a number. Text that is no
  // number gives the fallback.
  EXPECT_EQ(MT_PetStore::ReadInt("TotalDNA"), 500);
  EXPECT_EQ(MT_PetStore::ReadInt("NowDNA"), 37);
  EXPECT_EQ(MT_PetStore::ReadInt("NowAlien", 0), 0);
  EXPECT_EQ(MT_PetStore::ReadInt("missing", 7), 7);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MT_PetStore::ReadCount("countFood"), 0);
  EXPECT_EQ(MT_PetStore::ReadCount("countFood"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("countFood"), std::string::npos);
  // The first and last occurrence are the same one, so two reads produced a single message.
  EXPECT_EQ(said.find("countFood"), said.rfind("countFood")) << "said once: " << said;
  EXPECT_EQ(store.GetFloat("TotalDNA", 0.0f), 500.75f) << "reading never writes";
  // Takes the local store out before it goes out of scope, so that no later code reaches a dead
  // object.
  fw::InstallStore(nullptr);
}

} // namespace
