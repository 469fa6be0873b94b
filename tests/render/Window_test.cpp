#include "platform/window/Window.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(WindowTest, NoDisplayGivesAnErrorNotACrash) {
  ScopedEnv display("DISPLAY", ":4242");  // no server there
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  {
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    std::string error;
    EXPECT_EQ(fw::Window::Create({}, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  // With no driver asked for, the invisible fallback counts as no display, and the message names the display
  // that could not be opened.
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  std::string error;
  EXPECT_EQ(fw::Window::Create({}, error), nullptr);
  EXPECT_NE(error.find("cannot open display :4242"), std::string::npos) << error;
}

TEST(WindowTest, HiddenWindowHasTheAskedSizeAndAContext) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display (DISPLAY unset): run under xvfb-run";
  fw::WindowDef def;
  def.hidden = true;
  def.width = 640;
  def.height = 360;
  std::string error;
  auto window = fw::Window::Create(def, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(640, 360));
  EXPECT_FALSE(window->IsFullscreen());
  EXPECT_NE(window->ContextDescription().find("OpenGL"), std::string::npos) << window->ContextDescription();
  std::vector<fw::WindowEvent> events;
  window->PollEvents(events);  // nothing queued must be harmless
  window->SetScreenSaverEnabled(false);
  window->SetScreenSaverEnabled(true);
  window->Swap();
}

} // namespace
