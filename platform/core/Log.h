// Messages on standard error, tagged with the subsystem ("fenwold: store: ..."). Runtime failures at the edges
// are reported once through these and then handled; the game's own "absent" cases are dropped quietly.
#pragma once

#include <string_view>

namespace fw {

// One line "fenwold: <subsystem>: <message>" on standard error.
void LogError(std::string_view subsystem, std::string_view message);
// A developer message of the debug log (for example "the store was wiped"); also standard error.
void DebugLog(std::string_view message);
// Reports `message` only the first time this exact text is passed (a fault that would repeat every frame).
void LogErrorOnce(std::string_view subsystem, std::string_view message);

} // namespace fw
