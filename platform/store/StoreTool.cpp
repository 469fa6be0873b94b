/*
 * Checks the words of one store command in full before it touches the KeyValueStore it is given.
 * RunStoreTool chooses by the first word: `list` and `get` read through store.List() and print to
 * `out`, `set` goes on to Set, and `clear` calls DeleteAll. A mistake in the words ends in Usage,
 * whose status 2 is handed straight back as the exit status. The two changing commands ask
 * SaveFailed right after the change and turn a failure into status 1.
 */
#include "platform/store/StoreTool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace fw {

namespace {

constexpr const char* kUsage =
    "usage: fenwold store list | get KEY | set KEY int|float|text VALUE | clear   [--store PATH]";

int Usage(std::ostream& err, const std::string& problem) {
  err << "fenwold store: " << problem << "\n" << kUsage << "\n";
  return 2;
}

// Widening to double is exact, so the digits are those of the stored 32-bit value: 0.1f prints as
// 0.100000001. The longest results, such as -1.17549435e-38, have 15 characters and fit the
// buffer.
std::string FormatFloat(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string FormatValue(const StoredEntry& entry) {
  switch (entry.kind) {
  case StoredKind::Int: return std::to_string(entry.intValue);
  case StoredKind::Float: return FormatFloat(entry.floatValue);
  case StoredKind::Text: return entry.textValue;
  }
  return "";
}

const char* KindName(StoredKind kind) {
  switch (kind) {
  case StoredKind::Int: return "int";
  case StoredKind::Float: return "float";
  case StoredKind::Text: return "text";
  }
  return "";
}

// The backslash is escaped too, so the output stays unambiguous: a real newline becomes \n, while
// a backslash followed by the letter n becomes \\n.
std::string EscapeForLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '\\': out += "\\\\"; break;
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    default: out += c;
    }
  }
  return out;
}

// from_chars takes a minus sign but no plus, so one leading plus is skipped by hand. The whole
// text must be used up: "12x" stops at the x, an empty text has no digits, and 2147483648 is out
// of range. "12x" still writes 12 to `value`, so callers must test the result first.
bool ParseInt(const std::string& text, int32_t* value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin == end || *begin < '0' || *begin > '9') return false; // "+-5" is no number
  }
  auto [rest, ec] = std::from_chars(begin, end, *value);
  return ec == std::errc() && rest == end;
}

// A plain decimal: [+-] digits [. digits] [e|E [+-] digits], at least one digit before the exponent. Rules out
// "inf", "nan", hexadecimal floats and surrounding blanks, which strtof would take.
bool IsDecimal(const std::string& text) {
  size_t i = 0, n = text.size();
  // Moves the shared index `i` past a run of digits and returns its length, so each step below
  // resumes where the last one stopped.
  auto digits = [&] {
    size_t start = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < n && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass with a count of
  // 1, while "." and "+" stop here.
  if (mantissa == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == n;
}

enum class FloatParse { Ok, NotDecimal, TooLarge };

FloatParse ParseFloat(const std::string& text, float* value) {
  if (!IsDecimal(text)) return FloatParse::NotDecimal;
  // The "C" locale, so the decimal point is "." whatever the user's locale says; strtof rounds correctly,
  // also into the subnormal range.
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  float parsed = strtof_l(text.c_str(), nullptr, cLocale);
  // IsDecimal has already turned away the word "inf", so infinity can only come from overflow, as
  // with "1e39".
  if (std::isinf(parsed)) return FloatParse::TooLarge;
  *value = parsed; // a tiny number rounds to the nearest float (ERANGE only says it lost precision)
  return FloatParse::Ok;
}

int Set(const std::vector<std::string>& args, KeyValueStore& store, std::ostream& err) {
  // args[0] is the verb, so a short list has size 1 to 3, which picks the first missing word: `set
  // volume` has size 2 and reports the kind.
  if (args.size() < 4) {
    const char* missing[] = {"", "KEY", "the kind (int, float or text)", "VALUE"};
    return Usage(err, std::string("set: missing ") + missing[args.size()]);
  }
  if (args.size() > 4) return Usage(err, "set: unexpected extra argument \"" + args[4] + "\"");
  const std::string& key = args[1];
  const std::string& kind = args[2];
  const std::string& text = args[3];
  if (key.empty()) return Usage(err, "set: the key is empty");
  if (kind == "int") {
    int32_t value = 0;
    if (!ParseInt(text, &value))
      return Usage(err, "set: \"" + text + "\" is not a whole number from -2147483648 to 2147483647 (int)");
    store.SetInt(key, value);
  } else if (kind == "float") {
    float value = 0.0f;
    switch (ParseFloat(text, &value)) {
    case FloatParse::NotDecimal:
      return Usage(err, "set: \"" + text + "\" is not a finite decimal number (float)");
    case FloatParse::TooLarge:
      return Usage(err, "set: \"" + text + "\" is too large for a 32-bit float (float)");
    case FloatParse::Ok: break;
    }
    store.SetFloat(key, value);
  } else if (kind == "text") {
    store.SetString(key, text);
  } else {
    return Usage(err, "set: unknown kind \"" + kind + "\" (use int, float or text)");
  }
  if (store.SaveFailed()) {
    err << "fenwold store: \"" << key << "\" was not saved\n";
    return 1;
  }
  return 0;
}

} // namespace

int RunStoreTool(const std::vector<std::string>& args, KeyValueStore& store, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, "missing command");
  const std::string& verb = args[0];
  if (verb == "list") {
    if (args.size() > 1) return Usage(err, "list: unexpected extra argument \"" + args[1] + "\"");
    for (const StoredEntry& entry : store.List())
      out << EscapeForLine(entry.key) << '\t' << KindName(entry.kind) << '\t' << EscapeForLine(FormatValue(entry))
          << '\n';
    return 0;
  }
  if (verb == "get") {
    if (args.size() < 2) return Usage(err, "get: missing KEY");
    if (args.size() > 2) return Usage(err, "get: unexpected extra argument \"" + args[2] + "\"");
    // Searching the entries rather than asking for a typed value means the user need not name the
    // kind, as each entry carries its own.
    for (const StoredEntry& entry : store.List()) {
      if (entry.key != args[1]) continue;
      out << FormatValue(entry) << '\n';
      return 0;
    }
    err << "fenwold store: no key \"" << args[1] << "\" in the store\n";
    return 1;
  }
  if (verb == "set") return Set(args, store, err);
  if (verb == "clear") {
    if (args.size() > 1) return Usage(err, "clear: unexpected extra argument \"" + args[1] + "\"");
    store.DeleteAll();
    if (store.SaveFailed()) {
      err << "fenwold store: the store was not erased\n";
      return 1;
    }
    return 0;
  }
  return Usage(err, "unknown command \"" + verb + "\"");
}

} // namespace fw
