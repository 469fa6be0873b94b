// The floor of a windowed start: an SDL window with a GL 3.3 core context that presents one cleared frame and
// quits. It says so on standard output once the frame is presented: the start-up benchmark times the game's
// first Home frame against that moment.
#include "platform/window/Window.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

int main() {
  std::string error;
  auto window = fw::Window::Create(fw::WindowDef{}, error);
  if (!window) {
    std::fprintf(stderr, "empty window: %s\n", error.c_str());
    return 2;
  }
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  window->Swap();
  glFinish();
  std::puts("presented");
  std::fflush(stdout);
  return 0;
}
