// Opening an address (the game's store page, the maker's other games, the agreement page) in the desktop's
// browser or store handler.
//
// The address is handed to "xdg-open" as one argument of an argument list (posix_spawnp), never through a
// shell, so no character of it is ever interpreted. Only addresses that look like what the game opens are
// passed on at all: the scheme http://, https:// or market:// (any letter case), followed by something, no
// control characters or spaces, valid UTF-8, at most 8192 bytes. Anything else is refused with a message on
// standard error. The opener runs in a session of its own and inherits no descriptor of the game beyond
// standard input, output and error. The call returns at once: the started program is never waited for; finished ones are
// reaped without blocking at the next call or by ReapOpenedPrograms().
//
// Everything runs on the game-loop thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// Why `url` would be refused, or nullopt when it is acceptable. Texts like "unsupported scheme".
std::optional<std::string> CheckAddress(std::string_view url);

// Opens `url`: true when it was accepted and the opener started (or the test handler recorded it). False,
// with a message on standard error naming the address and the reason, when the address is refused or
// xdg-open cannot be started (for instance when it is not installed). Never throws.
bool OpenAddress(const std::string& url);

// Headless runs and tests: while a handler is installed, an accepted address is passed to it instead of
// starting a program. Refused addresses never reach it. An empty function restores spawning.
void SetOpenAddressHandlerForTesting(std::function<void(const std::string&)> handler);

// Collects the exit status of opener programs that have finished, without waiting for any that still run.
// Only children started by OpenAddress are touched. Cheap; the loop may call it every frame.
void ReapOpenedPrograms();

} // namespace fw
