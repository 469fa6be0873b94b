#include "platform/render/gl/PngWriter.h"

// The implementation is kept static to this file, so another module using stb cannot clash with it. The
// writers left unused (JPEG, BMP, ...) would warn at the end of the file, so the warnings stay off here.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace fw::gl {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "screenshot: nothing drawn yet";
    return false;
  }
  errno = 0;
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
    error = "screenshot: cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

} // namespace fw::gl
