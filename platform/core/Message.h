// Named operations: the table of operations a component class offers by name.
//
// Named messages ("send X to object O" calls X on every component of O that declares it), delayed calls by
// name (Invoke) and routines started by name all look operations up here. An operation takes no argument or
// one of the argument kinds of MessageArg.
//
// A component class declares its table in a static member function:
//
//   static void DeclareMessages(fw::MessageTableBuilder<Fading>& t) {
//     t.Add("BeginFade", &Fading::BeginFade);       // void BeginFade(double direction)
//     t.Add("LoadScene", &Fading::LoadScene);       // fw::Routine LoadScene(std::string scene): a routine
//   }
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace fw {

class Component;

// No argument, a text, a number, a vector or an object.
using MessageArg = std::variant<std::monostate, std::string, double, glm::vec3, ObjectRef>;

namespace detail {
template <class A>
A ArgAs(const MessageArg& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, std::string>) {
    if (auto* v = std::get_if<std::string>(&arg)) return *v;
    return {};
  } else if constexpr (std::is_arithmetic_v<D>) {
    if (auto* v = std::get_if<double>(&arg)) return static_cast<D>(*v);
    return D{};
  } else if constexpr (std::is_same_v<D, glm::vec3>) {
    if (auto* v = std::get_if<glm::vec3>(&arg)) return *v;
    return glm::vec3(0.0f);
  } else {
    static_assert(std::is_same_v<D, ObjectRef>, "message arguments are text, number, vector or object");
    if (auto* v = std::get_if<ObjectRef>(&arg)) return *v;
    return {};
  }
}
} // namespace detail

struct MessageEntry {
  // Set for a plain operation.
  std::function<void(Component&, const MessageArg&)> call;
  // Set for an operation that is a routine (returns fw::Routine).
  std::function<Routine(Component&, const MessageArg&)> routine;
};

class MessageTable {
public:
  explicit MessageTable(const MessageTable* base = nullptr) : base_(base) {}
  // The entry named `name` of this class or of a base class, or nullptr.
  const MessageEntry* Find(std::string_view name) const {
    auto it = entries_.find(name);
    if (it != entries_.end()) return &it->second;
    return base_ ? base_->Find(name) : nullptr;
  }
  void Set(std::string name, MessageEntry entry) { entries_[std::move(name)] = std::move(entry); }

private:
  std::map<std::string, MessageEntry, std::less<>> entries_;
  const MessageTable* base_;
};

template <class T>
class MessageTableBuilder {
public:
  explicit MessageTableBuilder(MessageTable& table) : table_(table) {}

  template <class R, class... A>
  void Add(std::string name, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "a named operation takes at most one argument");
    MessageEntry entry;
    auto invoke = [method](Component& c, const MessageArg& arg) -> R {
      T& self = static_cast<T&>(c);
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        return (self.*method)();
      } else {
        return (self.*method)(detail::ArgAs<A...>(arg));
      }
    };
    if constexpr (std::is_same_v<R, Routine>) {
      entry.routine = invoke;
    } else {
      entry.call = [invoke](Component& c, const MessageArg& arg) { invoke(c, arg); };
    }
    table_.Set(std::move(name), std::move(entry));
  }

private:
  MessageTable& table_;
};

} // namespace fw
