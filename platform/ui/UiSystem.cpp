/*
 * Turns queued pointer events into button, toggle and joystick input, and builds the list of quads
 * and text runs to draw. Layout feeds both halves: it fills nodes_, which BuildDrawList consumes,
 * and hits_, which the pointer queries search from the top down. Input delivery remembers each
 * pointer's pressed target from down to up, so a click needs both ends on the same widget. The
 * static functions at the end serve automation and walk the current engine's tree instead, so they
 * need neither a layout nor a pointer.
 */
#include "platform/ui/UiSystem.h"

#include "platform/automation/ObjectPath.h"

#include "platform/automation/Automation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <string_view>

namespace fw {

namespace {

// Looks at the component's own enabled flag; whether the object is active is a separate question
// that callers settle with activeInHierarchy.
template <class T>
T* Enabled(const GameObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// A button, toggle or joystick catches the pointer even without a picture, and a button or toggle
// does so even when not interactable, which lets it block what lies below.
bool CatchesPointer(const GameObject& o) {
  if (const Image* i = Enabled<Image>(o); i && i->raycastTarget) return true;
  if (const Text* t = Enabled<Text>(o); t && t->raycastTarget) return true;
  return Enabled<Button>(o) || Enabled<Toggle>(o) || Enabled<Joystick>(o);
}

// Narrower than CatchesPointer: a plain picture can stop a pointer without being able to react to
// it.
bool Handles(const GameObject& o) { return Enabled<Button>(o) || Enabled<Toggle>(o) || Enabled<Joystick>(o); }

// Visits every active scene object in tree order: roots in creation order, then children in order.
template <class F>
bool VisitActive(GameObject& o, F& visit) {
  // An inactive object ends the descent here, so its whole subtree is skipped. A true result means
  // the visitor asked to stop, and it is passed up through every level.
  if (!o.activeInHierarchy()) return false;
  if (visit(o)) return true;
  for (GameObject* c : o.children())
    if (VisitActive(*c, visit)) return true;
  return false;
}
template <class F>
void ForEachActive(F visit) {
  if (!Engine::HasCurrent()) return;
  for (GameObject* root : Engine::Current().roots())
    if (VisitActive(*root, visit)) return;
}

// Unlike Handles, this also demands interactable: a greyed-out button still receives the press but
// is neither recorded as a click nor found by path.
Button* ClickableButton(const GameObject& o) {
  Button* b = Enabled<Button>(o);
  return b && b->interactable ? b : nullptr;
}
Toggle* FlippableToggle(const GameObject& o) {
  Toggle* t = Enabled<Toggle>(o);
  return t && t->interactable ? t : nullptr;
}

} // namespace

UiSystem::UiSystem() {
  // The handlers work on the current engine, not on this system, so they never dangle. The dump section can
  // only be added: add it only when no earlier UiSystem has (an empty click handler means none has since
  // the registry was last cleared).
  Automation::SetClickHandler(&UiSystem::ClickPath);
  Automation::SetToggleHandler(&UiSystem::TogglePath);
  Automation::SetDumpSection("ui", &UiSystem::FillDump);
}

UiSystem::~UiSystem() = default;

// Each side is raised to at least one pixel, so a 0 by 0 window is laid out as 1 by 1.
void UiSystem::SetScreenSize(glm::vec2 pixels) { screenSize_ = glm::max(pixels, glm::vec2(1.0f)); }

void UiSystem::QueuePointer(const PointerEvent& event) { queue_.push_back(event); }

void UiSystem::OnInput() {
  // Events must be tested against where widgets are now, so the layout comes before delivery. The
  // whole batch shares it: a widget that a listener shows midway cannot be hit until the next
  // Layout.
  if (drawn_ || !queue_.empty()) Layout();
  // Deliver from a moved-out queue: a listener may queue a pointer event (a scripted tap) for the next frame.
  std::vector<PointerEvent> events = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before listeners
  // can queue new events.
  queue_.clear();
  for (const PointerEvent& e : events) Deliver(e);
}

void UiSystem::OnDraw() {
  if (drawn_) RefreshLayout();
}

void UiSystem::RefreshLayout() {
  Layout();
  BuildDrawList();
}

void UiSystem::Layout() {
  nodes_.clear();
  hits_.clear();
  // With no engine both lists stay empty, so Raycast finds nothing.
  if (!Engine::HasCurrent()) return;
  nodes_ = UiLayout::Build(Engine::Current(), screenSize_, worldToScreen);
  // Hits keep an ObjectRef and the hitRect, not the drawn rect, because they are read later, when
  // listeners may have removed objects, and because the press shrink must not move the edge under
  // the pointer.
  for (const UiNode& n : nodes_)
    if (CatchesPointer(*n.object)) hits_.push_back({ObjectRef(n.object), n.hitRect});
}

GameObject* UiSystem::Raycast(glm::vec2 position) const {
  // Nodes come in draw order with the topmost last, so the reverse walk meets the frontmost widget
  // first.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    GameObject* o = it->object.get();
    // Hidden or removed since the layout: it no longer catches anything.
    if (o && o->activeInHierarchy() && CatchesPointer(*o) && it->rect.Contains(position)) return o;
  }
  return nullptr;
}

std::optional<ScreenRect> UiSystem::ScreenRectOf(const std::string& path) const {
  const std::vector<std::string_view> names = SplitObjectPath(path);
  if (names.empty()) return std::nullopt;
  // The widget itself, or the topmost picture inside it that catches the pointer for it.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    const GameObject* o = it->object.get();
    if (!o || !o->activeInHierarchy()) continue;
    // Climbs from each hit to its ancestors, so a path naming a parent also matches through a
    // child that catches the pointer. The result is then the child's rectangle, not the parent's.
    for (const GameObject* at = o; at; at = at->parent())
      if (ObjectPathEndsWith(*at, names)) return it->rect;
  }
  return std::nullopt;
}

// Climbs from the topmost hit to the nearest widget that reacts, so a press on a button's icon
// goes to the button. A picture with no such ancestor yields null and blocks whatever lies beneath
// it.
GameObject* UiSystem::HandlerAt(glm::vec2 position) const {
  for (GameObject* o = Raycast(position); o; o = o->parent())
    if (Handles(*o)) return o;
  return nullptr;
}

void UiSystem::Deliver(const PointerEvent& e) {
  // Ends this pointer's press. The entry is erased before any listener runs, and components are
  // fetched whether enabled or not, so one disabled during the press still has its pressed flag
  // cleared.
  auto release = [&](bool click) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end()) return;
    GameObject* target = it->second.target.get();
    pointers_.erase(it);
    if (!target) return;
    const bool over = click && HandlerAt(e.position) == target;
    if (Joystick* j = target->GetComponent<Joystick>()) j->PointerUp(e.pointerId);
    if (Button* b = target->GetComponent<Button>()) {
      b->pressed_ = false;
      // Recorded before Click, while the path is still the one that was pressed; listeners may
      // move or hide the object.
      if (over && Automation::Recording() && ClickableButton(*target)) Automation::NoteInput("click " + target->Path());
      if (over) b->Click();
    }
    if (Toggle* t = target->GetComponent<Toggle>()) {
      t->pressed_ = false;
      if (over && Automation::Recording() && FlippableToggle(*target)) Automation::NoteInput("toggle " + target->Path());
      if (over) t->Flip();
    }
  };

  switch (e.phase) {
    case PointerPhase::Down: {
      release(false); // a release we never heard of
      GameObject* target = HandlerAt(e.position);
      // Stored even when nothing was hit, so a press that starts on empty space and slides onto a
      // button does not click it.
      pointers_[e.pointerId] = Press{ObjectRef(target)};
      if (!target) return;
      if (Button* b = Enabled<Button>(*target)) b->pressed_ = true;
      if (Toggle* t = Enabled<Toggle>(*target)) t->pressed_ = true;
      if (Joystick* j = Enabled<Joystick>(*target)) {
        ScreenRect area;
        // The pointer may have landed on a child of the stick, so the stick's own rectangle is
        // looked up by object.
        for (const Hit& h : hits_)
          if (h.object.get() == target) area = h.rect;
        j->PointerDown(e.pointerId, e.position, area);
      }
      return;
    }
    case PointerPhase::Move: {
      auto it = pointers_.find(e.pointerId);
      if (it == pointers_.end()) return; // hovering: nothing listens
      GameObject* target = it->second.target.get();
      if (!target) return;
      // The stick gets each move even outside its rectangle, so a drag can go on past the rim.
      if (Joystick* j = target->GetComponent<Joystick>()) j->PointerMove(e.pointerId, e.position);
      // The pressed look follows the pointer sliding off and back on, as the click would.
      const bool over = HandlerAt(e.position) == target;
      if (Button* b = target->GetComponent<Button>()) b->pressed_ = over;
      if (Toggle* t = target->GetComponent<Toggle>()) t->pressed_ = over;
      return;
    }
    case PointerPhase::Up: release(true); return;
    case PointerPhase::Cancel: release(false); return;
  }
}

// Must run straight after Layout, since nodes_ holds raw object pointers that are good only until
// the tree changes. For one object the image is added before the text, so the text draws on top.
void UiSystem::BuildDrawList() {
  drawList_.Clear();
  drawList_.screenSize = screenSize_;
  for (const UiNode& n : nodes_) {
    const GameObject& o = *n.object;
    if (const Image* img = Enabled<Image>(o)) {
      UiQuad q;
      q.rect = n.rect;
      q.sprite = img->sprite;
      q.uv = img->uvRect;
      q.tint = img->color * n.tint;
      q.source = ObjectRef(o);
      // A NaN amount fails every "> 0" test below and draws nothing.
      const float amount = std::clamp(img->fillAmount, 0.0f, 1.0f);
      bool visible = q.tint.a > 0.0f;
      switch (img->fillMethod) {
        case ImageFill::None: break;
        case ImageFill::Horizontal: {
          visible = visible && amount > 0.0f;
          // Rectangle and uv are cut by the same fraction, so the picture is cropped, not
          // squeezed. With x from 100 to 300, u from 0 to 1 and amount 0.25, w is 50: origin 1
          // leaves x 250 to 300 with u 0.75 to 1, otherwise x 100 to 150 with u 0 to 0.25.
          const float w = q.rect.size().x * amount, du = (q.uv.z - q.uv.x) * amount;
          if (img->fillOrigin == 1) {
            q.rect.min.x = q.rect.max.x - w;
            q.uv.x = q.uv.z - du;
          } else {
            q.rect.max.x = q.rect.min.x + w;
            q.uv.z = q.uv.x + du;
          }
          break;
        }
        case ImageFill::Vertical: {
          visible = visible && amount > 0.0f;
          const float h = q.rect.size().y * amount, dv = (q.uv.w - q.uv.y) * amount;
          if (img->fillOrigin == 1) { // from the top
            q.rect.max.y = q.rect.min.y + h;
            q.uv.w = q.uv.y + dv;
          } else { // from the bottom (y grows downwards)
            q.rect.min.y = q.rect.max.y - h;
            q.uv.y = q.uv.w - dv;
          }
          break;
        }
        case ImageFill::Radial360:
          visible = visible && amount > 0.0f;
          // A full pie is sent as an ordinary quad.
          q.radial = amount < 1.0f;
          q.radialAmount = amount;
          q.radialOrigin = std::clamp(img->fillOrigin, 0, 3);
          q.radialClockwise = img->fillClockwise;
          break;
      }
      if (visible) drawList_.items.emplace_back(std::move(q));
    }
    if (const Text* t = Enabled<Text>(o); t && !t->text.empty()) {
      UiTextRun run;
      run.text = t->text;
      // Font size follows the vertical scale alone: 24 units at a scale of 1.5 become 36 pixels.
      run.size = t->fontSize * n.unitScale.y;
      run.colour = t->color * n.tint;
      run.alignment = t->alignment;
      run.rect = n.rect;
      run.wrap = t->wrap;
      run.effect = t->effect;
      // The effect takes just the alpha of the inherited tint: it fades with its panel but keeps
      // its colour when a pressed button darkens the label.
      run.effectColour = t->effectColor * glm::vec4(1.0f, 1.0f, 1.0f, n.tint.a);
      run.effectSize = t->effect == TextEffect::None ? 0.0f : t->effectSize * n.unitScale.y;
      run.source = ObjectRef(o);
      if (run.colour.a > 0.0f && run.size > 0.0f) drawList_.items.emplace_back(std::move(run));
    }
  }
  // The list holds references, not the node pointers, so nothing dangles once objects are removed.
  nodes_.clear();
}

// Clicks the first match in tree order without a hit test, so a button covered by another widget
// is clicked too. Returns an error text, or an empty string after the click.
std::string UiSystem::ClickPath(const std::string& path) {
  const std::vector<std::string_view> names = SplitObjectPath(path);
  if (names.empty()) return "click needs the path of a button";
  Button* found = nullptr;
  ForEachActive([&](GameObject& o) {
    Button* b = ClickableButton(o);
    if (b && ObjectPathEndsWith(o, names)) found = b;
    return found != nullptr;
  });
  if (!found) return "no active, interactable button ends with " + path;
  // Called after the walk has ended, so listeners can change the tree without disturbing the
  // iteration over children.
  found->Click();
  return {};
}

std::string UiSystem::TogglePath(const std::string& path) {
  const std::vector<std::string_view> names = SplitObjectPath(path);
  if (names.empty()) return "toggle needs the path of a toggle";
  Toggle* found = nullptr;
  ForEachActive([&](GameObject& o) {
    Toggle* t = FlippableToggle(o);
    if (t && ObjectPathEndsWith(o, names)) found = t;
    return found != nullptr;
  });
  if (!found) return "no active, interactable toggle ends with " + path;
  found->Flip();
  return {};
}

std::vector<std::string> UiSystem::ButtonPaths() {
  std::vector<std::string> paths;
  if (!Engine::HasCurrent()) return paths;
  const Engine& engine = Engine::Current();
  // Straight to the buttons, not through every object of the scene (a battle's world has far more objects than
  // its interface), then put in the order a walk of the tree meets them.
  std::vector<std::pair<std::vector<size_t>, const GameObject*>> found;
  for (const Button* b : engine.FindObjectsOfType<Button>()) {
    const GameObject& o = b->gameObject();
    // Comparing with b also drops a second button on the same object, which would list its path
    // twice.
    if (!o.activeInHierarchy() || ClickableButton(o) != b) continue;
    std::vector<size_t> order; // sibling indices from the root down
    const GameObject* at = &o;
    for (; at->parent(); at = at->parent()) {
      const auto& siblings = at->parent()->children();
      // Collected from the leaf upwards and reversed below: child 1 of child 2 of root 0 gives 1,
      // 2, 0 and then 0, 2, 1.
      order.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    const auto& roots = engine.roots();
    const auto root = std::find(roots.begin(), roots.end(), at);
    if (root == roots.end()) continue; // not in the scene (a template's)
    order.push_back(static_cast<size_t>(root - roots.begin()));
    std::reverse(order.begin(), order.end());
    found.emplace_back(std::move(order), &o);
  }
  // Vectors compare element by element and a prefix sorts first, so a parent at 0, 2 precedes its
  // child at 0, 2, 1, just as in a tree walk.
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [order, o] : found) paths.push_back(o->Path());
  return paths;
}

void UiSystem::FillDump(nlohmann::json& dump) {
  nlohmann::json buttons = nlohmann::json::array();
  nlohmann::json labels = nlohmann::json::array();
  nlohmann::json toggles = nlohmann::json::array();
  // Buttons are listed only while interactable, but toggles and labels whenever enabled, even a
  // label with empty text. Returning false keeps the walk going to the end.
  ForEachActive([&](GameObject& o) {
    if (ClickableButton(o)) buttons.push_back(o.Path());
    if (const Text* t = Enabled<Text>(o)) labels.push_back({{"path", o.Path()}, {"text", t->text}});
    if (const Toggle* t = Enabled<Toggle>(o)) toggles.push_back({{"path", o.Path()}, {"isOn", t->isOn()}});
    return false;
  });
  // Written even when there is no engine, so readers of the dump find all three arrays, possibly
  // empty.
  nlohmann::json& ui = dump["ui"];
  ui["buttons"] = std::move(buttons);
  ui["labels"] = std::move(labels);
  ui["toggles"] = std::move(toggles);
}

} // namespace fw
