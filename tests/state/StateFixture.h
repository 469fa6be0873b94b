// Every state test starts from a fresh process state: an empty in-memory store installed as the game's
// store, and every plain field back at its program-start value.
#pragma once

#include "platform/store/MemoryStore.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <gtest/gtest.h>

class StateTest : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
  }
  void TearDown() override { fw::InstallStore(nullptr); }

  fw::MemoryStore store;
};
