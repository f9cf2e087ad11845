/*
 * Hands out shared handles to templates and builds object trees from them. A path is normalized
 * and looked up in a cache, whose entry is made at the first request; reading and expanding the
 * file wait until the nodes are needed. Handles to one source share its expanded nodes and its
 * prototype. A preparation fills those same nodes and reads the clips beforehand, so a later build
 * finds the expansion done.
 */
#include "engine/content/template.h"

#include <algorithm>
#include <map>

#include "base/per_run.h"
#include "engine/animation/clip.h"
#include "engine/content/template_builder.h"
#include "engine/content/template_expander.h"
#include "engine/scene/lifecycle.h"
#include "platform/paths.h"

namespace olvane {
namespace {

constexpr std::string_view PREFIX = "Prefab/";
// About a millisecond's reading.
constexpr std::size_t CLIPS_PER_STEP = 48;

PerRun<std::map<std::string, Template>> cache;

}  // namespace

struct Template::Source {
  const TemplateNode::Pointer& Expanded() {
    // `written` is set only for a template made from text; without it the file is read. If
    // expanding throws, `expanded` stays null and the next use tries again.
    if (!expanded) expanded = ExpandTemplate(written ? written : TemplateFile(path));
    return expanded;
  }

  std::string path;
  TemplateNode::Pointer written;
  TemplateNode::Pointer expanded;
  std::shared_ptr<SceneObject> prototype;
};

std::string Template::NormalizePath(std::string_view path) {
  return std::string(path.starts_with(PREFIX) ? "" : PREFIX).append(path);
}

Template Template::Find(std::string_view path) {
  const std::string normal = NormalizePath(path);
  const auto [entry, isNew] = cache->try_emplace(normal);
  // A missing file leaves a null entry, so the disk is not asked again for that path; `Provide`
  // can still replace it.
  if (isNew && TemplateFileExists(normal)) entry->second = Template(std::make_shared<Source>(normal));
  return entry->second;
}

Template Template::Load(std::string_view path) {
  const Template found = Find(path);
  if (!found) ThrowBadValue(path, "a template");
  return found;
}

Template Template::FromText(std::string_view xml, std::string_view path) {
  return Template(std::make_shared<Source>(NormalizePath(path), TemplateNode::Parse(xml, std::string(path))));
}

// Handles given out earlier keep their old source.
void Template::Provide(const Template& made) { (*cache)[made.Path()] = made; }

std::vector<std::string> Template::AllPaths() {
  std::vector<std::string> paths;
  for (std::filesystem::path file : ContentFiles("templates")) {
    // The file "templates/Shop/Item.xml" gives "Prefab/Shop/Item".
    paths.push_back(
        NormalizePath(file.replace_extension().lexically_relative(Paths::Content() / "templates").string()));
  }
  return paths;
}

Template::Source& Template::Checked() const {
  if (!source) ThrowNullReference(typeid(Template*));
  return *source;
}

const std::string& Template::Path() const { return Checked().path; }
std::string Template::Name() const { return Path().substr(Path().rfind('/') + 1); }

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
  const std::shared_ptr<SceneObject> root = TemplateBuilder::Build(Checked().Expanded(), parent.Get(), true);
  // Named before it wakes, so that its components find the final name.
  root->SetName(Name() + "(Clone)");
  Lifecycle::RefreshActivity(*root);
  return root.get();
}

Ref<SceneObject> Template::Prototype() const {
  if (!Checked().prototype) {
    // Not passed to `RefreshActivity`, unlike an instance. The source owns the tree and gives the
    // same one to later calls.
    source->prototype = TemplateBuilder::Build(source->Expanded(), nullptr, false);
    source->prototype->SetName(Name());
  }
  return source->prototype.get();
}

// A template that is expanded already has been built or prepared, which read its clips.
Template::Preparation::Preparation(Template made) : made(made && !made.source->expanded ? made : nullptr) {}

bool Template::Preparation::IsDone() const { return !made || (expanded && next == clips.size()); }

bool Template::Preparation::Step() {
  if (!made) return false;
  if (!expanded) {
    expanded = true;
    try {
      FindClips(made.Checked().Expanded());
    } catch (const ContentError&) {
      // The template is left as it is: its first use reports the fault.
      made = nullptr;
    }
    return made && !clips.empty();
  }
  // With 100 clips, three calls read 48, 48 and 4, and the last returns false. A clip that throws
  // is still passed over, so it cannot hold up the rest.
  for (const std::size_t end = std::min(next + CLIPS_PER_STEP, clips.size()); next < end; ++next) {
    try {
      Clips::Read(clips[next]);
    } catch (const ContentError&) {
      // Reported by the building that reads it.
    }
  }
  return next < clips.size();
}

// The states of animators and the clips of animations and tweens, which a building reads through the shared ones.
void Template::Preparation::FindClips(const TemplateNode::Pointer& node) {
  // The search does not go below a match, so nodes nested in one are not listed separately.
  if (node->name == "State" || node->name == "Clip") return clips.push_back(node);
  for (const TemplateNode::Pointer& child : node->children) FindClips(child);
}

void ReadValue(std::string_view text, Template& value) { value = Template::Load(text); }

}  // namespace olvane
