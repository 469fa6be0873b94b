// Where the saved-progress store lives.
#pragma once

#include <string>

namespace fw {

// The store file to use, first match wins:
//   1. `commandLinePath` (the --store PATH option) when not empty;
//   2. the environment variable FENWOLD_STORE when set and not empty;
//   3. $XDG_DATA_HOME/fenwold/progress.db when XDG_DATA_HOME is an absolute path (a relative one is ignored,
//      as the XDG base-directory rules ask);
//   4. ~/.local/share/fenwold/progress.db, the home folder taken from HOME or else the user database;
//   5. "fenwold-progress.db" in the working folder when no home folder is known at all.
// The folders need not exist (SqliteStore::Open creates them).
std::string ResolveStorePath(const std::string& commandLinePath);

} // namespace fw
