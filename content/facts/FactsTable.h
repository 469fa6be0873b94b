// The build steps that measure generated assets (sounds, sprites) write their findings as a C++ header with
// one constant table; this opens that header and closes it, so each step writes only its rows.
#pragma once

#include <cstdio>

namespace facts {

// Opens the header named by the step's one argument and writes its opening up to the table's first row:
// `#include "<include>"` and `inline constexpr <type> <name>[] = {`. nullptr after a message on failure.
inline std::FILE* OpenTable(int argc, char** argv, const char* include, const char* type, const char* name) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.h\n", argv[0]);
    return nullptr;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return nullptr;
  }
  std::fprintf(out, "// Made by the build from the recipes; do not edit.\n#pragma once\n\n#include \"%s\"\n\n", include);
  std::fprintf(out, "inline constexpr %s %s[] = {\n", type, name);
  return out;
}

// Ends the table and the file; the step's exit status.
inline int CloseTable(std::FILE* out) {
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}

} // namespace facts
