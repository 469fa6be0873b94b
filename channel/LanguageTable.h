// The language table: text keys mapped to their Chinese and English texts, read from the language resource.
//
// The resource is UTF-8, one entry a line (lines end with a line feed): the key, the Chinese text and the
// English text separated by "="; a fourth or later field is ignored. A text therefore holds neither "=" nor a
// line feed. Empty lines are skipped (the resource ends with a line feed). A line with fewer than three fields,
// a key seen before, or bytes that are not UTF-8 is a fault of the resource: the line is left out (the first
// entry of a repeated key stays) and described in `faults` with the resource name and line number, so the
// game can name it and go on with the lines it could read.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct LanguageTable {
  std::unordered_map<std::string, std::string> chinese; // key -> Chinese text
  std::unordered_map<std::string, std::string> english; // key -> English text
  std::vector<std::string> keys;                        // in the order of the resource
  std::vector<std::string> faults;                      // "My/lang:12: ...", one per faulty line

  static LanguageTable Parse(std::string_view text, std::string_view resourceName);
};

// The name of the resource the game ships, and its text (built into the program from content/lang/My/lang, so
// an installed program needs no data folder to find it).
inline constexpr std::string_view kLanguageResourceName = "My/lang";
std::string_view ShippedLanguageResource();
