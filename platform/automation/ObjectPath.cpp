#include "platform/automation/ObjectPath.h"

#include "platform/core/Engine.h"

namespace fw {

std::vector<std::string_view> SplitObjectPath(std::string_view path) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Empty parts are skipped: "/a//b/" gives a and b. The views point into the caller's text,
    // which must outlive them.
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool ObjectPathEndsWith(const GameObject& o, const std::vector<std::string_view>& names) {
  const GameObject* at = &o;
  for (size_t i = names.size(); i-- > 0; at = at->parent())
    if (!at || at->name != names[i]) return false;
  return true;
}

GameObject* FindActiveObjectByPath(const Engine& engine, std::string_view path) {
  const std::vector<std::string_view> names = SplitObjectPath(path);
  if (names.empty()) return nullptr;
  for (GameObject* o : engine.SceneObjects())
    // An object removed earlier in this frame is on its way out: a second tap means the next one.
    if (o->activeInHierarchy() && !o->IsDestroyScheduled() && ObjectPathEndsWith(*o, names)) return o;
  return nullptr;
}

} // namespace fw
