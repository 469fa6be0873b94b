/*
 * Backs the weak references: resolves a handle to a live pointer through the current engine and,
 * while a remap table is set, translates handles as references are copied.
 */
#include "platform/core/Ref.h"

#include "platform/core/Engine.h"

namespace fw::detail {

namespace {
const RemapTable* activeRemap = nullptr;
} // namespace

const RemapTable* ActiveRemap() { return activeRemap; }
void SetActiveRemap(const RemapTable* table) { activeRemap = table; }

Handle RemapObject(Handle h) {
  if (activeRemap) {
    auto it = activeRemap->objects.find(h);
    // A handle the table lacks is kept, so a copied reference to something outside the template
    // still points at the same object.
    if (it != activeRemap->objects.end()) return it->second;
  }
  return h;
}

Handle RemapComponent(Handle h) {
  if (activeRemap) {
    auto it = activeRemap->components.find(h);
    if (it != activeRemap->components.end()) return it->second;
  }
  return h;
}

GameObject* ResolveObject(Handle h) {
  return h.IsNull() || !Engine::HasCurrent() ? nullptr : Engine::Current().ResolveObject(h);
}

Component* ResolveComponent(Handle h) {
  return h.IsNull() || !Engine::HasCurrent() ? nullptr : Engine::Current().ResolveComponent(h);
}

Handle HandleOf(const GameObject& object) { return object.handle(); }


} // namespace fw::detail
