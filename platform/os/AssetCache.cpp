/*
 * Stores each asset as a fixed header followed by its bytes, and hands it back only after checking
 * both. Read and Write both take their path from EntryPath, which builds on Folder; an empty path
 * makes Read return nullopt and Write do nothing. No state is kept in memory between calls, and
 * Write tells its caller nothing of a failure.
 */
#include "platform/os/AssetCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fw::AssetCache {

namespace {
constexpr char kMagic[8] = {'F', 'W', 'A', 'S', 'S', 'E', 'T', '1'};

// Copied to and from disk as raw memory, so field order, widths and the machine's byte order are
// the file format.
struct Header {
  char magic[8];
  uint64_t size;
  uint64_t hash;
};

std::filesystem::path EntryPath(std::string_view kind, uint64_t hash) {
  const std::filesystem::path folder = Folder(kind);
  if (folder.empty()) return {};
  // Zero-padded to 16 hex digits: hash 255 becomes 00000000000000ff.
  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return folder / name;
}
} // namespace

uint64_t Hash(std::span<const uint8_t> bytes) {
  uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::filesystem::path Folder(std::string_view kind) {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "fenwold" / kind;
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache/fenwold" / kind;
  return {};
}

std::optional<std::vector<uint8_t>> Read(std::string_view kind, uint64_t hash, size_t size) {
  const std::filesystem::path path = EntryPath(kind, hash);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.size != size || header.hash != hash)
    return std::nullopt;
  // The header has matched by now, so a damaged size field cannot cause a huge allocation.
  std::vector<uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt; // longer than it says
  if (Hash(bytes) != hash) return std::nullopt;                        // damaged
  return bytes;
}

void Write(std::string_view kind, uint64_t hash, std::span<const uint8_t> bytes) {
  const std::filesystem::path path = EntryPath(kind, hash);
  if (path.empty()) return;
  std::error_code ec;
  // An error here is not checked: without the folder the temporary file fails to open, and the
  // !out branch returns.
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temporary =
      path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(std::hash<const void*>{}(bytes.data()));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.size = bytes.size();
    header.hash = hash;
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Pushes buffered bytes out, so a full disk shows in the stream state before the rename.
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
}

} // namespace fw::AssetCache
