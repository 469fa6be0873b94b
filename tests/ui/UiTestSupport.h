// A small interface world for the widget tests: an engine with input and the interface system, a 1280×720
// window, and helpers that build widgets and play pointer gestures through the real frame.
#pragma once

#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fw::test {

class UiWorld : public ::testing::Test {
protected:
  UiWorld() {
    Input::Reset();
    Automation::Clear();
    ui = std::make_unique<UiSystem>();
    engine.AddSystem(&input);
    engine.AddSystem(ui.get());
  }
  ~UiWorld() override { engine.Shutdown(); }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 80.0f);
  }

  GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    GameObject& o = engine.CreateObject(name);
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A fixed-size widget whose top-left corner is `topLeft` reference units from its parent's top-left.
  GameObject& Widget(const std::string& name, GameObject& parent, glm::vec2 topLeft, glm::vec2 size) {
    GameObject& o = engine.CreateObject(name, &parent);
    UiRect& r = o.AddComponent<UiRect>();
    r.Place({0.0f, 0.0f}, size, topLeft);
    r.pivot = {0.0f, 0.0f};
    return o;
  }
  GameObject& MakeButton(const std::string& name, GameObject& parent, glm::vec2 topLeft,
                         glm::vec2 size = {100.0f, 50.0f}) {
    GameObject& o = Widget(name, parent, topLeft, size);
    o.AddComponent<Image>().sprite = "button_rounded";
    o.AddComponent<Button>();
    return o;
  }

  void Tap(glm::vec2 at, int64_t pointer = kMousePointerId) {
    ui->QueuePointer({PointerPhase::Down, pointer, at});
    ui->QueuePointer({PointerPhase::Up, pointer, at});
    Frame();
  }
  void Down(glm::vec2 at, int64_t pointer = kMousePointerId) {
    ui->QueuePointer({PointerPhase::Down, pointer, at});
    Frame();
  }
  void Move(glm::vec2 at, int64_t pointer = kMousePointerId) {
    ui->QueuePointer({PointerPhase::Move, pointer, at});
    Frame();
  }
  void Up(glm::vec2 at, int64_t pointer = kMousePointerId) {
    ui->QueuePointer({PointerPhase::Up, pointer, at});
    Frame();
  }

  InputSystem input;
  std::unique_ptr<UiSystem> ui;
  Engine engine; // declared last: goes first, before the systems it calls
};

// Counts clicks of a button.
inline int& CountClicks(GameObject& o, int& counter) {
  o.GetComponent<Button>()->AddListener([&counter] { ++counter; });
  return counter;
}

} // namespace fw::test
