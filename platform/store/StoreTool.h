// `fenwold store ...`: look at and change the saved progress from the command line.
//
//   list                          one line per entry, sorted by key: KEY <TAB> int|float|text <TAB> VALUE
//   get KEY                       the value alone on one line
//   set KEY int|float|text VALUE  int: a whole decimal number in the 32-bit range; float: a finite decimal
//                                 number within the 32-bit float range; text: anything, also empty
//   clear                         erase every key
//
// Floats are printed with 9 significant digits, which parse back to the very same 32-bit float. In `list`,
// a backslash, tab, newline or carriage return inside a key or a text is written as \\, \t, \n or \r, so every
// entry stays on one line; `get` prints the text as it is.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <ostream>
#include <string>
#include <vector>

namespace fw {

// Runs one store command. `args` are the words after "fenwold store", the --store option already taken out.
// (The program opens the store for `list` and `get` without creating it: a missing store ends them with
// status 1 before this runs.)
// Returns the exit status: 0 done; 1 the key of `get` is absent, or the device refused the change (the store
// has said why on standard error); 2 bad usage (unknown verb, missing or extra word, a value that is not of
// its kind), with a message naming the fault and the usage line on `err`, and the store left unchanged.
int RunStoreTool(const std::vector<std::string>& args, KeyValueStore& store, std::ostream& out, std::ostream& err);

} // namespace fw
