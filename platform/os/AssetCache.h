// A cache on disk for assets the game generates (synthesized sounds, painted sprites), so a later start reads
// them instead of making them again.
//
// Entries live in $XDG_CACHE_HOME/fenwold/<kind>/ (else ~/.cache/fenwold/<kind>/), one file an entry, named after
// the hash of its bytes. The caller knows that hash before it makes the asset (the build computes it from the
// asset makers themselves), so the name is the key and the check: an entry is used only when it is whole and its
// bytes hash to its name. Anything else (damaged, cut short, from another build) is ignored, and the next Write
// replaces it. Entries are written to a temporary file and renamed into place, so a reader never sees half of
// one. A cache that cannot be written (read-only, full disk) is simply not used. Safe from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fw::AssetCache {

// FNV-1a, 64 bits.
uint64_t Hash(std::span<const uint8_t> bytes);

// The folder of one kind of asset; empty when neither XDG_CACHE_HOME nor HOME names an absolute folder.
std::filesystem::path Folder(std::string_view kind);

// The bytes of the entry `hash`, when it holds exactly `size` bytes that hash to `hash`.
std::optional<std::vector<uint8_t>> Read(std::string_view kind, uint64_t hash, size_t size);

// Stores `bytes` under their hash (which the caller has checked is the one it expects).
void Write(std::string_view kind, uint64_t hash, std::span<const uint8_t> bytes);

} // namespace fw::AssetCache
