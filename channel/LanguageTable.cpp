/*
 * Splits the language resource into lines and each line into fields, filling both text maps and
 * the key order in one pass. A line that fails a check adds a fault and is skipped, so parsing
 * carries on to the end.
 */
#include "channel/LanguageTable.h"

#include "platform/os/Utf8.h"

LanguageTable LanguageTable::Parse(std::string_view text, std::string_view resourceName) {
  LanguageTable table;
  int lineNumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // When the last line has no line feed, this puts `at` one past the size, which ends the loop.
    at = end + 1;
    ++lineNumber;
    // Stripped before the empty test, so a blank line ending in "\r\n" is skipped rather than
    // reported.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1); // written on Windows
    if (line.empty()) continue;
    const std::string where = std::string(resourceName) + ":" + std::to_string(lineNumber) + ": ";
    if (!fw::IsValidUtf8(line)) {
      table.faults.push_back(where + "not UTF-8 text; the line is left out");
      continue;
    }
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
      const size_t sep = line.find('=', from);
      // Empty fields count: "k==Hi" gives "k", "" and "Hi", a valid entry with an empty Chinese
      // text.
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
