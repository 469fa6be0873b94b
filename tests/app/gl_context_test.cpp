// Windowed starts on displays whose OpenGL is older than the renderer's: Mesa's version overrides make the
// virtual display offer less, as an old driver or a remote display does. The game either draws on the
// OpenGL ES path or stops before the first frame with the versions named, never aborting in the GL loader.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(GlContext, AnOlderContextDrawsThroughOpenGlEsOrIsNamedBeforeTheFirstFrame) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    int status;
    const char* message; // part of standard error, "" for a run that draws
  };
  const Case cases[] = {
      {"OpenGL 2.1, with OpenGL ES 3 beside it", {{"MESA_GL_VERSION_OVERRIDE", "2.1"}}, 0, ""},
      {"OpenGL 2.1 and OpenGL ES 2.0 only",
       {{"MESA_GL_VERSION_OVERRIDE", "2.1"}, {"MESA_GLES_VERSION_OVERRIDE", "2.0"}}, 2,
       "OpenGL 3.3 or OpenGL ES 3.0 needed, the display offers only OpenGL 2.1"},
      {"OpenGL 3.2 and OpenGL ES 2.0 only",
       {{"MESA_GL_VERSION_OVERRIDE", "3.2"}, {"MESA_GLES_VERSION_OVERRIDE", "2.0"}}, 2,
       "the display offers only OpenGL 3.2"},
      {"OpenGL 3.3 with GLSL 1.20",
       {{"MESA_GL_VERSION_OVERRIDE", "3.3"}, {"MESA_GLSL_VERSION_OVERRIDE", "120"}}, 2,
       "shading language GLSL 3.30 needed, the context offers 1.20 (with OpenGL 3.3)"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, value] : c.environment) setenv(name, value, 1);
    const std::string shot = (dir / "shot.png").string();
    std::filesystem::remove(shot);
    RunResult r = RunGame({"--store", (dir / "progress.db").string(), "--script",
                           dir.Write("script.txt", "frames 3\nscreenshot " + shot + "\n")});
    for (const auto& [name, value] : c.environment) unsetenv(name);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (*c.message) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    } else {
      EXPECT_GT(std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0, 10000u) << "a frame was drawn";
    }
  }
}

} // namespace
