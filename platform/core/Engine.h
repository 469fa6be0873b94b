// The engine: owns every object, runs the frame, loads scenes, keeps time, delayed calls and routines.
//
// There is one current engine (Engine::Current) for the static helpers (Time, references, scenes); tests make
// a fresh one per test. Platform modules (physics, animation, rendering, input, automation) take part in the
// frame as EngineSystems; the frame order is declared once, in RunFrame.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Message.h"
#include "platform/core/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// A platform module that takes part in the frame. Every hook is optional.
class EngineSystem {
public:
  virtual ~EngineSystem() = default;
  // Start of the frame: gather input (window events, the automation script).
  virtual void OnInput() {}
  // One physics step of `dt` game seconds, after the per-step hooks: advance the world, deliver events.
  virtual void OnPhysicsStep(float /*dt*/) {}
  // After delayed calls and routines: state machines and clip events.
  virtual void OnAnimate(float /*dt*/) {}
  // After the late hooks: draw the world, the interface, the overlays.
  virtual void OnDraw() {}
  // Before the objects of the scene being left are removed, and after a new scene was built and awoken.
  virtual void OnSceneUnloading() {}
  // The frame is over (removals and scene changes done): the place to act between two frames.
  virtual void OnFrameEnd() {}
  virtual void OnSceneLoaded(const std::string& /*name*/) {}
};

// Builds a scene's object tree (content/ registers one per scene name).
using SceneBuilder = std::function<void(Engine&)>;

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // --- objects --------------------------------------------------------------------------------------
  // A new active object, a root of the scene unless `parent` is given.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A new object tree kept outside any scene (a template): never active. One made while a scene is being
  // built belongs to that scene (its objects refer to it) and is removed when the scene is left, so that a
  // scene entered again and again does not pile up copies; one made at any other time survives scene loads.
  GameObject& CreateTemplate(std::string name);
  // A deep copy of `original` placed in the scene. References inside the copied tree that pointed into
  // `original` point into the copy; references to anything outside are kept.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  // Removes the object and its children at the end of this frame, or after `delay` game seconds.
  void Destroy(GameObject& object, float delay = 0.0f);

  // The first active scene object named `name`, or found by a path "a/b/c" from a root; nullptr if none.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Active components that are T (of its class or one derived from it), in creation order. Looked up class
  // by class: only the components of the matching classes are visited.
  template <class T>
  T* FindObjectOfType() const {
    T* first = nullptr;
    ForEachOfType<T>([&](T* t) {
      if (!first || t->serial_ < first->serial_) first = t;
      return false;  // the first of each class is that class's earliest
    });
    return first;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    FindObjectsOfType(&out);
    return out;
  }
  // The same into `out` (cleared first), for callers that ask every frame and keep the vector.
  template <class T>
  void FindObjectsOfType(std::vector<T*>* out) const {
    out->clear();
    int classes = 0;
    ForEachOfType<T>([&](T* t) {
      out->push_back(t);
      return true;
    }, &classes);
    if (classes > 1)
      std::stable_sort(out->begin(), out->end(), [](const T* a, const T* b) { return a->serial_ < b->serial_; });
  }
  // Scene roots in creation order.
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every live scene object (not templates) in creation order, inactive ones included.
  std::vector<GameObject*> SceneObjects() const;

  // While a scope lives, new objects and components are not awoken; when the outermost scope ends, every
  // object created in it awakes (in creation order), then enables. Scene loads and template copies use it so
  // that a tree is complete before its first hook runs.
  class BuildScope {
  public:
    explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
    ~BuildScope() { engine_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Engine& engine_;
  };

  // --- scenes ---------------------------------------------------------------------------------------
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool SceneExists(std::string_view name);
  static std::vector<std::string> SceneNames();
  // Replaces the active scene at the end of this frame. Unknown names are reported and ignored.
  void LoadScene(std::string_view name);
  // Replaces the active scene at once (start-up, tests). Returns false for an unknown name.
  bool LoadSceneNow(std::string_view name);
  // Carries out at once a scene change requested while the current scene was built (a start-up scene that
  // hands over without showing anything), so that no frame runs in between. Returns whether there was one.
  bool LoadRequestedSceneNow();
  const std::string& sceneName() const { return sceneName_; }

  // --- frame ----------------------------------------------------------------------------------------
  // Runs one frame that took `realSeconds` of real time.
  void RunFrame(float realSeconds);
  // Systems take part in the frame in the order they were added; not owned.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Removes every object with its hooks (before the systems they use go away).
  void Shutdown();

  const TimeState& time() const { return time_; }
  TimeState& timeMutable() { return time_; }

  // --- used by components and references -----------------------------------------------------------
  GameObject* ResolveObject(Handle h) const;
  Component* ResolveComponent(Handle h) const;
  void ScheduleInvoke(Component& owner, std::string_view name, float delay, float interval, bool repeating);
  void CancelInvoke(const Component& owner, std::string_view name, bool all);
  bool IsInvoking(const Component& owner, std::string_view name, bool any) const;
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  // Calls the named operation on one component (plain operations are called, routines started).
  static bool CallOperation(Component& target, std::string_view name, const MessageArg& arg);

private:
  friend class GameObject;
  friend class Component;

  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
  };
  struct PendingInvoke {
    Handle owner;
    std::string name;
    double due = 0.0;
    float interval = 0.0f;
    bool repeating = false;
    uint64_t sequence = 0;
  };
  struct RunningRoutine {
    Handle owner;
    Routine::Handle coroutine;
    bool dead = false;
  };
  struct DelayedDestroy {
    ObjectRef object;
    double due = 0.0;
  };

  GameObject& NewObject(std::string name, GameObject* parent, bool inTemplate);
  Handle ReserveComponentHandle();
  void RegisterComponent(GameObject& owner, Component& component, Handle reserved);
  void ActivateComponents(GameObject& object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void EndBuild();
  void RunStarts();
  void RunInvokes();
  void RunRoutines();
  void DestroyNow(GameObject& object);
  void RemoveComponentNow(Component& component);
  void ProcessRemovals();
  void DoLoadScene(const std::string& name);
  void ResumeRoutine(size_t index);

  std::vector<ObjectSlot> objects_;
  std::vector<uint32_t> freeObjects_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponents_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> templates_;
  // Calls `visit` with each active T, class by class, each class's in creation order, until it returns
  // false (for that class); `classes` counts the classes that had one.
  template <class T, class Visit>
  void ForEachOfType(Visit visit, int* classes = nullptr) const {
    // Whether class k is a T never changes: the cast table remembers it once one component was asked, and the
    // classes found not to be a T leave the candidates for good.
    const std::vector<int8_t>& isA = detail::CastTable<T>();
    detail::CandidateClasses& candidates = detail::CandidatesOf<T>();
    for (; candidates.seen < byClass_.size(); ++candidates.seen)
      candidates.classes.push_back(static_cast<uint32_t>(candidates.seen));
    bool resolvedAway = false;
    for (const uint32_t k : candidates.classes) {
      if (k >= byClass_.size()) break; // numbered by another engine, not used in this one yet
      if (k < isA.size() && isA[k] == 0) {
        resolvedAway = true;
        continue;
      }
      const std::vector<Component*>& bucket = byClass_[k];
      if (k >= isA.size() || isA[k] < 0) {
        Component* sample = nullptr;
        for (Component* c : bucket)
          if (c) {
            sample = c;
            break;
          }
        if (!sample) continue;
        if (!sample->template As<T>()) {
          resolvedAway = true;
          continue;
        }
      }
      bool had = false;
      for (Component* c : bucket) {
        if (!c || c->removed_ || !c->owner_->activeInHierarchy()) continue;
        had = true;
        if (!visit(c->template As<T>())) break;
      }
      if (had && classes) ++*classes;
    }
    if (resolvedAway)
      std::erase_if(candidates.classes, [&](uint32_t k) { return k < isA.size() && isA[k] == 0; });
  }

  std::vector<Component*> components_; // creation order; null where removed, compacted at frame end
  std::vector<std::vector<Component*>> byClass_;  // the same, by class number; compacted with it
  bool listsHaveGaps_ = false; // a removal left nulls in the lists above
  uint64_t nextSerial_ = 1;
  // The components whose class has each per-frame hook, in the same order and kept the same way.
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::vector<Handle> pendingStarts_;
  std::vector<Handle> pendingAwake_; // objects created inside a build scope
  std::vector<ObjectRef> pendingDestroys_;
  std::vector<Handle> pendingComponentRemovals_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<PendingInvoke> invokes_;
  std::vector<RunningRoutine> routines_;
  Routine::Handle runningRoutine_{};
  std::vector<EngineSystem*> systems_;
  std::string sceneName_;
  std::string pendingScene_;
  TimeState time_;
  uint64_t creationCounter_ = 0;
  uint64_t invokeCounter_ = 0;
  int buildDepth_ = 0;
  bool buildingScene_ = false; // a scene builder is running: templates made now belong to the scene
  bool shuttingDown_ = false;
};

// Scene helpers for game code.
namespace Scenes {
inline void Load(std::string_view name) { Engine::Current().LoadScene(name); }
inline const std::string& ActiveName() { return Engine::Current().sceneName(); }
} // namespace Scenes

} // namespace fw
