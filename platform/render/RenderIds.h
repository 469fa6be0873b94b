// Handles to what lives on the GPU. An id from a destroyed mesh or texture (or the default id) reads as absent:
// a draw that names it draws nothing, a texture slot that names it samples white.
#pragma once

#include <cstdint>

namespace fw {

struct MeshId {
  uint32_t value = 0;  // 0 = none; otherwise slot and generation
  explicit operator bool() const { return value != 0; }
  bool operator==(const MeshId&) const = default;
};

struct TextureId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TextureId&) const = default;
};

} // namespace fw
