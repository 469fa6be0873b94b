#include "channel/LanguageTable.h"

namespace {

// True when `s` is well-formed UTF-8 (no stray or missing continuation bytes, overlong forms, surrogates or
// values above U+10FFFF).
bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    char32_t cp = 0, least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false; // cut short
    for (size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

} // namespace

LanguageTable LanguageTable::Parse(std::string_view text, std::string_view resourceName) {
  LanguageTable table;
  int lineNumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1); // written on Windows
    if (line.empty()) continue;
    const std::string where = std::string(resourceName) + ":" + std::to_string(lineNumber) + ": ";
    if (!IsUtf8(line)) {
      table.faults.push_back(where + "not UTF-8 text; the line is left out");
      continue;
    }
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
      const size_t sep = line.find('=', from);
      fields.push_back(line.substr(from, sep == std::string_view::npos ? std::string_view::npos : sep - from));
      if (sep == std::string_view::npos) break;
      from = sep + 1;
    }
    if (fields.size() < 3) {
      table.faults.push_back(where + "needs three fields, key=中文=English, and has " +
                             std::to_string(fields.size()) + "; the line is left out");
      continue;
    }
    const std::string key(fields[0]);
    if (table.chinese.count(key)) {
      table.faults.push_back(where + "the key '" + key + "' was given before; this line is left out");
      continue;
    }
    table.chinese.emplace(key, fields[1]);
    table.english.emplace(key, fields[2]);
    table.keys.push_back(key);
  }
  return table;
}
