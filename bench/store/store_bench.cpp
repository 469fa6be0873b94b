// One durable write through fw::SqliteStore against the same write done with SQLite directly: same file
// layout (the raw file is made by SqliteStore::Open), same pragmas (WAL, synchronous=FULL), same statement, same
// file system. The difference is what the store adds (the virtual call, bookkeeping of refused writes); it
// should stay within 1.25 times the raw figure. Real time counts, because the device sync dominates.
//
// The files go to $FENWOLD_BENCH_DIR, or /tmp. The device sync varies from run to run, so compare medians of an
// interleaved run: bench_store --benchmark_enable_random_interleaving=true --benchmark_min_time=2
#include "platform/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A scratch folder for one benchmark run, removed afterwards.
class BenchFolder {
public:
  BenchFolder() {
    const char* base = std::getenv("FENWOLD_BENCH_DIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/fenwold-store-bench-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

void StoreSetFloat(benchmark::State& state) {
  BenchFolder folder;
  std::string error;
  auto store = fw::SqliteStore::Open(folder.path() + "/progress.db", &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  float gold = 0.0f;
  for (auto _ : state) store->SetFloat("nowGold", gold += 1.0f);
  if (store->SaveFailed()) state.SkipWithError("a write was refused");
}

void RawSqliteSetFloat(benchmark::State& state) {
  BenchFolder folder;
  const std::string path = folder.path() + "/progress.db";
  {
    std::string error;
    if (!fw::SqliteStore::Open(path, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                         SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 2000);
  float gold = 0.0f;
  bool failed = false;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "nowGold", 7, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, "float", -1, SQLITE_STATIC);
    sqlite3_bind_double(upsert, 3, static_cast<double>(gold += 1.0f));
    failed = failed || sqlite3_step(upsert) != SQLITE_DONE;
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  if (failed) state.SkipWithError("a write failed");
}

} // namespace

BENCHMARK(StoreSetFloat)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(RawSqliteSetFloat)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);
