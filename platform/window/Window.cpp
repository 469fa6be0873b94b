#include "platform/window/Window.h"

#include <algorithm>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <map>

namespace fw {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Open controllers by joystick instance id; closed on unplug or when the window goes.
  std::map<SDL_JoystickID, SDL_GameController*> gamepads;
  bool sdlStarted = false;

  // The order matters: the controllers, context and window must go while SDL is still running, and
  // the context goes before the window it was made for. Each handle is tested because Create() may
  // have stopped before making it.
  ~Impl() {
    for (auto& [id, pad] : gamepads) SDL_GameControllerClose(pad);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
  }
};

namespace {

std::string KeyName(SDL_Keycode code) {
  // SDL names letters in upper case ("A"), and names keys such as "Space", "Escape", "Left", "F11", "Delete".
  const char* name = SDL_GetKeyName(code);
  return name ? name : "";
}

// The GL attributes for one context flavour; returns the context or nullptr.
SDL_GLContext TryContext(SDL_Window* window, bool gles) {
  // SDL reads these attributes when the context is created, so they are set again for each
  // attempt; otherwise the ES attempt would still ask for a core profile.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

float AxisValue(Sint16 raw) { return raw < 0 ? raw / 32768.0f : raw / 32767.0f; }

#if defined(__SANITIZE_ADDRESS__)
// Mesa unloads its driver (swrast_dri.so, with libudev and the libdrm_* it loaded) when the window's context
// goes, before the leak check runs at exit. What the driver still held from its globals then reads as leaked
// from an unknown module (240 bytes a windowed run), which no suppression can name. Kept loaded until exit,
// the driver's globals still hold those blocks, and anything truly leaked inside it is named by its library
// (tools/lsan.supp), while all of the game's own code stays checked.
void KeepLoadedLibrariesForTheLeakCheck() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLoadedLibrariesForTheLeakCheck() {}
#endif

// The version of the most basic context the display offers ("2.1 Mesa 22.3.6"), or "" when it offers none:
// for the message when neither context the renderer can use is to be had.
std::string OfferedVersion(SDL_Window* window) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GLContext probe = SDL_GL_CreateContext(window);
  if (!probe) return "";
  std::string version;
  using GetStringFn = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(0x1F02 /* GL_VERSION */) : nullptr;
  if (text) version = reinterpret_cast<const char*>(text);
  SDL_GL_MakeCurrent(window, nullptr);
  SDL_GL_DeleteContext(probe);
  return version;
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowDef& def, std::string& error) {
  std::unique_ptr<Window> self(new Window());
  self->impl_ = std::make_unique<Impl>();
  Impl& impl = *self->impl_;

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C stays the application's business
  // Without a Wayland session, probing for one only prints noise before the real answer.
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen,dummy");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  impl.sdlStarted = true;
  // With no display SDL falls back to its invisible drivers; a player would see nothing, so that counts as no
  // display unless someone asked for such a driver on purpose.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
    const char* display = SDL_getenv("DISPLAY");
    error = display && *display ? std::string("no display available (cannot open display ") + display + ")"
                                : std::string("no display available (DISPLAY is not set)");
    return nullptr;
  }
  // Controllers are optional: a machine without joystick support still gets its window.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = def.width > 0 ? def.width : 1280;
  const int height = def.height > 0 ? def.height : 720;
  impl.window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 flags);
  if (!impl.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  impl.context = TryContext(impl.window, false);
  if (!impl.context) {
    impl.context = TryContext(impl.window, true);
    self->gles_ = impl.context != nullptr;
  }
  if (!impl.context) {
    const std::string why = SDL_GetError();
    const std::string offered = OfferedVersion(impl.window);
    KeepLoadedLibrariesForTheLeakCheck(); // the attempts loaded the driver as well
    error = offered.empty() ? "no OpenGL 3.3 or OpenGL ES 3.0 context (" + why + ")"
                            : "OpenGL 3.3 or OpenGL ES 3.0 needed, the display offers only OpenGL " + offered + " (" +
                                  why + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl.window, impl.context);
  SDL_GL_SetSwapInterval(0);  // paced by FrameLimiter, not by the display
  KeepLoadedLibrariesForTheLeakCheck();
  return self;
}

Window::~Window() = default;

namespace {
// Drawable pixels back to the screen points SDL reports mouse positions in.
glm::ivec2 ToWindowPoints(SDL_Window* window, glm::vec2 pixels) {
  int winW = 1, winH = 1, pixW = 1, pixH = 1;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GL_GetDrawableSize(window, &pixW, &pixH);
  return {static_cast<int>(pixels.x * float(winW) / float(std::max(pixW, 1))),
          static_cast<int>(pixels.y * float(winH) / float(std::max(pixH, 1)))};
}
} // namespace

void Window::PushMouseButton(glm::vec2 drawablePixels, bool down) {
  const glm::ivec2 at = ToWindowPoints(impl_->window, drawablePixels);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(impl_->window);
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}

void Window::PushMouseMotion(glm::vec2 drawablePixels) {
  const glm::ivec2 at = ToWindowPoints(impl_->window, drawablePixels);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(impl_->window);
  e.motion.which = 0;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = at.x;
  e.motion.y = at.y;
  SDL_PushEvent(&e);
}

bool Window::PushKey(const std::string& keyName, bool down) {
  const SDL_Keycode code = SDL_GetKeyFromName(keyName.c_str());
  if (code == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(impl_->window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = 0;
  e.key.keysym.sym = code;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  e.key.keysym.mod = KMOD_NONE;
  SDL_PushEvent(&e);
  return true;
}

void Window::PollEvents(std::vector<WindowEvent>& out) {
  SDL_Window* window = impl_->window;
  int winW = 1, winH = 1, pixW = 1, pixH = 1;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GL_GetDrawableSize(window, &pixW, &pixH);
  // Mouse positions arrive in screen points; the renderer and the interface work in drawable pixels.
  const float sx = winW > 0 ? float(pixW) / float(winW) : 1.0f;
  const float sy = winH > 0 ? float(pixH) / float(winH) : 1.0f;

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent ev;
    switch (e.type) {
    case SDL_QUIT:
      ev.type = WindowEventType::Close;
      out.push_back(ev);
      break;
    case SDL_WINDOWEVENT:
      // The event's own numbers are in screen points, so the drawable size is asked for instead.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ev.type = WindowEventType::Resize;
        SDL_GL_GetDrawableSize(window, &ev.width, &ev.height);
        out.push_back(ev);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        ev.type = WindowEventType::Close;
        out.push_back(ev);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      ev.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
      ev.key = KeyName(e.key.keysym.sym);
      ev.repeat = e.key.repeat != 0;
      ev.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      const bool enter = e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER;
      if (e.type == SDL_KEYDOWN && !ev.repeat && (e.key.keysym.sym == SDLK_F11 || (enter && ev.alt)))
        ToggleFullscreen();
      out.push_back(ev);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events already
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
      ev.button = e.button.button;
      ev.x = e.button.x * sx;
      ev.y = e.button.y * sy;
      out.push_back(ev);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      ev.type = WindowEventType::MouseMove;
      ev.x = e.motion.x * sx;
      ev.y = e.motion.y * sy;
      ev.dx = e.motion.xrel * sx;
      ev.dy = e.motion.yrel * sy;
      out.push_back(ev);
      break;
    case SDL_MOUSEWHEEL:
      ev.type = WindowEventType::MouseWheel;
      ev.dx = e.wheel.preciseX;
      ev.dy = e.wheel.preciseY;
      // A flipped wheel reports reversed signs. Negating them keeps positive y meaning away from
      // the user.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        ev.dx = -ev.dx;
        ev.dy = -ev.dy;
      }
      out.push_back(ev);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ev.type = e.type == SDL_FINGERDOWN   ? WindowEventType::FingerDown
                : e.type == SDL_FINGERUP   ? WindowEventType::FingerUp
                                           : WindowEventType::FingerMove;
      // Finger values stay as fractions of the window and are not multiplied by sx and sy;
      // WindowInput scales them itself.
      ev.fingerId = e.tfinger.fingerId;
      ev.x = e.tfinger.x;
      ev.y = e.tfinger.y;
      ev.dx = e.tfinger.dx;
      ev.dy = e.tfinger.dy;
      out.push_back(ev);
      break;
    case SDL_CONTROLLERDEVICEADDED: {
      // For this event `which` is a device index; from here on the joystick instance id names the pad.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) break;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // SDL counts how often a controller is opened, so this close drops only the extra reference
      // and the stored handle stays valid.
      if (impl_->gamepads.count(id)) {
        SDL_GameControllerClose(pad);  // already open (reported twice at start-up)
        break;
      }
      impl_->gamepads[id] = pad;
      ev.type = WindowEventType::GamepadAdded;
      ev.gamepadId = id;
      const char* name = SDL_GameControllerName(pad);
      ev.key = name ? name : "";
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Here `which` is the instance id, unlike in the added event, so it matches the map's key.
      // An id that was never stored produces no event.
      auto it = impl_->gamepads.find(e.cdevice.which);
      if (it == impl_->gamepads.end()) break;
      SDL_GameControllerClose(it->second);
      impl_->gamepads.erase(it);
      ev.type = WindowEventType::GamepadRemoved;
      ev.gamepadId = e.cdevice.which;
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      ev.type = WindowEventType::GamepadAxis;
      ev.gamepadId = e.caxis.which;
      const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
      // The name may be null for an unknown axis, and a std::string must not be built from null.
      ev.control = name ? name : "";
      // Triggers rest at 0 and never go negative, so they give 0..1 through the same conversion.
      ev.value = AxisValue(e.caxis.value);
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? WindowEventType::GamepadButtonDown
                                                   : WindowEventType::GamepadButtonUp;
      ev.gamepadId = e.cbutton.which;
      const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
      ev.control = name ? name : "";
      out.push_back(ev);
      break;
    }
    default:
      break;
    }
  }
}

// With the swap interval at 0 this does not wait for the display's refresh.
void Window::Swap() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::WindowSize() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

void Window::SetFullscreen(bool on) {
  // Desktop fullscreen keeps the desktop's resolution instead of switching the video mode; 0
  // returns to a normal window.
  SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so testing for non-zero accepts either
  // kind.
  return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

void Window::SetScreenSaverEnabled(bool enabled) {
  if (enabled)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

// The GL context must be current on the calling thread, as the strings are read from it.
std::string Window::ContextDescription() const {
  // glGetString without a GL loader: SDL hands out the entry point of the current context.
  using GetStringFn = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  // Without the entry point only the API's name can be given.
  if (!getString) return gles_ ? "OpenGL ES" : "OpenGL";
  // GL's own enum values, written out because no GL header is included here.
  const unsigned int kVersion = 0x1F02, kRenderer = 0x1F01;
  const unsigned char* version = getString(kVersion);
  const unsigned char* renderer = getString(kRenderer);
  // Desktop GL names only the number ("4.5 (Core Profile) Mesa ..."); ES strings start "OpenGL ES".
  return std::string(gles_ ? "" : "OpenGL ") + (version ? reinterpret_cast<const char*>(version) : "?") + " on " +
         (renderer ? reinterpret_cast<const char*>(renderer) : "?");
}

} // namespace fw
