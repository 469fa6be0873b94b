#include "platform/store/SqliteStore.h"

#include "platform/store/MoveAside.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

// The file layout. The application id ("Fwld") and the layout version tell our stores from any other SQLite
// database, so a file of another program is moved aside instead of being written into.
constexpr int32_t kApplicationId = 0x46776c64;
constexpr int32_t kLayoutVersion = 1;

// `value` has no declared type on purpose: a column without affinity keeps exactly what was bound (an integer
// stays an integer, a REAL keeps its sign of zero), and the kind column says how to read it.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT NOT NULL PRIMARY KEY, kind TEXT NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1182231652;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kSelect = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";
constexpr const char* kList = "SELECT key, kind, value FROM entries ORDER BY key";

// A writer of another process holds its lock for one statement at most; waiting this long covers it.
constexpr int kBusyTimeoutMs = 2000;

static_assert(kApplicationId == 1182231652, "kCreateSchema spells the application id out");
static_assert(kLayoutVersion == 1, "kCreateSchema spells the layout version out");

const char* KindName(StoredKind kind) {
  switch (kind) {
  case StoredKind::Int: return "int";
  case StoredKind::Float: return "float";
  case StoredKind::Text: return "text";
  }
  return "int";
}

// Resets a kept statement when the call that used it ends, so it holds no read lock between calls.
struct StatementUse {
  explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  sqlite3_stmt* statement;
};

// Binds a text; an empty view may carry no pointer at all, which SQLite would take for NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) { BindText(statement, 1, key); }

// Reads columns `kindColumn` and `kindColumn + 1` of the current row. False for a row this version cannot
// read (an unknown kind, or a value of the wrong type put there by hand), which then counts as absent.
bool DecodeRow(sqlite3_stmt* statement, int kindColumn, StoredEntry* entry) {
  const char* kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, kindColumn));
  if (!kind) return false;
  const int column = kindColumn + 1;
  const int type = sqlite3_column_type(statement, column);
  if (std::strcmp(kind, "int") == 0) {
    if (type != SQLITE_INTEGER) return false;
    sqlite3_int64 value = sqlite3_column_int64(statement, column);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    entry->kind = StoredKind::Int;
    entry->intValue = static_cast<int32_t>(value);
    return true;
  }
  if (std::strcmp(kind, "float") == 0) {
    // SQLite stores a bound NaN as NULL; every float widened to a double narrows back to itself.
    if (type == SQLITE_NULL)
      entry->floatValue = std::numeric_limits<float>::quiet_NaN();
    else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
      entry->floatValue = static_cast<float>(sqlite3_column_double(statement, column));
    else
      return false;
    entry->kind = StoredKind::Float;
    return true;
  }
  if (std::strcmp(kind, "text") == 0) {
    if (type != SQLITE_TEXT) return false;
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    entry->kind = StoredKind::Text;
    entry->textValue.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    return true;
  }
  return false;
}

// SQLite's message for `rc`, with the system's reason where the device is the cause. Call it before the
// statement that failed is reset.
std::string Reason(sqlite3* db, int rc) {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int primary = rc & 0xff;
  const int systemError = db ? sqlite3_system_errno(db) : 0;
  if (systemError != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL))
    reason += std::string(" (") + std::strerror(systemError) + ")";
  return reason;
}

// Why a write failed, with what the player can do about it.
std::string WriteFailure(sqlite3* db, int rc) {
  const std::string reason = Reason(db, rc);
  const int primary = rc & 0xff;
  const int systemError = db ? sqlite3_system_errno(db) : 0;
  if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
    return reason + " - free some space on that disk so that later changes can be saved";
  if (primary == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM)
    return reason + " - make the store file and its folder writable again so that later changes can be saved";
  // A write past a size limit, or to a failing disk, comes back as a plain I/O error.
  return reason + " - check that the disk the store is on has free space and works, so that later changes can be "
                  "saved";
}

// Runs a one-row query; *out gets its first column. Returns the SQLite result code.
int QueryOne(sqlite3* db, const char* sql, std::string* out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    *out = text ? text : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    out->clear();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

enum class Verdict { Good, Empty, NotOurs, Error };

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || rc == SQLITE_IOERR_SHORT_READ ||
         rc == SQLITE_READONLY_ROLLBACK;
}

// Judges an existing SQLite file without changing it: the connection is read-only (no journal roll-back, no
// checkpoint on close), so a file that is then moved aside keeps its bytes.
Verdict InspectDatabase(const std::string& path, std::string* reason) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    *reason = "cannot open " + path + ": " + Reason(db, rc);
    sqlite3_close(db);
    return Verdict::Error;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  Verdict verdict = Verdict::Good;
  auto query = [&](const char* sql, std::string* out) {
    int code = QueryOne(db, sql, out);
    if (code == SQLITE_OK) return true;
    if (IsDamage(code)) {
      *reason = std::string("damaged: ") + Reason(db, code);
      verdict = Verdict::NotOurs;
    } else {
      *reason = "cannot read " + path + ": " + Reason(db, code);
      verdict = Verdict::Error;
    }
    return false;
  };

  std::string applicationId, version, objects, columns, check;
  if (query("PRAGMA application_id", &applicationId) && query("PRAGMA user_version", &version) &&
      query("SELECT count(*) FROM sqlite_schema", &objects)) {
    if (applicationId == "0" && version == "0" && objects == "0") {
      verdict = Verdict::Empty; // created but never filled in: nothing in it to keep
    } else if (applicationId != std::to_string(kApplicationId)) {
      *reason = "not a Fenwold progress store";
      verdict = Verdict::NotOurs;
    } else if (version != std::to_string(kLayoutVersion)) {
      *reason = "unknown store layout version " + version;
      verdict = Verdict::NotOurs;
    } else if (query("SELECT group_concat(name || ':' || pk, ',') FROM pragma_table_info('entries')", &columns)) {
      if (columns != "key:1,kind:0,value:0") {
        *reason = "unexpected table layout";
        verdict = Verdict::NotOurs;
      } else if (query("PRAGMA quick_check(1)", &check) && check != "ok") {
        *reason = "damaged: " + check;
        verdict = Verdict::NotOurs;
      }
    }
  }
  sqlite3_close(db);
  return verdict;
}

bool Exists(const std::string& path, struct stat* info) { return lstat(path.c_str(), info) == 0; }

// Looks at an existing path before SQLite does, so a file that is plainly not SQLite is never handed to it.
Verdict Inspect(const std::string& path, std::string* reason) {
  struct stat info;
  bool hasMain = Exists(path, &info);
  bool hasCompanion = false;
  for (const char* suffix : kStoreCompanionSuffixes) {
    struct stat companion;
    hasCompanion = hasCompanion || Exists(path + suffix, &companion);
  }
  if (!hasMain) {
    if (!hasCompanion) return Verdict::Empty;
    // SQLite would replay or delete journal files that lost their database; keep them instead.
    *reason = "journal files without their store";
    return Verdict::NotOurs;
  }
  if (S_ISDIR(info.st_mode)) {
    *reason = path + " is a folder, not a store file";
    return Verdict::Error;
  }
  if (!S_ISREG(info.st_mode)) {
    *reason = path + " is not a regular file";
    return Verdict::Error;
  }
  if (info.st_size == 0) {
    if (!hasCompanion) return Verdict::Empty;
    *reason = "an empty store with journal files";
    return Verdict::NotOurs;
  }
  static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char header[16] = {};
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    *reason = "cannot read " + path + ": " + std::strerror(errno);
    return Verdict::Error;
  }
  size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (info.st_size < 512 || got != sizeof header || std::memcmp(header, kHeader, sizeof header) != 0) {
    *reason = "not an SQLite database";
    return Verdict::NotOurs;
  }
  struct stat companion;
  const bool hadLog = Exists(path + "-wal", &companion);
  const bool hadIndex = Exists(path + "-shm", &companion);
  Verdict verdict = InspectDatabase(path, reason);
  if (verdict == Verdict::NotOurs) {
    // Reading a file marked for a write-ahead log makes SQLite create an empty log and its index; those are
    // this look's own, not the player's, so they do not travel with the file.
    if (!hadLog && Exists(path + "-wal", &companion) && companion.st_size == 0) unlink((path + "-wal").c_str());
    if (!hadIndex) unlink((path + "-shm").c_str());
  }
  return verdict;
}

constexpr const char* kElsewhere = ", or choose another store with --store PATH";
constexpr const char* kKeptForTheRun = "; changes that cannot be saved are kept only until the program ends";

// SQLite's words for a store it may not write mislead ("attempt to write a readonly database" for a folder it
// cannot add its log to, "No such file or directory" for a file it may not create), so the file and its
// folder are checked first, and the message says which one stands in the way and what to do.
std::string NotWritable(const std::string& path, const std::string& folder) {
  const std::string where = folder.empty() ? "." : folder;
  struct stat info;
  const bool exists = Exists(path, &info);
  if (exists && S_ISREG(info.st_mode)) {
    if (access(path.c_str(), R_OK) != 0)
      return "cannot read the store " + path + ": " + std::strerror(errno) +
             "; give yourself read and write access to it (chmod u+rw " + path + ")" + kElsewhere;
    if (access(path.c_str(), W_OK) != 0) {
      if (errno == EROFS)
        return "cannot use the store " + path +
               ": it is on a read-only file system; copy it to a writable place and choose it with --store PATH";
      return "cannot use the store " + path + ": the file is read-only for you; make it writable (chmod u+w " +
             path + ")" + kElsewhere;
    }
  }
  if (access(where.c_str(), W_OK | X_OK) != 0) {
    const bool readOnlySystem = errno == EROFS;
    return (exists ? "cannot use the store " : "cannot create the store ") + path + ": the folder " + where +
           (readOnlySystem ? " is on a read-only file system" : " is read-only for you") +
           (exists ? " (the store writes its journal next to its file)" : "") + "; make the folder writable" +
           kElsewhere;
  }
  return "";
}

} // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error, IfMissing ifMissing) {
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return std::unique_ptr<SqliteStore>();
  };
  if (path.empty()) return fail("no store path given");
  namespace fs = std::filesystem;
  if (ifMissing == IfMissing::Fail) {
    struct stat info;
    if (!Exists(path, &info)) return fail("there is no store at " + path + ": nothing has been saved there yet");
    if (std::string why = NotWritable(path, fs::path(path).parent_path().string()); !why.empty()) return fail(why);
    std::string reason;
    switch (Inspect(path, &reason)) {
    case Verdict::Good: break;
    case Verdict::Empty: return fail(path + " holds no saved progress yet");
    case Verdict::NotOurs:
      return fail(path + " is not a readable store (" + reason + "); the game moves it aside when it starts");
    case Verdict::Error: return fail(reason);
    }
  }

  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
      return fail("cannot create the folder " + folder.string() + " for the store: " + ec.message() +
                  "; make the folder above it writable" + kElsewhere);
    if (!fs::is_directory(folder, ec)) return fail(folder.string() + " is not a folder");
  }
  if (std::string why = NotWritable(path, folder.string()); !why.empty()) return fail(why);

  std::string reason;
  std::string movedTo;
  Verdict verdict = Inspect(path, &reason);
  if (verdict == Verdict::Error) return fail(reason);
  if (verdict == Verdict::NotOurs) {
    std::string moveError;
    movedTo = MoveStoreAside(path, std::time(nullptr), &moveError);
    if (movedTo.empty())
      return fail(path + " is not a readable store (" + reason + ") and could not be moved aside: " + moveError);
  }
  auto failAfterMove = [&](const std::string& message) {
    return fail(movedTo.empty() ? message : message + " (the unreadable file was moved to " + movedTo + ")");
  };

  std::unique_ptr<SqliteStore> store(new SqliteStore());
  store->path_ = path;
  int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failAfterMove("cannot open " + path + ": " + Reason(store->db_, rc));
  sqlite3* db = store->db_;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // WAL keeps a commit to one append and one sync of the log; synchronous=FULL makes that sync happen before
  // each commit returns, so a write survives a power cut too, not only a killed process.
  std::string mode;
  rc = QueryOne(db, "PRAGMA journal_mode = WAL", &mode);
  if (rc != SQLITE_OK) return failAfterMove("cannot open " + path + ": " + Reason(db, rc));
  if (mode != "wal")
    std::fprintf(stderr, "fenwold: store: %s: the file system offers no write-ahead log, using journal mode %s\n",
                 path.c_str(), mode.c_str());
  rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failAfterMove("cannot open " + path + ": " + Reason(db, rc));

  if (verdict != Verdict::Good) {
    rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = "cannot start a new store in " + path + ": " + Reason(db, rc);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return failAfterMove(message);
    }
  }

  struct {
    sqlite3_stmt** statement;
    const char* sql;
  } const kept[] = {{&store->upsert_, kUpsert}, {&store->select_, kSelect},
                    {&store->deleteAll_, kDeleteAll}, {&store->list_, kList}};
  for (const auto& [statement, sql] : kept) {
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return failAfterMove("cannot read " + path + ": " + Reason(db, rc));
  }
  if (!movedTo.empty())
    std::fprintf(stderr, "fenwold: store: %s is not a readable store (%s); moved it to %s and started a new one\n",
                 path.c_str(), reason.c_str(), movedTo.c_str());
  return store;
}

SqliteStore::~SqliteStore() {
  // A transaction still open here was never ended: it is not saved.
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* statement : {upsert_, select_, deleteAll_, list_}) sqlite3_finalize(statement);
  // The last connection to close folds the write-ahead log back into the file and removes it.
  sqlite3_close(db_);
}

void SqliteStore::ReportOnce(const std::string& what) const {
  if (reported_) return;
  reported_ = true;
  std::fprintf(stderr, "fenwold: store: %s; the game goes on (further store errors are not reported)\n",
               what.c_str());
}

bool SqliteStore::RunStatement(sqlite3_stmt* statement, std::string* failure) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return true;
  *failure = WriteFailure(db_, rc);
  return false;
}

void SqliteStore::Remember(StoredEntry entry) {
  std::string key = entry.key;
  transactionWrites_.insert_or_assign(std::move(key), std::move(entry));
}

void SqliteStore::Write(std::string_view key, StoredKind kind, int32_t intValue, float floatValue,
                        std::string_view text) {
  StoredEntry entry{std::string(key), kind, 0, 0.0f, {}};
  if (kind == StoredKind::Int) entry.intValue = intValue;
  if (kind == StoredKind::Float) entry.floatValue = floatValue;
  if (kind == StoredKind::Text) entry.textValue = std::string(text);

  std::string failure;
  if (transactionDepth_ > 0 && !BeginOnFile()) {
    Remember(std::move(entry)); // the device already refused this transaction: it is kept in memory whole
    return;
  }
  bool saved = false;
  {
    StatementUse use(upsert_);
    BindKey(upsert_, key);
    sqlite3_bind_text(upsert_, 2, KindName(kind), -1, SQLITE_STATIC);
    switch (kind) {
    case StoredKind::Int: sqlite3_bind_int(upsert_, 3, intValue); break;
    case StoredKind::Float: sqlite3_bind_double(upsert_, 3, static_cast<double>(floatValue)); break;
    case StoredKind::Text: BindText(upsert_, 3, text); break;
    }
    saved = RunStatement(upsert_, &failure);
  }
  if (transactionDepth_ > 0) {
    if (!saved) transactionFailure_ = "cannot save \"" + std::string(key) + "\" to " + path_ + ": " + failure;
    Remember(std::move(entry));
    return;
  }
  if (!saved) {
    saveFailed_ = true;
    ReportOnce("cannot save \"" + std::string(key) + "\" to " + path_ + ": " + failure + kKeptForTheRun);
  }
  Settle(std::move(entry), saved);
}

void SqliteStore::Settle(StoredEntry entry, bool saved) {
  // While an erase-all is unsaved, the file's older entries stay hidden, so this value is kept in memory too.
  if (!saved || unsavedClear_) {
    unsaved_.insert_or_assign(entry.key, std::move(entry));
  } else if (!unsaved_.empty()) {
    unsaved_.erase(entry.key);
  }
}

void SqliteStore::BeginTransaction() {
  if (transactionDepth_++ > 0) return;
  transactionWrites_.clear();
  transactionClear_ = false;
  transactionUndo_ = false;
  transactionFailure_.clear();
  transactionBegun_ = false; // begun at its first write, so a scope that writes nothing takes no lock
}

bool SqliteStore::BeginOnFile() {
  if (transactionBegun_) return transactionFailure_.empty();
  transactionBegun_ = true;
  // IMMEDIATE takes the write lock now, so no other writer can make the commit fail half-way.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) transactionFailure_ = "cannot start saving to " + path_ + ": " + WriteFailure(db_, rc);
  return transactionFailure_.empty();
}

bool SqliteStore::EndTransaction(bool commit) {
  if (transactionDepth_ == 0) return true;
  transactionUndo_ = transactionUndo_ || !commit;
  if (--transactionDepth_ > 0) return true;

  if (!transactionUndo_ && transactionBegun_ && transactionFailure_.empty()) {
    int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) transactionFailure_ = "cannot save to " + path_ + ": " + WriteFailure(db_, rc);
  }
  // Some errors end the transaction by themselves; whatever is still open is undone.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  auto writes = std::move(transactionWrites_);
  transactionWrites_.clear();
  const bool clear = transactionClear_;
  transactionClear_ = false;
  if (transactionUndo_) return true;

  const bool saved = transactionFailure_.empty();
  if (!saved) {
    saveFailed_ = true;
    std::string keys;
    for (const auto& [key, entry] : writes) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    ReportOnce(transactionFailure_ + (keys.empty() ? "" : " (a change of " + keys + ")") + kKeptForTheRun);
  }
  if (clear) {
    unsaved_.clear();
    unsavedClear_ = !saved;
  }
  for (auto& [key, entry] : writes) Settle(std::move(entry), saved);
  return saved;
}

bool SqliteStore::FindOnDisk(std::string_view key, StoredEntry* entry) const {
  StatementUse use(select_);
  BindKey(select_, key);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return DecodeRow(select_, 0, entry);
  if (rc != SQLITE_DONE) ReportOnce("cannot read " + path_ + ": " + Reason(db_, rc) + "; values read as defaults");
  return false;
}

bool SqliteStore::Find(std::string_view key, StoredEntry* entry) const {
  if (transactionDepth_ > 0) {
    auto it = transactionWrites_.find(key);
    if (it != transactionWrites_.end()) {
      *entry = it->second;
      return true;
    }
    if (transactionClear_) return false;
  }
  if (!unsaved_.empty()) {
    auto it = unsaved_.find(key);
    if (it != unsaved_.end()) {
      *entry = it->second;
      return true;
    }
  }
  if (unsavedClear_) return false;
  return FindOnDisk(key, entry);
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { Write(key, StoredKind::Int, value, 0.0f, {}); }

int32_t SqliteStore::GetInt(std::string_view key, int32_t fallback) const {
  StoredEntry entry;
  return Find(key, &entry) && entry.kind == StoredKind::Int ? entry.intValue : fallback;
}

void SqliteStore::SetFloat(std::string_view key, float value) { Write(key, StoredKind::Float, 0, value, {}); }

float SqliteStore::GetFloat(std::string_view key, float fallback) const {
  StoredEntry entry;
  return Find(key, &entry) && entry.kind == StoredKind::Float ? entry.floatValue : fallback;
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Write(key, StoredKind::Text, 0, 0.0f, value);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
  StoredEntry entry;
  return Find(key, &entry) && entry.kind == StoredKind::Text ? entry.textValue : std::string(fallback);
}

bool SqliteStore::HasKey(std::string_view key) const {
  StoredEntry entry;
  return Find(key, &entry);
}

void SqliteStore::DeleteAll() {
  std::string failure;
  if (transactionDepth_ > 0) {
    transactionWrites_.clear();
    transactionClear_ = true;
    if (BeginOnFile()) {
      StatementUse use(deleteAll_);
      if (!RunStatement(deleteAll_, &failure)) transactionFailure_ = "cannot erase the store " + path_ + ": " + failure;
    }
    return;
  }
  {
    StatementUse use(deleteAll_);
    RunStatement(deleteAll_, &failure);
  }
  unsaved_.clear();
  unsavedClear_ = !failure.empty();
  if (unsavedClear_) {
    saveFailed_ = true;
    ReportOnce("cannot erase the store " + path_ + ": " + failure +
               "; it reads as empty only until the program ends");
  }
}

std::vector<StoredEntry> SqliteStore::List() const {
  std::map<std::string, StoredEntry, std::less<>> merged;
  if (!unsavedClear_) {
    StatementUse use(list_);
    int rc;
    while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
      StoredEntry entry;
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
      if (!key || !DecodeRow(list_, 1, &entry)) continue;
      entry.key.assign(key, static_cast<size_t>(sqlite3_column_bytes(list_, 0)));
      merged.emplace(entry.key, std::move(entry));
    }
    if (rc != SQLITE_DONE) ReportOnce("cannot read " + path_ + ": " + Reason(db_, rc) + "; the list is incomplete");
  }
  for (const auto& [key, entry] : unsaved_) merged.insert_or_assign(key, entry);
  if (transactionDepth_ > 0) {
    if (transactionClear_) merged.clear();
    for (const auto& [key, entry] : transactionWrites_) merged.insert_or_assign(key, entry);
  }
  std::vector<StoredEntry> out;
  out.reserve(merged.size());
  for (auto& [key, entry] : merged) out.push_back(std::move(entry));
  return out;
}

} // namespace fw
