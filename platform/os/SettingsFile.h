// The user's settings file: plain text the user edits by hand, one setting a line.
//
//     # the build's store page
//     storePage = https://example.org/fenwold
//     channel   = none      # the desktop build
//     greeting  = "  kept with its spaces\t"
//
// A line is `key = value`. Blank lines and lines whose first non-blank character is '#' are skipped. In a
// value, a '#' at its start or after a space or tab starts a comment; a '#' right after other text is part of the value,
// since addresses carry it ("https://example.org/#top"). Keys are letters, digits, '_', '.' and '-'; each key
// appears once. Values are texts, trimmed of spaces and tabs; a value written in double quotes keeps its
// spaces and '#' and may use the escapes \" \\ \n \t. The file is UTF-8 (a leading byte-order mark is
// skipped); CR LF line ends are accepted.
//
// Every problem is reported as "<file>:<line>: <what is wrong>", so the user can find it; which keys are
// known is the caller's business (Keys() and LineOf() let it name an unknown key with its line).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class SettingsFile {
public:
  enum class IfMissing {
    Fail,        // a missing file is an error
    UseDefaults, // a missing file reads as an empty one (every accessor yields its fallback)
  };

  // Reads and checks the file at `path`. On failure returns nullopt and, when `error` is not null, writes one
  // message naming the file (and the line, for a malformed line) into it.
  static std::optional<SettingsFile> Load(const std::filesystem::path& path, std::string* error,
                                          IfMissing ifMissing = IfMissing::Fail);
  // The same checks on text already in memory; `name` is used in messages in place of a file name.
  static std::optional<SettingsFile> Parse(std::string_view text, std::string_view name, std::string* error);

  // An empty settings file named `name`.
  explicit SettingsFile(std::string name = {}) : name_(std::move(name)) {}

  bool Has(std::string_view key) const;
  // The value of `key`, or `fallback` when it is absent.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  // The value of `key` as a whole decimal number (optional sign, digits only), or `fallback` when it is
  // absent. A value that is not such a number, or does not fit 64 bits, also yields `fallback` and writes a
  // message naming the file, line and key into `error` (when not null); `error` is left alone otherwise.
  int64_t Int(std::string_view key, int64_t fallback, std::string* error) const;

  // Every key, in the order of the file.
  std::vector<std::string> Keys() const;
  // The line `key` is set on (from 1), or 0 when it is absent.
  int LineOf(std::string_view key) const;
  // "<file>:<line>" for a key that is present, else "<file>": the start of a message about `key`.
  std::string Where(std::string_view key) const;
  // The file name used in messages.
  const std::string& Name() const { return name_; }

private:
  struct Entry {
    std::string key;
    std::string value;
    int line = 0;
  };

  const Entry* Find(std::string_view key) const;

  std::string name_;
  std::vector<Entry> entries_;
};

} // namespace fw
