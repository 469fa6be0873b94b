// Checked handles: an index into a slot table plus the generation of the slot's occupant.
//
// A handle whose generation no longer matches its slot refers to something that was removed; it reads as
// absent instead of dangling. Generation 0 is never used, so a default handle is always absent.
#pragma once

#include <cstdint>
#include <functional>

namespace fw {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const Handle&) const = default;
};

struct HandleHash {
  size_t operator()(const Handle& h) const {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(h.generation) << 32) | h.index);
  }
};

} // namespace fw
