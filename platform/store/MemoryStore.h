// A KeyValueStore kept in memory only: the stand-in before a real store is installed, and the store of unit
// tests that need no file.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <map>

namespace fw {

class MemoryStore final : public KeyValueStore {
public:
  void SetInt(std::string_view key, int32_t value) override;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  void SetFloat(std::string_view key, float value) override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  std::vector<StoredEntry> List() const override;
  void BeginTransaction() override;
  bool EndTransaction(bool commit) override;

private:
  std::map<std::string, StoredEntry, std::less<>> entries_;
  // The entries as they were when the outermost transaction began, to undo it.
  std::map<std::string, StoredEntry, std::less<>> before_;
  int depth_ = 0;
  bool undo_ = false;
};

} // namespace fw
