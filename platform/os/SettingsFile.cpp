/*
 * Turns hand-edited "key = value" text into a list of entries and answers lookups on it. Load
 * checks the path, reads the whole file and hands the text to Parse, which stops at the first
 * malformed line, so a caller gets either a fully checked object or nullopt. Values are stored as
 * text and Int converts one only when asked, so a bad number surfaces at that lookup and not at
 * loading. Lookups by key share Find, which also gives the line number for messages.
 */
#include "platform/os/SettingsFile.h"

#include "platform/os/Utf8.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fw {
namespace {

// A settings file is a few lines typed by hand; anything this large is the wrong file.
constexpr std::uintmax_t kLargestFile = 1 << 20;

std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  // `end` is the index of the last kept character, hence the + 1: for "  ab " begin is 2 and end
  // is 3, giving a length of 2.
  return text.substr(begin, end - begin + 1);
}

// The ASCII ranges are spelled out, so the answer does not depend on the locale and the bytes of a
// multi-byte letter are refused.
bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

// Tabs are allowed in values (and trimmed at the ends); other control characters are always a mistake, and
// a NUL would silently cut the text short when it is handed on as a C string.
bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    // Plain char may be signed: byte 0xC3 of an accented letter would then be -61 and count as
    // below 0x20.
    unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) return true;
  }
  return false;
}

// Reads a value that starts with '"'. Returns an empty message on success.
std::string ReadQuoted(std::string_view raw, std::string& value) {
  value.clear();
  size_t i = 1;
  for (; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '"') break;
    if (c != '\\') {
      value += c;
      continue;
    }
    // Steps onto the escaped character, so an escaped quote cannot end the value. A backslash as
    // the last character has nothing to escape and no closing quote can follow.
    if (++i == raw.size()) return "unterminated quoted value";
    switch (raw[i]) {
      case '"': value += '"'; break;
      case '\\': value += '\\'; break;
      case 'n': value += '\n'; break;
      case 't': value += '\t'; break;
      default: return std::string("unknown escape '\\") + raw[i] + "' (use \\\", \\\\, \\n or \\t)";
    }
  }
  // The loop ran out without meeting a closing quote; a break would have left `i` on it.
  if (i == raw.size()) return "unterminated quoted value";
  const std::string_view after = Trim(raw.substr(i + 1));
  if (!after.empty() && after.front() != '#') return "unexpected text after the closing quote";
  return {};
}

// An unquoted value without its trailing comment: a '#' at its start or after a space or tab starts one. A '#'
// right after other text is part of the value, as in an address's "#fragment".
std::string_view WithoutComment(std::string_view raw) {
  // For "none   # note" the '#' at index 7 follows a space, so the text before it is trimmed to
  // "none". A '#' at index 0 leaves an empty value.
  for (size_t i = 0; i < raw.size(); ++i)
    if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) return Trim(raw.substr(0, i));
  return raw;
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

} // namespace

std::optional<SettingsFile> SettingsFile::Load(const std::filesystem::path& path, std::string* error,
                                               IfMissing ifMissing) {
  std::string name = path.string();
  std::error_code code;
  std::filesystem::file_status status = std::filesystem::status(path, code);
  // Tested before `code`, because a missing path can set the error code too, and UseDefaults would
  // then end as a read error.
  if (status.type() == std::filesystem::file_type::not_found) {
    if (ifMissing == IfMissing::UseDefaults) return SettingsFile(name);
    SetError(error, name + ": no such file");
    return std::nullopt;
  }
  if (code) {
    SetError(error, name + ": cannot read: " + code.message());
    return std::nullopt;
  }
  // status() follows symbolic links, so a link to a regular file passes. Directories and pipes
  // stop here, before an open that could block on a pipe.
  if (status.type() != std::filesystem::file_type::regular) {
    SetError(error, name + ": not a regular file");
    return std::nullopt;
  }
  std::uintmax_t size = std::filesystem::file_size(path, code);
  if (!code && size > kLargestFile) {
    SetError(error, name + ": too large for a settings file (over 1 MiB)");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, name + ": cannot read: " + std::strerror(errno));
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    SetError(error, name + ": cannot read: input error");
    return std::nullopt;
  }
  return Parse(text, name, error);
}

std::optional<SettingsFile> SettingsFile::Parse(std::string_view text, std::string_view name, std::string* error) {
  SettingsFile settings{std::string(name)};
  // A byte-order mark is valid UTF-8, so left in place it would become part of the first key and
  // fail the key check.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  int lineNumber = 0;
  // Captures `lineNumber` by reference, so a message names the line being read when it is called.
  auto fail = [&](const std::string& message) {
    SetError(error, std::string(name) + ":" + std::to_string(lineNumber) + ": " + message);
    return std::nullopt;
  };

  while (!text.empty()) {
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final newline the rest of the text is the last line; removing all of it ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (!IsValidUtf8(line)) return fail("invalid UTF-8");
    std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;

    // The first '=' splits the line, so later ones belong to the value: "page = a?b=c" gives key
    // "page" and value "a?b=c".
    size_t equals = content.find('=');
    if (equals == std::string_view::npos) return fail("expected 'key = value'");
    std::string_view key = Trim(content.substr(0, equals));
    if (key.empty()) return fail("expected 'key = value' (the key is missing)");
    for (char c : key) {
      if (!IsKeyCharacter(c))
        return fail("invalid key '" + std::string(key) + "' (keys are letters, digits, '_', '.' and '-')");
    }
    if (const Entry* earlier = settings.Find(key))
      return fail("duplicate key '" + std::string(key) + "' (first set on line " + std::to_string(earlier->line) +
                  ")");

    std::string_view raw = Trim(content.substr(equals + 1));
    std::string value;
    if (!raw.empty() && raw.front() == '"') {
      if (std::string problem = ReadQuoted(raw, value); !problem.empty()) return fail(problem);
    } else {
      raw = WithoutComment(raw);
      // Runs after the comment has been cut off, so only the value itself is judged.
      if (HasControlCharacter(raw)) return fail("control character in the value of '" + std::string(key) + "'");
      value = raw;
    }
    settings.entries_.push_back({std::string(key), std::move(value), lineNumber});
  }
  return settings;
}

// A linear search with exact, case-sensitive comparison. The pointer goes into `entries_` and is
// invalid once that vector grows.
const SettingsFile::Entry* SettingsFile::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

bool SettingsFile::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string SettingsFile::Text(std::string_view key, std::string_view fallback) const {
  const Entry* entry = Find(key);
  // A key that is present with an empty value yields the empty text, not the fallback.
  return entry ? entry->value : std::string(fallback);
}

int64_t SettingsFile::Int(std::string_view key, int64_t fallback, std::string* error) const {
  const Entry* entry = Find(key);
  if (!entry) return fallback;
  std::string_view number = entry->value;
  // One optional sign, then digits. from_chars takes a '-' but not a '+', so a '+' is dropped before it.
  bool plus = !number.empty() && number.front() == '+';
  if (plus) number.remove_prefix(1);
  std::string_view digits = !plus && !number.empty() && number.front() == '-' ? number.substr(1) : number;
  // from_chars alone would accept "12abc" as 12, so the digits are checked first. "+-5" fails too:
  // after a '+' is dropped, a '-' is no longer taken as a sign.
  bool wellFormed = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  int64_t value = 0;
  // Starting from invalid_argument sends text that never reaches from_chars, including an empty
  // value, to the "whole number" message below. 9223372036854775808 is well formed but one past
  // the largest int64_t, so it gets the range message.
  std::errc problem = std::errc::invalid_argument;
  if (wellFormed) problem = std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (problem == std::errc::result_out_of_range) {
    SetError(error, Where(key) + ": '" + entry->key + "' is out of range: '" + entry->value + "'");
    return fallback;
  }
  if (problem != std::errc()) {
    SetError(error, Where(key) + ": '" + entry->key + "' must be a whole number, not '" + entry->value + "'");
    return fallback;
  }
  return value;
}

std::vector<std::string> SettingsFile::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_) keys.push_back(entry.key);
  return keys;
}

int SettingsFile::LineOf(std::string_view key) const {
  const Entry* entry = Find(key);
  // Parse counts a line before storing its entry, so 0 cannot be the line of a parsed key.
  return entry ? entry->line : 0;
}

std::string SettingsFile::Where(std::string_view key) const {
  const Entry* entry = Find(key);
  return entry ? name_ + ":" + std::to_string(entry->line) : name_;
}

} // namespace fw
