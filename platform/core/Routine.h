// Routines: C++20 coroutines run by the game loop, the engine's answer to "wait, then go on".
//
//   fw::Routine Fading::LoadScene(std::string scene) {
//     BeginFade(1);
//     co_await fw::WaitForSeconds(0.8f);      // game seconds: stalls at time scale 0
//     fw::Scenes::Load(scene);
//   }
//   ...
//   StartRoutine(LoadScene("Fenwold_Home"));  // runs at once up to the first wait
//
// A routine belongs to the component that started it. It stops for good (is never resumed) when that
// component's object is removed or hidden, or when the component stops it. Waits resume in the frame phase
// after the per-frame hooks (see Engine::RunFrame).
//
// A coroutine that is a member function captures `this`; that is safe because the engine destroys the
// routine before the component goes away.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace fw {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until };

class Routine {
public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0; // game or real clock value, by `wait`
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits `seconds` of game time (follows the time scale; 0 stalls it).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

// Waits until `condition` is true, tested once per frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Until;
    h.promise().condition = condition;
  }
  void await_resume() const noexcept {}
};

} // namespace fw
