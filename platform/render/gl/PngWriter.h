// Internal to platform/render: writes RGBA8 pixels (rows from the top) as a PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace fw::gl {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error);

} // namespace fw::gl
