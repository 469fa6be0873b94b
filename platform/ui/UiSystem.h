// The interface system: lays out the canvases, routes pointer input to widgets, builds the draw list and
// serves the automation's `click`, `toggle` and the `ui` fields of `dump`.
//
// Frame hooks: OnInput (after InputSystem) lays out the canvases and delivers the queued pointer events;
// OnDraw lays out again (widgets moved during the frame) and rebuilds drawList().
//
// Pointer routing: an event goes to the topmost widget under the pointer that catches the pointer (an Image
// with raycastTarget, a Text with raycastTarget, a Button, a Toggle, a Joystick), and only to it. That widget,
// or the nearest object above it in the tree with a Button, Toggle or Joystick, handles the press; a picture
// with none above it swallows the press, so a panel over a button blocks it. A press and release on the same
// button clicks it (the release is hit-tested too: sliding off cancels); the same flips a toggle; a press on
// a joystick drags it until that pointer is released. Each pointer (mouse, each finger) is tracked apart.
//
// Automation: `click PATH` clicks the first button in tree order (roots in creation order, children in order)
// that is active, enabled and interactable and whose object path ends with PATH's names (whole names:
// "Menu/Close" matches "Canvas/Menu/Close", not "Canvas/MyMenu/Close"); `toggle PATH` flips a toggle the
// same way. The dump gets `ui.buttons` (paths of those buttons), `ui.labels` ({path, text} of every active
// Text) and `ui.toggles` ({path, isOn}).
#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

class UiSystem final : public EngineSystem {
public:
  // Registers the automation's click and toggle handlers and the dump section.
  UiSystem();
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The drawable size in pixels (1280×720 until told); the window calls it on every resize.
  void SetScreenSize(glm::vec2 pixels);
  glm::vec2 screenSize() const { return screenSize_; }

  // Places world-space canvases; the render layer sets it to its camera's projection.
  WorldToScreen worldToScreen;

  // Queues a pointer event for the next OnInput.
  void QueuePointer(const PointerEvent& event);

  // Off in a run without a window: nothing draws the interface or points at it, so the frame's layouts and the
  // draw list are skipped; pointer events (scripted taps) still get a layout before they are delivered.
  void SetDrawn(bool drawn) { drawn_ = drawn; }

  void OnInput() override;
  void OnDraw() override;
  void OnSceneUnloading() override { pointers_.clear(); }

  // The interface as of the last OnDraw (or RefreshLayout).
  const UiDrawList& drawList() const { return drawList_; }
  // Lays out and rebuilds the draw list now (tests, a screenshot between frames).
  void RefreshLayout();
  // The topmost widget catching the pointer at `position` as of the last layout, or nullptr.
  GameObject* Raycast(glm::vec2 position) const;

  // The rectangle (drawable pixels, last layout) of the topmost active pointer-catching widget whose path, or
  // an ancestor's, ends with `path`, for drivers that press it as a player would; nullopt when none is laid out.
  std::optional<ScreenRect> ScreenRectOf(const std::string& path) const;

  // --- automation (on the current engine; usable without a UiSystem) ---------------------------------
  // Empty on success, else a message naming `path`.
  static std::string ClickPath(const std::string& path);
  static std::string TogglePath(const std::string& path);
  // Paths of the active, enabled, interactable buttons, in tree order.
  static std::vector<std::string> ButtonPaths();
  // Writes ui.buttons, ui.labels and ui.toggles into `dump`.
  static void FillDump(nlohmann::json& dump);

private:
  struct Press {
    ObjectRef target; // the object holding the handling Button, Toggle or Joystick; absent: swallowed
  };
  struct Hit {
    ObjectRef object;
    ScreenRect rect;
  };
  void Layout();
  void BuildDrawList();
  void Deliver(const PointerEvent& event);
  // The handling object for a press at `position`: null when nothing catches it or nothing handles it.
  GameObject* HandlerAt(glm::vec2 position) const;

  glm::vec2 screenSize_{1280.0f, 720.0f};
  std::vector<PointerEvent> queue_;
  std::vector<UiNode> nodes_; // of the last layout, used within the call that made it
  std::vector<Hit> hits_;     // pointer-catching widgets of the last layout, bottom to top
  std::unordered_map<int64_t, Press> pointers_;
  UiDrawList drawList_;
  bool drawn_ = true;
};

} // namespace fw
