// Name lookup for drive commands (see drive_names.h). Mirrors Scene::Find, but says why a name
// leads nowhere.
#include "platform/headless/drive_names.h"

#include <vector>

#include "platform/headless/drive_command.h"

namespace headless {

static std::vector<engine::Object*> Named(const engine::Scene& scene, std::string_view name) {
  std::vector<engine::Object*> found;
  scene.ForEachObject([&](engine::Object& o) {
    if (o.Name() == name) found.push_back(&o);
  });
  return found;
}

engine::Object& ResolveObject(const engine::Scene* scene, std::string_view name) {
  if (!scene) throw DriveError("no scene is loaded");
  if (name.empty()) throw DriveError("empty object name");
  size_t slash = name.find('/');
  std::string_view first = name.substr(0, slash);
  std::vector<engine::Object*> roots = Named(*scene, first);
  if (roots.empty()) throw DriveError("unknown object " + Quoted(name));
  if (roots.size() > 1)
    throw DriveError("ambiguous name " + Quoted(first) + ": " + std::to_string(roots.size()) +
                     " objects have it; name one by a path from a uniquely named parent, e.g. " +
                     Quoted(DriveName(*roots.front())));
  engine::Object* object = roots.front();
  while (slash != std::string_view::npos) {
    size_t next = name.find('/', slash + 1);
    std::string_view child = name.substr(slash + 1, next - slash - 1);
    engine::Object* found = object->FindChild(child);
    if (!found)
      throw DriveError("unknown object " + Quoted(name) + ": " + Quoted(name.substr(0, slash)) +
                       " has no child " + Quoted(child));
    object = found;
    slash = next;
  }
  return *object;
}

std::string DriveName(const engine::Object& object) {
  const engine::Scene& scene = object.GetScene();
  std::string below;
  for (const engine::Object* a = &object; a; a = a->Parent()) {
    std::string candidate = a->Name() + below;
    if (scene.Find(candidate) == &object) return candidate;
    below = "/" + candidate;
  }
  return object.Path();
}

}  // namespace headless
