// The saved-progress store on disk: a KeyValueStore kept in one SQLite file.
//
// Every write is one committed statement (autocommit) in a write-ahead-log journal with synchronous=FULL, so
// the value is on the device when the call returns; nothing needs flushing and a killed process loses no
// completed write. Inside a transaction (BeginTransaction ... EndTransaction, see StoreTransaction.h) the
// writes are one SQLite transaction (BEGIN IMMEDIATE ... COMMIT), on the device together when the outermost
// one ends. Reads go to the file every time, so a change made by `fenwold store set` while the game
// runs is seen at the next read.
//
// A write the device refuses (disk full, read-only file) is reported once on standard error
// ("fenwold: store: ...") and never reaches the game as an exception. The refused value is kept in memory for
// the rest of the run, so the game keeps reading what it wrote; it is lost when the program ends. Later writes
// are still tried on the file. A transaction that fails anywhere (its start, a write, its commit) is rolled
// back whole and every value it wrote is kept in memory the same way.
//
// One thread only (the game loop); a second process may use the same file at the same time.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

class SqliteStore final : public KeyValueStore {
public:
  // Opens the store at `path`, creating missing parent folders and a new empty store when there is no file.
  // A file that is not a readable store of ours (not SQLite, damaged, truncated, another program's database,
  // an unknown layout) is moved aside in its folder as "<name>.unreadable-YYYYMMDD-HHMMSS" (local time, "-2",
  // "-3", ... appended when taken), together with its -wal/-shm/-journal companions, bytes untouched; one line
  // on standard error says where it went, and a new empty store is started. Nothing is overwritten or deleted.
  // On failure (a folder that cannot be made or written, a file that cannot be judged or moved) returns nullptr
  // and sets *error (when not null) to one line naming the path and the reason; the file is left as it was.
  //
  // With IfMissing::Fail (tools that only look) nothing is created, moved or set up: a missing file, a file
  // that is not a readable store and an empty file are failures, reported the same way.
  enum class IfMissing { Create, Fail };
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error,
                                           IfMissing ifMissing = IfMissing::Create);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void SetInt(std::string_view key, int32_t value) override;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  // Floats are kept bit-exact, including -0, infinities and subnormals; a NaN reads back as a quiet NaN.
  void SetFloat(std::string_view key, float value) override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  std::vector<StoredEntry> List() const override;
  bool SaveFailed() const override { return saveFailed_; }
  void BeginTransaction() override;
  bool EndTransaction(bool commit) override;

  const std::string& path() const { return path_; }

private:
  SqliteStore() = default;

  // Writes one value to the file and keeps the in-memory view of refused writes up to date.
  void Write(std::string_view key, StoredKind kind, int32_t intValue, float floatValue, std::string_view text);
  // The entry under `key` as the game sees it (refused writes included); false when absent or unreadable.
  bool Find(std::string_view key, StoredEntry* entry) const;
  bool FindOnDisk(std::string_view key, StoredEntry* entry) const;
  void ReportOnce(const std::string& what) const;
  // Keeps `entry` as the newest value of its key in the open transaction.
  void Remember(StoredEntry entry);
  // After `entry` was written outside a transaction, or its transaction ended: kept in memory while the file
  // lacks it (`saved` false, or an erase-all unsaved), else no longer.
  void Settle(StoredEntry entry, bool saved);
  bool RunStatement(sqlite3_stmt* statement, std::string* failure);
  // Starts the open transaction on the file at its first write; false once the device has refused it.
  bool BeginOnFile();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* list_ = nullptr;

  // Writes the device refused, newest value per key; `unsavedClear_` means an erase-all was refused, so the
  // file's older entries are hidden too.
  std::map<std::string, StoredEntry, std::less<>> unsaved_;
  bool unsavedClear_ = false;
  bool saveFailed_ = false;
  mutable bool reported_ = false;

  // The open transaction: its depth, every value it wrote (newest per key; `transactionClear_` when it
  // erased everything first), and why the device refused it, if it did (its later writes then stay in memory).
  int transactionDepth_ = 0;
  std::map<std::string, StoredEntry, std::less<>> transactionWrites_;
  bool transactionClear_ = false;
  bool transactionUndo_ = false;
  bool transactionBegun_ = false;
  std::string transactionFailure_;
};

} // namespace fw
