/*
 * Owns the object tree and drives it through frames: it creates, copies, finds and removes
 * objects, loads scenes, and runs component hooks, delayed calls and routines. Objects and
 * components live in numbered slots, and a handle pairs a slot index with a generation that rises
 * on removal, so an old handle resolves to nothing. Work that would disturb a running pass is
 * queued (pending awakes, starts, destroys, a requested scene) and carried out at a fixed point of
 * RunFrame. While something is being built, Awake waits until the outermost build ends. Shutdown
 * removes everything with hooks; the destructor then frees what is left without them.
 */
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <map>

namespace fw {

namespace {
// The first engine constructed while this is null takes the place; a later one does not replace
// it.
Engine* current = nullptr;

// A function-local static exists from its first use, so scenes can be registered even during
// static initialisation, whatever the order of the source files. std::less<> lets a string_view be
// looked up without building a string.
std::map<std::string, SceneBuilder, std::less<>>& SceneRegistry() {
  static std::map<std::string, SceneBuilder, std::less<>> registry;
  return registry;
}
} // namespace

Engine::Engine() {
  if (!current) current = this;
}

Engine::~Engine() {
  // Without hooks: the systems the components would call may already be gone (see Shutdown).
  shuttingDown_ = true;
  // Destroying a suspended coroutine runs the destructors of its locals, so this happens while the
  // objects they may refer to still exist.
  for (RunningRoutine& r : routines_)
    if (r.coroutine) r.coroutine.destroy();
  routines_.clear();
  // Cleared before the objects go, so that a component handle resolved from some destructor gives
  // nullptr instead of a component that is half destroyed.
  for (ComponentSlot& slot : componentSlots_) slot.component = nullptr;
  objects_.clear();
  if (current == this) current = nullptr;
}

// Precondition: an engine exists. The pointer is not checked here; ask HasCurrent() first where
// that is in doubt.
Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

// --- objects ------------------------------------------------------------------------------------------

GameObject& Engine::NewObject(std::string name, GameObject* parent, bool inTemplate) {
  // Freed slots are reused, last freed first. The slot keeps its raised generation: after the
  // object {5, 2} is destroyed, the next one there is {5, 3}, and the old handle no longer
  // matches.
  uint32_t index;
  if (!freeObjects_.empty()) {
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  ObjectSlot& slot = objects_[index];
  slot.object.reset(new GameObject(*this));
  GameObject& object = *slot.object;
  object.handle_ = Handle{index, slot.generation};
  object.name = std::move(name);
  object.creationOrder_ = ++creationCounter_;
  // Being a template is inherited: whatever is created below a template belongs to it, even when
  // the caller did not ask for a template.
  object.inTemplate_ = inTemplate || (parent && parent->inTemplate_);
  object.inScene_ = !object.inTemplate_;
  object.parent_ = parent;
  object.transform_.Touch(); // a fresh stamp, newer than any pose derived before this object existed
  if (parent) {
    parent->children_.push_back(&object);
  } else if (object.inTemplate_) {
    // Marks a template made while the scene builder runs, so that DoLoadScene removes it with that
    // scene. A root template made at another time stays across loads.
    object.sceneTemplate_ = buildingScene_;
    templates_.push_back(&object);
  } else {
    roots_.push_back(&object);
  }
  // Done last, when the parent link and the lists are in place. A root counts as having an active
  // parent.
  object.RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return object;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  return NewObject(std::move(name), parent, false);
}

GameObject& Engine::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

// Takes a slot without putting a component in it; RegisterComponent fills it later. Instantiate
// relies on this to know the handles of all copies before the first one is made.
Handle Engine::ReserveComponentHandle() {
  uint32_t index;
  if (!freeComponents_.empty()) {
    index = freeComponents_.back();
    freeComponents_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.emplace_back();
  }
  return Handle{index, componentSlots_[index].generation};
}

// Enters a component into its slot, the list of all components, its class bucket and the lists of
// the per-frame hooks it overrides. A null `reserved` means a handle is taken now. The owner must
// already hold the component, since Awake may run before this returns.
void Engine::RegisterComponent(GameObject& owner, Component& component, Handle reserved) {
  component.owner_ = &owner;
  component.handle_ = reserved.IsNull() ? ReserveComponentHandle() : reserved;
  componentSlots_[component.handle_.index].component = &component;
  components_.push_back(&component);
  component.serial_ = nextSerial_++;
  // Class numbers serve directly as indices, so the table grows to fit: class 7 with a table of
  // size 5 makes it size 8, with empty buckets between.
  const uint32_t k = component.ClassIndex();
  if (k >= byClass_.size()) byClass_.resize(k + 1);
  byClass_[k].push_back(&component);
  const unsigned hooks = component.OverriddenHooks();
  if (hooks & Component::kUpdateHook) updaters_.push_back(&component);
  if (hooks & Component::kLateUpdateHook) lateUpdaters_.push_back(&component);
  if (hooks & Component::kFixedUpdateHook) fixedUpdaters_.push_back(&component);
  if (!owner.activeInHierarchy_) return;
  if (buildDepth_ > 0) {
    // One entry for each component, so an object with three components is queued three times;
    // EndBuild drops the duplicates.
    pendingAwake_.push_back(owner.handle_);
  } else {
    ActivateComponent(component);
  }
}

// Brings a component of an active object to life and may be called again each time it is shown:
// the flags keep Awake to one run and pair each OnEnable with an OnDisable. They are set before
// the hook is called, so a hook that leads back here does not run it twice.
void Engine::ActivateComponent(Component& c) {
  if (c.removed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.enabledCalled_ && !c.removed_ && c.owner_->activeInHierarchy_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
  // Queued even when the component is disabled, and possibly more than once; RunStarts sorts that
  // out when it takes the handle from the queue.
  if (!c.started_) pendingStarts_.push_back(c.handle_);
}

// The flag makes this harmless for a component whose OnEnable has not run. Disabling just the
// component leaves its routines running; they stop here when the object itself is hidden.
void Engine::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  // Routines end with their object's visibility, as the design's engine did.
  if (!c.owner_->activeInHierarchy_) StopRoutines(c);
}

void Engine::ActivateComponents(GameObject& object) {
  // Size and active state are read again on each turn, because a hook may add components to this
  // object or hide it.
  for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i)
    ActivateComponent(*object.components_[i]);
}

void Engine::EndBuild() {
  // Builds nest (a scene builder that instantiates templates, for example), and only the end of
  // the outermost one wakes anything.
  if (--buildDepth_ > 0) return;
  // Awake every object of the finished tree (in creation order) before anything else happens to it.
  while (!pendingAwake_.empty()) {
    // The queue is taken over whole, so hooks can add to it while this batch is handled; the loop
    // then picks up the additions.
    std::vector<Handle> batch;
    batch.swap(pendingAwake_);
    std::vector<GameObject*> objects;
    // Handles are resolved only now, so an object destroyed since it was queued simply drops out.
    for (Handle h : batch)
      if (GameObject* o = ResolveObject(h)) objects.push_back(o);
    std::sort(objects.begin(), objects.end(),
              [](const GameObject* a, const GameObject* b) { return a->creationOrder_ < b->creationOrder_; });
    // std::unique removes neighbours only; the sort above has put the entries of one object side
    // by side.
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    for (GameObject* o : objects)
      if (o->activeInHierarchy_)
        for (size_t i = 0; i < o->components_.size(); ++i) {
          // The reference stays valid if Awake adds a component: the vector may move its pointers,
          // but the components themselves stay where they are.
          Component& c = *o->components_[i];
          if (!c.removed_ && !c.awoken_) {
            c.awoken_ = true;
            c.Awake();
          }
        }
    // A second pass, so that OnEnable of the first object already finds the other objects of the
    // batch awoken. It also queues the Start calls.
    for (GameObject* o : objects) ActivateComponents(*o);
  }
}

// Copies a tree in two passes under one build scope, so no hook of the copy runs before the whole
// copy is in place. Inside another build, the hooks wait for that one to end too.
GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  BuildScope scope(*this);
  detail::RemapTable table;
  struct Pair {
    const GameObject* from;
    GameObject* to;
  };
  std::vector<Pair> pairs;
  std::vector<Handle> reserved;

  // Pass 1: the object tree, and a handle for every component, so that references between any two members
  // of the tree can be remapped whichever is copied first.
  auto copyTree = [&](auto& self, const GameObject& from, GameObject* toParent) -> GameObject& {
    GameObject& to = NewObject(from.name, toParent, false);
    to.tag = from.tag;
    to.layer = from.layer;
    to.transform_.SetLocalPosition(from.transform_.localPosition());
    to.transform_.SetLocalRotation(from.transform_.localRotation());
    to.transform_.SetLocalScale(from.transform_.localScale());
    // The flag is copied without running anything; RefreshActive on the root applies the flags of
    // the whole tree at the end.
    to.activeSelf_ = from.activeSelf_;
    table.objects[from.handle_] = to.handle_;
    for (const auto& c : from.components_)
      if (!c->removed_) {
        // Removed components are skipped here and in pass 2 alike, and both passes visit objects
        // and components in the same order. That keeps `next` in step with `reserved`; a condition
        // added to one pass must be added to the other.
        Handle h = ReserveComponentHandle();
        table.components[c->handle_] = h;
        reserved.push_back(h);
      }
    pairs.push_back({&from, &to});
    for (const GameObject* child : from.children_)
      if (!child->pendingDestroy_) self(self, *child, &to);
    return to;
  };
  GameObject& root = copyTree(copyTree, original, parent);

  // Pass 2: components, copied with the remap table in force.
  size_t next = 0;
  // Cloning takes no table argument, so the table is put in force around the loop. It is a local
  // of this function and has to be withdrawn before returning, or later copies would use a
  // dangling pointer.
  detail::SetActiveRemap(&table);
  for (const Pair& p : pairs)
    for (const auto& c : p.from->components_) {
      if (c->removed_) continue;
      std::unique_ptr<Component> copy = c->Clone();
      Component& ref = *copy;
      p.to->components_.push_back(std::move(copy));
      // With the build scope open this only queues the Awake, so no hook runs while the remap
      // table is in force.
      RegisterComponent(*p.to, ref, reserved[next++]);
    }
  detail::SetActiveRemap(nullptr);

  // The copied active flags take effect now, top-down.
  root.RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return root;
}

GameObject& Engine::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
  // The position applies before Awake runs, so the copy's first hook sees where it stands.
  BuildScope scope(*this);
  // The inner call opens and closes its own scope, but the outer one keeps the build depth above
  // zero, so Awake waits until position and rotation are set.
  GameObject& copy = Instantiate(original, parent);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  return copy;
}

// Does not remove at once: the object stays usable until ProcessRemovals at the end of the frame.
// A delay counts in game time, so at 12.0 s a delay of 1.5 falls due at 13.5 s, and later in real
// time if the game is slowed or paused.
void Engine::Destroy(GameObject& object, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({object.ref(), time_.time + delay});
    return;
  }
  if (object.pendingDestroy_) return;
  object.destroyScheduled_ = true;
  // The same object may be queued twice; the second reference finds nothing once the first has
  // been carried out.
  pendingDestroys_.push_back(object.ref());
}

// A path starts at a root: for "Hud/Panel/Score" each active root named "Hud" is asked for
// "Panel/Score" until one has it active. A plain name matches at any depth. Neither form finds
// inactive objects or templates; the result is nullptr when nothing matches.
GameObject* Engine::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* r : roots_)
      if (r->name == first && r->activeInHierarchy_)
        if (GameObject* o = r->Find(nameOrPath.substr(slash + 1)); o && o->activeInHierarchy_) return o;
    return nullptr;
  }
  GameObject* best = nullptr;
  for (const ObjectSlot& s : objects_) {
    GameObject* o = s.object.get();
    // Slots are reused, so their order says nothing about age; comparing creationOrder_ makes the
    // oldest match win.
    if (o && o->inScene_ && o->activeInHierarchy_ && o->name == nameOrPath &&
        (!best || o->creationOrder_ < best->creationOrder_))
      best = o;
  }
  return best;
}

// Lists each parent before its children, inactive objects included. Templates are absent because
// they are not among the roots.
std::vector<GameObject*> Engine::SceneObjects() const {
  std::vector<GameObject*> out;
  auto walk = [&](auto& self, GameObject* o) -> void {
    out.push_back(o);
    for (GameObject* c : o->children_) self(self, c);
  };
  for (GameObject* r : roots_) walk(walk, r);
  return out;
}

// Tagged objects in tree order (roots in creation order, each before its children), walking the tree in place
// (these run every frame). An inactive object's subtree is inactive too, so it is skipped whole.
template <class Visit>
static bool VisitActiveTagged(const std::vector<GameObject*>& objects, std::string_view tag, Visit& visit) {
  for (GameObject* o : objects) {
    if (!o->activeInHierarchy()) continue;
    // A false from `visit` is passed up through all levels of the recursion, which is how
    // FindWithTag stops at its first match.
    if (o->tag == tag && !visit(o)) return false;
    if (!VisitActiveTagged(o->children(), tag, visit)) return false;
  }
  return true;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  auto first = [&](GameObject* o) {
    found = o;
    return false;
  };
  VisitActiveTagged(roots_, tag, first);
  return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto all = [&](GameObject* o) {
    out.push_back(o);
    return true;
  };
  VisitActiveTagged(roots_, tag, all);
  return out;
}

GameObject* Engine::ResolveObject(Handle h) const {
  if (h.index >= objects_.size()) return nullptr;
  const ObjectSlot& slot = objects_[h.index];
  return slot.generation == h.generation ? slot.object.get() : nullptr;
}

Component* Engine::ResolveComponent(Handle h) const {
  if (h.index >= componentSlots_.size()) return nullptr;
  const ComponentSlot& slot = componentSlots_[h.index];
  return slot.generation == h.generation ? slot.component : nullptr;
}

// --- removal ------------------------------------------------------------------------------------------

void Engine::RemoveComponentNow(Component& c) {
  if (c.removed_) return;
  if (!shuttingDown_) {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
  }
  c.removed_ = true;
  StopRoutines(c);
  // The name is ignored here, since `all` is true.
  CancelInvoke(c, {}, true);
  ComponentSlot& slot = componentSlots_[c.handle_.index];
  slot.component = nullptr;
  ++slot.generation;
  freeComponents_.push_back(c.handle_.index);
  // Each list holds a component at most once, and the ones removed most often (effects, pop-ups) are the
  // youngest: the search runs from the end.
  for (std::vector<Component*>* list : {&components_, &updaters_, &lateUpdaters_, &fixedUpdaters_, &byClass_[c.ClassIndex()]}) {
    const auto it = std::find(list->rbegin(), list->rend(), &c);
    // The entry is blanked, not erased, so a loop going through the list by index neither skips
    // nor repeats a neighbour. ProcessRemovals closes the gaps.
    if (it != list->rend()) *it = nullptr;
  }
  listsHaveGaps_ = true;
}

// Removes the subtree from the bottom up, at once. `object` is deleted on return, so callers must
// not touch it afterwards.
void Engine::DestroyNow(GameObject& object) {
  // Hide first, so the subtree's OnDisable hooks run while every object of it still exists.
  object.pendingDestroy_ = true;
  object.RefreshActive(false);
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  // The children are gone by now: each took itself out of children_ in its own call, which is what
  // ended the loop above.
  for (auto& c : object.components_) RemoveComponentNow(*c);

  auto& list = object.parent_ ? object.parent_->children_ : (object.inTemplate_ ? templates_ : roots_);
  list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  ObjectSlot& slot = objects_[object.handle_.index];
  ++slot.generation;
  freeObjects_.push_back(object.handle_.index);
  slot.object.reset();
}

void Engine::ProcessRemovals() {
  // The hooks run here may ask for further removals. Both queues are swapped out before use, and
  // the loop goes on until no more arrive.
  while (!pendingComponentRemovals_.empty() || !pendingDestroys_.empty()) {
    std::vector<Handle> comps;
    comps.swap(pendingComponentRemovals_);
    for (Handle h : comps)
      if (Component* c = ResolveComponent(h)) {
        // The owner is fetched first, because erasing the component from its list below deletes
        // the component.
        GameObject& owner = *c->owner_;
        RemoveComponentNow(*c);
        auto& list = owner.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
      }
    std::vector<ObjectRef> objs;
    objs.swap(pendingDestroys_);
    for (const ObjectRef& r : objs)
      if (GameObject* o = r.get()) DestroyNow(*o);
  }
  if (!listsHaveGaps_) return;
  listsHaveGaps_ = false;
  // std::remove keeps the order of the rest, so hooks go on running in the order the components
  // were registered.
  for (std::vector<Component*>* list : {&components_, &updaters_, &lateUpdaters_, &fixedUpdaters_})
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
  for (std::vector<Component*>& list : byClass_) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Call while the systems still exist, since OnDisable and OnDestroy run here. Each loop tests the
// list afresh, so a root that a hook creates during its own loop is removed as well.
void Engine::Shutdown() {
  for (EngineSystem* s : systems_) s->OnSceneUnloading();
  while (!roots_.empty()) DestroyNow(*roots_.back());
  while (!templates_.empty()) DestroyNow(*templates_.back());
  for (std::vector<Component*>* list : {&components_, &updaters_, &lateUpdaters_, &fixedUpdaters_}) list->clear();
  byClass_.clear();
}

// --- scenes -------------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  SceneRegistry()[name] = std::move(builder);
}

bool Engine::SceneExists(std::string_view name) { return SceneRegistry().count(name) > 0; }

std::vector<std::string> Engine::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : SceneRegistry()) names.push_back(name);
  return names;
}

// Only notes the request; RunFrame carries it out after removals, so a component can ask for the
// change from its own hook without being destroyed under it. Of several requests in one frame the
// last one wins, and an unknown name leaves an earlier request standing.
void Engine::LoadScene(std::string_view name) {
  if (!SceneExists(name)) {
    LogError("core", "no scene named \"" + std::string(name) + "\"");
    return;
  }
  pendingScene_ = std::string(name);
}

// Loads on the spot, so the objects of the old scene are gone on return. Must not be called from a
// hook of a component that leaves with that scene.
bool Engine::LoadSceneNow(std::string_view name) {
  if (!SceneExists(name)) return false;
  DoLoadScene(std::string(name));
  return true;
}

bool Engine::LoadRequestedSceneNow() {
  if (pendingScene_.empty()) return false;
  std::string next;
  // Emptied before loading: a LoadScene call made by a hook of the new scene is then kept as the
  // next request.
  next.swap(pendingScene_);
  DoLoadScene(next);
  return true;
}

// Replaces the scene: systems are told, the old roots and scene templates go, the builder runs,
// and systems are told again. The name must be registered, as the callers have checked.
void Engine::DoLoadScene(const std::string& name) {
  for (EngineSystem* s : systems_) s->OnSceneUnloading();
  // Collected first, because DestroyNow erases from the very lists being read. Only roots are
  // tested, so children share the fate of their root.
  std::vector<GameObject*> leaving;
  for (GameObject* r : roots_)
    if (!r->survivesLoad_) leaving.push_back(r);
  for (GameObject* t : templates_)
    if (t->sceneTemplate_ && !t->survivesLoad_) leaving.push_back(t);
  for (GameObject* r : leaving) DestroyNow(*r);
  ProcessRemovals();
  // Timed removals of the old scene's objects are void now; survivors keep theirs.
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  sceneName_ = name;
  const SceneBuilder builder = SceneRegistry().find(name)->second;
  {
    // Closing this scope wakes the scene, so OnSceneLoaded below meets awoken objects. Their Start
    // hooks run later, from RunStarts.
    BuildScope scope(*this);
    buildingScene_ = true;
    builder(*this);
    buildingScene_ = false;
  }
  for (EngineSystem* s : systems_) s->OnSceneLoaded(name);
}

// --- delayed calls ------------------------------------------------------------------------------------

bool Engine::CallOperation(Component& target, std::string_view name, const MessageArg& arg) {
  const MessageEntry* entry = target.Messages().Find(name);
  if (!entry) return false;
  if (entry->call) {
    entry->call(target, arg);
  } else if (entry->routine) {
    target.StartRoutine(entry->routine(target, arg));
  }
  return true;
}

// Times are game times, and a negative delay counts as zero. At 10 s, a delay of 2 and an interval
// of 0.5 give calls at 12, 12.5, 13 and so on.
void Engine::ScheduleInvoke(Component& owner, std::string_view name, float delay, float interval, bool repeating) {
  if (!owner.Messages().Find(name)) {
    LogErrorOnce("core", "no operation named \"" + std::string(name) + "\" to call on \"" + owner.name() + "\"");
    return;
  }
  // A repeating call needs a positive interval, or it would never let the frame end.
  if (repeating && interval < 1e-4f) interval = 1e-4f;
  invokes_.push_back({owner.handle_, std::string(name), time_.time + std::max(0.0f, delay), interval, repeating,
                      ++invokeCounter_});
}

void Engine::CancelInvoke(const Component& owner, std::string_view name, bool all) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.owner == owner.handle_ && (all || p.name == name); });
}

bool Engine::IsInvoking(const Component& owner, std::string_view name, bool any) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.owner == owner.handle_ && (any || p.name == name); });
}

void Engine::RunInvokes() {
  // Due calls run in order of their due time (then of scheduling); a call may schedule or cancel others.
  for (;;) {
    size_t best = invokes_.size();
    for (size_t i = 0; i < invokes_.size(); ++i) {
      const PendingInvoke& p = invokes_[i];
      if (p.due <= time_.time &&
          (best == invokes_.size() || p.due < invokes_[best].due ||
           (p.due == invokes_[best].due && p.sequence < invokes_[best].sequence)))
        best = i;
    }
    if (best == invokes_.size()) break;
    // A copy, because the call may add to or remove from the list. The entry is rescheduled or
    // erased before the call, so an operation that cancels itself really stops repeating.
    PendingInvoke call = invokes_[best];
    if (call.repeating) {
      // Counted from the due time, not from now, so no calls are lost in a long frame: due at 1.0
      // with interval 0.1, a frame reaching 1.25 runs the calls for 1.0, 1.1 and 1.2 and leaves
      // 1.3.
      invokes_[best].due += call.interval;
      invokes_[best].sequence = ++invokeCounter_;
    } else {
      invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(best));
    }
    Component* target = ResolveComponent(call.owner);
    if (!target || target->removed_) {
      std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.owner == call.owner; });
      continue;
    }
    CallOperation(*target, call.name, {});
  }

  // After an erase the next entry slides into place i, so i stays. Due objects go through Destroy
  // and are removed at the end of this same frame.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].due <= time_.time) {
      if (GameObject* o = delayedDestroys_[i].object.get()) Destroy(*o);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// --- routines -----------------------------------------------------------------------------------------

void Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return;
  if (!owner.gameObject().activeInHierarchy()) {
    LogErrorOnce("core", "a routine cannot start on the hidden object \"" + owner.name() + "\"");
    return;
  }
  // From here the engine's list owns the coroutine and has to destroy it. It runs at once up to
  // its first wait.
  routines_.push_back({owner.handle_, routine.Release(), false});
  ResumeRoutine(routines_.size() - 1);
}

// Takes an index because the resumed code may start routines and grow the list. Entries are erased
// only at the end of RunRoutines, so the index holds until then.
void Engine::ResumeRoutine(size_t index) {
  Routine::Handle h = routines_[index].coroutine;
  h.promise().wait = WaitKind::None;
  Routine::Handle outer = runningRoutine_;
  // A routine can start another from inside its own run, so the outer one is remembered and put
  // back afterwards.
  runningRoutine_ = h;
  h.resume();
  runningRoutine_ = outer;
  h.promise().condition = h.promise().wait == WaitKind::Until ? h.promise().condition : nullptr;
  RunningRoutine& entry = routines_[index]; // the vector may have grown during resume
  // `dead` without being done means the routine was stopped while it ran; now that it has
  // suspended it can be destroyed.
  if (h.done() || entry.dead) {
    h.destroy();
    entry.coroutine = {};
    entry.dead = true;
  } else {
    // A wait for the next frame stores the current frame number, and RunRoutines wants a greater
    // one: suspended in frame 120, it goes on in 121 at the earliest. The other waits keep their
    // own value.
    h.promise().resumeAt = h.promise().wait == WaitKind::NextFrame ? static_cast<double>(time_.frameCount)
                                                                   : h.promise().resumeAt;
  }
}

// Marks entries and leaves them in the list, so indices in use further up the call stack stay
// right; RunRoutines erases them.
void Engine::StopRoutines(const Component& owner) {
  for (RunningRoutine& r : routines_)
    if (r.owner == owner.handle_ && !r.dead) {
      r.dead = true;
      // A routine that stops its own owner is still running; it is destroyed when it suspends.
      if (r.coroutine && r.coroutine != runningRoutine_) {
        r.coroutine.destroy();
        r.coroutine = {};
      }
    }
}

void Engine::RunRoutines() {
  // Routines started during this pass have already run to their first wait and are not looked at
  // again until the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.dead || !r.coroutine) continue;
    Component* owner = ResolveComponent(r.owner);
    // Hiding the owner ends a routine for good; showing it again does not resume it.
    if (!owner || owner->removed_ || !owner->owner_->activeInHierarchy_) {
      r.dead = true;
      r.coroutine.destroy();
      r.coroutine = {};
      continue;
    }
    const auto& promise = r.coroutine.promise();
    bool ready = false;
    switch (promise.wait) {
      case WaitKind::None: ready = true; break;
      case WaitKind::GameSeconds: ready = time_.time >= promise.resumeAt; break;
      // Real time goes on at time scale 0, while game seconds stand still. It is the sum of the
      // clamped frame times, so a long stall counts for at most kMaximumDeltaTime.
      case WaitKind::RealSeconds: ready = time_.unscaledTime >= promise.resumeAt; break;
      case WaitKind::NextFrame: ready = static_cast<double>(time_.frameCount) > promise.resumeAt; break;
      case WaitKind::Until: ready = !promise.condition || promise.condition(); break;
    }
    if (ready) ResumeRoutine(i);
  }
  // An entry leaves only when its coroutine has been destroyed too.
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.dead && !r.coroutine; });
}

// --- frame --------------------------------------------------------------------------------------------

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// Runs the queued Start hooks of active, enabled components, each once. What is still queued after
// the last round waits for the next call.
void Engine::RunStarts() {
  // Start hooks may create components that want to start in the same pass; a few rounds settle it.
  for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
    std::vector<Handle> batch;
    batch.swap(pendingStarts_);
    bool ranAny = false;
    for (Handle h : batch) {
      Component* c = ResolveComponent(h);
      // A hidden or disabled component leaves the queue: showing or enabling it queues it again.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a second queue entry for this component is passed over.
      c->started_ = true;
      c->Start();
      ranAny = true;
    }
    if (!ranAny) break;
  }
}

template <class Hook>
static void ForEachRunning(const std::vector<Component*>& components, Hook hook) {
  // Components added during the pass wait for the next frame; removed ones are skipped.
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i];
    // Tested when its turn comes, so a component that an earlier hook of the same pass hid or
    // disabled is skipped already.
    if (c && c->isActiveAndEnabled() && c->IsRemoved() == false) hook(*c);
  }
}

// Runs one frame. Code that depends on order, such as cameras, scripts and recorders working
// between frames, relies on the steps below staying in this sequence.
void Engine::RunFrame(float realSeconds) {
  // The frame order, declared once:
  // 1. Clocks advance: game time by the scaled frame time, real time by the frame time.
  const float dt = std::clamp(realSeconds, 0.0f, Time::kMaximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  // With a frame time of 0.02 and a time scale of 0.5, game time gains 0.01 s and real time 0.02
  // s.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  // 2. Input first, so everything below sees this frame's keys, pointer and script commands.
  for (EngineSystem* s : systems_) s->OnInput();
  RunStarts();

  // 3. Physics steps catch up with game time in fixed 0.02 s steps; each: per-step hooks, world step, events.
  while (time_.fixedTime + Time::kFixedDeltaTime <= time_.time + 1e-9) {
    // Time left over carries on to later frames: from zero, a frame of 0.05 s makes steps at 0.02
    // and 0.04, and 0.01 s remains. The tiny tolerance in the condition keeps rounding from
    // putting off a step that is due.
    time_.fixedTime += Time::kFixedDeltaTime;
    time_.inFixedStep = true;
    ForEachRunning(fixedUpdaters_, [](Component& c) {
      // A component created during this pass may be awake but not started; its FixedUpdate waits
      // until Start has run.
      if (c.started_) c.FixedUpdate();
    });
    for (EngineSystem* s : systems_) s->OnPhysicsStep(Time::kFixedDeltaTime);
    time_.inFixedStep = false;
    // Starts what this step created, so it takes part from the next step on, even within the same
    // frame.
    RunStarts();
  }

  // 4. Per-frame hooks.
  RunStarts();
  ForEachRunning(updaters_, [](Component& c) {
    if (c.started_) c.Update();
  });

  // 5. Delayed calls by name, timed removals, then routines whose wait is over.
  RunInvokes();
  RunRoutines();

  // 6. Animation: state machines advance and clip events call their operations.
  for (EngineSystem* s : systems_) s->OnAnimate(time_.deltaTime);

  // 7. Late hooks (cameras follow what moved).
  ForEachRunning(lateUpdaters_, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });

  // 8. Draw: world, interface, overlays.
  for (EngineSystem* s : systems_) s->OnDraw();

  // 9. Removals, then a requested scene change.
  ProcessRemovals();
  if (!pendingScene_.empty()) {
    // The request is cleared before loading, as in LoadRequestedSceneNow. The systems' OnFrameEnd
    // then sees the new scene, awoken but not yet started.
    std::string next;
    next.swap(pendingScene_);
    DoLoadScene(next);
  }

  // 10. Between frames: the automation script acts here, so what it sees is a finished frame.
  for (EngineSystem* s : systems_) s->OnFrameEnd();
}

// Goes through all components, because the hook lists cover just the per-frame hooks. Hidden and
// disabled ones are skipped, while those not yet started are told too.
void Engine::SendApplicationPause(bool paused) {
  ForEachRunning(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
  ForEachRunning(components_, [](Component& c) { c.OnApplicationQuit(); });
}

} // namespace fw
