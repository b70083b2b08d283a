// Name lookup for drive commands (see drive_names.h): Scene::Resolve finds the object; this file
// says in words why a name leads nowhere.
#include "platform/headless/drive_names.h"

#include "platform/headless/drive_command.h"

namespace headless {

namespace {

constexpr size_t LISTED = 8;  // paths named in one message; the rest are counted

// Joins the paths for a message: ten objects give eight paths and then " and 2 more".
std::string Paths(const std::vector<engine::Object*>& objects) {
  std::string out;
  for (size_t i = 0; i < objects.size() && i < LISTED; ++i)
    out += (i ? ", " : "") + objects[i]->Path();
  if (objects.size() > LISTED) out += " and " + std::to_string(objects.size() - LISTED) + " more";
  return out;
}

// Where the failed step starts in `name`.
size_t StepStart(std::string_view name, size_t step) {
  size_t at = 0;
  // Each round moves just past the next slash: in "a/b/c", step 2 goes from 0 to 2 to 4, the "c".
  // The name must hold at least `step` slashes.
  for (size_t i = 0; i < step; ++i) at = name.find('/', at) + 1;
  return at;
}

// Chooses among four messages: whether the search had gone below a first object, and whether it
// then found nothing or several equals.
std::string Why(std::string_view name, const engine::Lookup& found) {
  const size_t start = StepStart(name, found.failedStep);
  // For the last step no slash follows; the count is then huge and substr stops at the end of the
  // name.
  const std::string step = Quoted(name.substr(start, name.find('/', start) - start));
  const std::string ties = std::to_string(found.tied.size());
  if (!found.searchedBelow) {
    if (found.tied.empty()) return "unknown object " + Quoted(name);
    // The first tied object alone decides whether the message says "visible".
    const char* visible = found.tied.front()->ActiveInHierarchy() ? " visible" : "";
    return "ambiguous name " + step + ": " + ties + visible + " objects have it (" +
           Paths(found.tied) + "); name one by a path such as " +
           Quoted(DriveName(*found.tied.front()));
  }
  // Everything before the failed step, without the slash between them. This needs `start` to be at
  // least 1, so a search below must have failed at a later step than the first.
  const std::string before = Quoted(name.substr(0, start - 1));
  if (found.tied.empty())
    return "unknown object " + Quoted(name) + ": " + before + " has no descendant " + step;
  return "ambiguous name " + Quoted(name) + ": " + before + " has " + ties + " descendants " +
         step + " at the same depth (" + Paths(found.tied) + ")";
}

}  // namespace

engine::Object& ResolveObject(const engine::Scene* scene, std::string_view name) {
  if (!scene) throw DriveError("no scene is loaded");
  if (name.empty()) throw DriveError("empty object name");
  engine::Lookup found = scene->Resolve(name);
  if (!found.object) throw DriveError(Why(name, found));
  return *found.object;
}

// Starts with the object's own name and puts one ancestor's name in front at a time until
// Scene::Find leads back to this very object: "line1", then "panelAlert/line1".
std::string DriveName(const engine::Object& object) {
  const engine::Scene& scene = object.GetScene();
  std::string below;
  for (const engine::Object* a = &object; a; a = a->Parent()) {
    std::string candidate = a->Name() + below;
    if (scene.Find(candidate) == &object) return candidate;
    below = "/" + candidate;
  }
  // Even the chain up to the root did not lead back here, so the answer falls back to the path.
  return object.Path();
}

}  // namespace headless
