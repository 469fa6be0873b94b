# Writes OUT, a C++ source that returns the bytes of IN (the language resource) from ShippedLanguageResource().
# Run by the build whenever the resource changes: cmake -DIN=... -DOUT=... -P EmbedLanguageResource.cmake
file(READ ${IN} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REGEX REPLACE "((,'[^']*'){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp "// Generated from ${IN}; do not edit.\n#include \"channel/LanguageTable.h\"\n\n"
     "namespace {\nconstexpr char kBytes[] = {${bytes}'\\0'};\n}\n\n"
     "std::string_view ShippedLanguageResource() { return {kBytes, sizeof kBytes - 1}; }\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
