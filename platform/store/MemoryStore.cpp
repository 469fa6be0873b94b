/*
 * Keeps the entries in one sorted map and undoes transactions by copying it whole: the outermost
 * begin takes the copy, writes go straight to the live map, and the outermost end either puts the
 * copy back or drops it. Reads therefore see uncommitted writes at once.
 */
#include "platform/store/MemoryStore.h"

namespace fw {

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  // The whole entry is replaced, kind included, so a key that held a text now yields the fallback
  // from GetString.
  entries_[std::string(key)] = StoredEntry{std::string(key), StoredKind::Int, value, 0.0f, {}};
}

int32_t MemoryStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == StoredKind::Int ? it->second.intValue : fallback;
}

void MemoryStore::SetFloat(std::string_view key, float value) {
  entries_[std::string(key)] = StoredEntry{std::string(key), StoredKind::Float, 0, value, {}};
}

float MemoryStore::GetFloat(std::string_view key, float fallback) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == StoredKind::Float ? it->second.floatValue : fallback;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  entries_[std::string(key)] = StoredEntry{std::string(key), StoredKind::Text, 0, 0.0f, std::string(value)};
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == StoredKind::Text ? it->second.textValue
                                                                     : std::string(fallback);
}

bool MemoryStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryStore::DeleteAll() { entries_.clear(); }

std::vector<StoredEntry> MemoryStore::List() const {
  std::vector<StoredEntry> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.push_back(entry);
  return out;
}

void MemoryStore::BeginTransaction() {
  if (depth_++ > 0) return;
  before_ = entries_;
  undo_ = false;
}

bool MemoryStore::EndTransaction(bool commit) {
  if (depth_ == 0) return true;
  // One inner rollback dooms the whole nest: begin, begin, end(false), end(true) restores the copy
  // at the last call, though both ends return true.
  undo_ = undo_ || !commit;
  if (--depth_ > 0) return true;
  if (undo_) entries_ = std::move(before_);
  before_.clear();
  return true;
}

} // namespace fw
