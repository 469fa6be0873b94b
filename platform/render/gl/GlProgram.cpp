/*
 * Turns a pair of GLSL sources into a linked program. Build compiles the vertex stage, then the
 * fragment stage, then links, and stops at the first failure with that step's log, releasing what
 * it had created. The GL calls, the destructor's included, need a current context.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace fw::gl {

namespace {

GLuint Compile(GLenum type, const char* source, bool gles, const std::string& defines, std::string& log) {
  const char* header = gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                            : "#version 330 core\n";
  // GL joins the parts in order; the header leads because #version must come before any other
  // code, and the defines must precede the #ifdefs that test them.
  const char* parts[3] = {header, defines.c_str(), source};
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> text(size_t(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
    log = text.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

} // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource, bool gles,
                      std::string& error, const std::string& defines) {
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, gles, defines, log);
  if (!vs) {
    error = std::string(name) + " vertex shader: " + log;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, gles, defines, log);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(name) + " fragment shader: " + log;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go when the program does, so neither
  // outcome of the link has to free them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(length > 1 ? length : 1));
    glGetProgramInfoLog(program_, GLsizei(text.size()), nullptr, text.data());
    error = std::string(name) + " program: " + text.data();
    glDeleteProgram(program_);
    // Zero keeps the destructor from deleting the program again.
    program_ = 0;
    return false;
  }
  return true;
}

} // namespace fw::gl
