// Moving an unreadable store file out of the way without losing a byte of it.
//
// The file keeps its folder and gets a time-stamped name, so a player (or a support person) finds it next to
// the new store: "progress.db" becomes "progress.db.unreadable-20261222-234501", and "-2", "-3", ... are
// appended when that name is taken. SQLite's companion files move along under the matching names
// ("progress.db-wal" becomes "progress.db.unreadable-20261222-234501-wal"), so the moved file still opens
// with its last writes. No existing file is ever replaced.
#pragma once

#include <ctime>
#include <string>

namespace fw {

// The companion files SQLite may keep next to a database, as suffixes of its name.
inline constexpr const char* kStoreCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The first free aside name for `path` at local time `when`: neither the name nor any of its companion names
// exists yet.
std::string MoveAsideName(const std::string& path, std::time_t when);

// Moves `path` and whichever companions exist to MoveAsideName(path, when). Returns the new name of `path`,
// or "" and sets *error when something could not be moved (what was moved stays moved; nothing is lost).
std::string MoveStoreAside(const std::string& path, std::time_t when, std::string* error);

} // namespace fw
