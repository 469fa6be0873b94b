// StoreTransaction: the writes of one scope reach the device together, nested scopes save once, a scope
// left by an exception undoes its writes, and a change the device refuses is rolled back whole.
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreTransaction.h"

#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

using storetest::OpenOrFail;
using storetest::ScratchFolder;

// A second process's view of the file (a second connection sees only what is committed).
TEST(StoreTransaction, NestedScopesReachTheFileTogetherWhenTheOutermostEnds) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  auto game = OpenOrFail(path);
  auto other = OpenOrFail(path);
  ASSERT_TRUE(game && other);
  game->SetFloat("nowGold", 100.0f);
  {
    fw::StoreTransaction upgrade(*game);
    game->SetInt("StaticStatus_Player.Ability_HP", 2);
    {
      fw::StoreTransaction inner(*game);
      game->SetFloat("nowGold", 40.0f);
    }
    EXPECT_EQ(game->GetFloat("nowGold"), 40.0f) << "the scope reads its own writes";
    EXPECT_EQ(game->List().size(), 2u);
    EXPECT_EQ(other->GetFloat("nowGold"), 100.0f) << "an inner scope must not save on its own";
    EXPECT_FALSE(other->HasKey("StaticStatus_Player.Ability_HP"));
  }
  EXPECT_EQ(other->GetFloat("nowGold"), 40.0f);
  EXPECT_EQ(other->GetInt("StaticStatus_Player.Ability_HP"), 2);
  EXPECT_FALSE(game->SaveFailed());
  // Outside a scope every write is saved at once again.
  game->SetInt("NowPlayer.nowLevel", 3);
  EXPECT_EQ(other->GetInt("NowPlayer.nowLevel"), 3);
}

// Home start and every kill open a scope whether or not a level is gained: a scope that only reads must not
// wait for, or fail on, another program writing the same store.
TEST(StoreTransaction, AScopeThatWritesNothingTakesNoLock) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  auto game = OpenOrFail(path);
  auto tool = OpenOrFail(path);
  ASSERT_TRUE(game && tool);
  tool->BeginTransaction();
  tool->SetInt("NowPlayer.nowLevel", 4); // holds the write lock until it ends
  const auto start = std::chrono::steady_clock::now();
  {
    fw::StoreTransaction readOnly(*game);
    EXPECT_EQ(game->GetInt("NowPlayer.nowLevel", 1), 1);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "it waited for the lock";
  EXPECT_FALSE(game->SaveFailed());
  EXPECT_TRUE(tool->EndTransaction(true));
  EXPECT_EQ(game->GetInt("NowPlayer.nowLevel", 1), 4);
}

TEST(StoreTransaction, AScopeLeftByAnExceptionUndoesItsWrites) {
  ScratchFolder folder;
  fw::MemoryStore memory;
  auto file = OpenOrFail(folder / "progress.db");
  ASSERT_TRUE(file);
  for (fw::KeyValueStore* store : {static_cast<fw::KeyValueStore*>(&memory), static_cast<fw::KeyValueStore*>(file.get())}) {
    store->SetInt("level", 1);
    try {
      fw::StoreTransaction action(*store);
      store->SetInt("level", 2);
      store->DeleteAll();
      store->SetString("half", "done");
      throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->GetInt("level"), 1);
    EXPECT_FALSE(store->HasKey("half"));
    EXPECT_EQ(store->List().size(), 1u);
  }
}

// The device refuses the commit (a file-size limit of 0 stops even root): nothing of the change is on the
// file, the run reads all of it, and one line says which values were not saved.
TEST(StoreTransaction, ARefusedChangeIsRolledBackWholeAndKeptForTheRun) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("level", 1);
    store->SetFloat("nowGold", 100.0f);
  }
  std::string err;
  ASSERT_NO_FATAL_FAILURE(storetest::RunWhereWritesAreRefused(
      path,
      [](fw::SqliteStore& store, auto check) {
        {
          fw::StoreTransaction upgrade(store);
          store.SetInt("level", 2);
          store.SetFloat("nowGold", 40.0f);
        }
        check(store.SaveFailed());
        check(store.GetInt("level") == 2 && store.GetFloat("nowGold") == 40.0f);
        store.BeginTransaction();
        store.SetInt("level", 3);
        check(!store.EndTransaction(true));
        check(store.GetInt("level") == 3);
      },
      &err));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("cannot save to " + path), std::string::npos) << err;
  EXPECT_NE(err.find("\"level\", \"nowGold\""), std::string::npos) << err;

  auto reopened = OpenOrFail(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("level"), 1);
  EXPECT_EQ(reopened->GetFloat("nowGold"), 100.0f);
}

} // namespace
