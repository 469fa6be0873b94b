// Internal to platform/render: a compiled and linked GLSL program. Sources are written for GLSL 330 core and
// kept inside what GLSL 300 es accepts; the version line (and, for ES, the precision defaults) is prepended here.
#pragma once

#include <epoxy/gl.h>
#include <string>

namespace fw::gl {

class GlProgram {
public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with the compiler's or linker's log in `error`.
  // `defines` ("#define TEXTURED\n" ...) go after the version line, to make variants of one source.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource, bool gles, std::string& error,
             const std::string& defines = "");
  GLuint Id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Use() const { glUseProgram(program_); }

private:
  GLuint program_ = 0;
};

} // namespace fw::gl
