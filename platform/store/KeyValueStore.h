// The persistent key-value store that holds all saved progress.
//
// Three kinds of value live under text keys: 32-bit signed integers, 32-bit floats and texts. A key holds one
// kind at a time; writing another kind replaces it. Reading a key with another kind than it holds, or a key
// that is absent, yields the default passed by the caller. The store never reports an error to the game: a
// write that the device refuses is reported once on standard error and the game goes on.
//
// Every write is durable when the call returns (see SqliteStore), except inside a transaction: the writes
// between BeginTransaction and the matching EndTransaction become durable together when the outermost one
// ends, or not at all (see StoreTransaction.h, the way game code uses them). Everything runs on the game-loop
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class StoredKind { Int, Float, Text };

// One stored entry, as listed by KeyValueStore::List (the store tool and the automation dump).
struct StoredEntry {
  std::string key;
  StoredKind kind = StoredKind::Int;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string textValue;
};

class KeyValueStore {
public:
  virtual ~KeyValueStore() = default;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // Erases every key of every game sharing the store.
  virtual void DeleteAll() = 0;
  // Every entry, sorted by key.
  virtual std::vector<StoredEntry> List() const = 0;
  // True once the device has refused a write since the store was opened (already reported on standard error).
  // Only tools ask: the game goes on either way.
  virtual bool SaveFailed() const { return false; }

  // Transactions nest: only the outermost EndTransaction saves. `commit` false (a scope left by an exception)
  // undoes every write since the outermost BeginTransaction. EndTransaction returns false when the device
  // refused the change: it is reported once on standard error, nothing of it is on the device, and the game
  // reads all of it from memory until the program ends. A store kept in memory only has nothing to save and
  // only undoes.
  virtual void BeginTransaction() {}
  virtual bool EndTransaction(bool commit) {
    (void)commit;
    return true;
  }
};

// The process-wide store that the game-state records read and write. Until one is installed, an in-memory
// store stands in, so code and tests that never install one still run (and lose nothing they did not own).
KeyValueStore& Store();
// Installs `store` as the process-wide store (not owned; it must outlive its use). nullptr restores the
// in-memory stand-in.
void InstallStore(KeyValueStore* store);

} // namespace fw
