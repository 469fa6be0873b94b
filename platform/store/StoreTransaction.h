// One game action, one save: every write to the process-wide store made while a StoreTransaction lives is
// saved together when the outermost one ends, so a killed process, a power cut or a full disk leaves either
// all of the action on the device or none of it.
//
//   void UpgradeAbility() {
//     fw::StoreTransaction action;   // the level and the gold go to the device together
//     level = level + 1;
//     gold = gold - price;
//   }                                // saved here
//
// Scopes nest: an action that calls another action (a kill that levels the player up) saves once, at the
// end of the outermost scope. Reads inside the scope see the writes made so far. A scope left by an exception
// undoes its writes. Keep a scope to one action on one frame: from its first write to its end it holds the
// store's write lock, so another program writing the same store waits.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <exception>

namespace fw {

class StoreTransaction {
public:
  StoreTransaction() : StoreTransaction(Store()) {}
  explicit StoreTransaction(KeyValueStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
    store_.BeginTransaction();
  }
  ~StoreTransaction() { store_.EndTransaction(std::uncaught_exceptions() == exceptions_); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
  KeyValueStore& store_;
  int exceptions_;
};

} // namespace fw
