/*
 * Gives components their class numbers and forwards their scheduling, routine and message calls to
 * the owner object and its engine. Pending calls and running routines live in the engine, keyed by
 * the component's handle, so little is stored here. Apart from SetEnabled, the forwarding methods
 * dereference the owner unchecked and need a registered component.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace fw {

namespace detail {
Handle HandleOf(const Component& component) { return component.handle(); }

uint32_t ComponentClassIndex(const std::type_info& type) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, uint32_t> numbers;
  std::lock_guard<std::mutex> hold(lock);
  // The size is read before the insertion, so the first class gets 1, and 0 stays free to mean
  // "not yet numbered".
  return numbers.try_emplace(std::type_index(type), uint32_t(numbers.size() + 1)).first->second;
}
} // namespace detail

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }

const MessageTable& Component::StaticMessages() {
  static const MessageTable empty;
  return empty;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the early return and the engine call: ActivateComponent tests this flag, and a
  // component not yet awoken picks it up later.
  enabled_ = enabled;
  if (!owner_ || removed_ || !owner_->activeInHierarchy() || !awoken_) return;
  Engine& engine = owner_->engine();
  if (enabled) {
    engine.ActivateComponent(*this);
  } else {
    engine.DeactivateComponent(*this);
  }
}

void Component::Invoke(std::string_view name, float delay) {
  owner_->engine().ScheduleInvoke(*this, name, delay, 0.0f, false);
}

// Due times advance by the interval, not from the current frame: with delay and interval 0.1, a
// frame reaching 0.35 runs three calls.
void Component::InvokeRepeating(std::string_view name, float delay, float interval) {
  owner_->engine().ScheduleInvoke(*this, name, delay, interval, true);
}

void Component::CancelInvoke(std::string_view name) { owner_->engine().CancelInvoke(*this, name, false); }
void Component::CancelInvoke() { owner_->engine().CancelInvoke(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return owner_->engine().IsInvoking(*this, name, false); }
bool Component::IsInvoking() const { return owner_->engine().IsInvoking(*this, {}, true); }

void Component::StartRoutine(Routine routine) { owner_->engine().StartRoutine(*this, std::move(routine)); }

void Component::StartRoutine(std::string_view name, const MessageArg& arg) {
  const MessageEntry* entry = Messages().Find(name);
  // An operation declared as a plain call, without a routine, is refused too.
  if (!entry || !entry->routine) {
    LogErrorOnce("core", "no routine named \"" + std::string(name) + "\" on object \"" + owner_->name + "\"");
    return;
  }
  StartRoutine(entry->routine(*this, arg));
}

void Component::StopAllRoutines() { owner_->engine().StopRoutines(*this); }

void Component::SendMessage(std::string_view name, const MessageArg& arg) const { owner_->SendMessage(name, arg); }

} // namespace fw
