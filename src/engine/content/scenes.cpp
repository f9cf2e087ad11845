/*
 * Replaces or extends the running scene with the object trees of a scene file. A load reads the
 * file, destroys the old roots, builds the new ones, wakes them together and raises the event.
 * Adding only reads, builds and wakes.
 */
#include "engine/content/scenes.h"

#include "base/per_run.h"
#include "engine/content/template_builder.h"
#include "engine/content/template_expander.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "platform/paths.h"

namespace olvane::Scenes {
namespace {

struct State {
  std::string activeName;
  Event<> loaded;
};
PerRun<State> state;

std::filesystem::path FileOf(const std::string& name) { return Paths::Content() / "scenes" / (name + ".xml"); }

TemplateNode::Pointer Read(const std::string& name) {
  if (!Exists(name)) ThrowBadValue(name, "a scene");
  return ExpandTemplate(TemplateNode::Load(FileOf(name)));
}

void Build(const TemplateNode& scene) {
  std::vector<SceneObject*> roots;
  for (const TemplateNode::Pointer& node : scene.children) {
    roots.push_back(TemplateBuilder::Build(node, nullptr, true).get());
  }
  // Done once all roots are built, so that an object that wakes finds the whole scene there.
  Lifecycle::RefreshActivity(roots);
}

}  // namespace

bool Exists(const std::string& name) {
  std::error_code unreadable;
  return name.find('/') == std::string::npos && std::filesystem::is_regular_file(FileOf(name), unreadable);
}

Routine Load(std::string name) {
  co_await NextFrame();
  LoadNow(name);
  co_await NextFrame();
}

void LoadNow(const std::string& name) {
  // Read before anything is destroyed: an unknown name throws here, and the present scene stays.
  const TemplateNode::Pointer scene = Read(name);
  std::vector<SceneObject*> leaving;
  for (const auto& root : Lifecycle::Roots()) {
    if (!root->IsKeptAcrossScenes()) leaving.push_back(root.get());
  }
  Lifecycle::DestroyNow(leaving);

  // Set before building, so that objects already see the new name when they wake.
  state->activeName = name;
  Build(*scene);
  state->loaded();
}

void Add(const std::string& name) { Build(*Read(name)); }

const std::string& ActiveName() { return state->activeName; }
Event<>& Loaded() { return state->loaded; }

}  // namespace olvane::Scenes
