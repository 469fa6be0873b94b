/*
 * Both lookups scan in list order and return the first match, as a pointer into the vector that
 * changing the vector may invalidate.
 */
#include "platform/anim/AnimStateMachineDef.h"

namespace fw {

const AnimStateDef* AnimStateMachineDef::FindState(std::string_view name) const {
  for (const AnimStateDef& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimParameterDef* AnimStateMachineDef::FindParameter(std::string_view name) const {
  for (const AnimParameterDef& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

} // namespace fw
