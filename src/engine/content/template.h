#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/template_node.h"
#include "engine/scene/scene_object.h"

namespace olvane {

// A tree of scene objects described in XML: see docs/templates.md. A cheap handle, which may be null.
//
// Malformed XML throws `ContentError` at first use. Any other fault is logged with its file and line, and the rest of
// the template is still built.
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}

  // Adds the prefix to a path that lacks it, as a path that comes from outside may: with or without it, a path names
  // the same file under content/templates/.
  static std::string NormalizePath(std::string_view path);
  // Null when there is none.
  static Template Find(std::string_view path);
  // Throws when there is none.
  static Template Load(std::string_view path);
  // One that does not ship with the client: from a bundle, or from a test.
  static Template FromText(std::string_view xml, std::string_view path);
  // Lets `Find` give that one under its path for the rest of the run.
  static void Provide(const Template& made);
  static std::vector<std::string> AllPaths();

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Template&) const = default;

  // In its "Prefab/…" form.
  const std::string& Path() const;
  // The last piece of the path.
  std::string Name() const;

  // A new tree named "Name(Clone)", which has woken by the time this returns if it is active.
  Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;
  // The same, giving the component of its root. Throws when there is no such component.
  template <class T>
  Ref<T> Instantiate(const Ref<SceneObject>& parent = nullptr) const {
    return &*Instantiate(parent)->Get<T>();
  }

  // One shared tree outside the scene, which never wakes: for looking into the template, or running a routine of one
  // of its components, without instantiating it.
  Ref<SceneObject> Prototype() const;
  template <class T>
  Ref<T> Get() const {
    return Prototype()->Get<T>();
  }

  // Reads ahead what the first `Instantiate` would.
  class Preparation;

 private:
  struct Source;

  explicit Template(std::shared_ptr<Source> source) : source(std::move(source)) {}
  Source& Checked() const;

  std::shared_ptr<Source> source;
};

// Does ahead, a step at a time, the reading that the first `Instantiate` would do besides building: the template's
// expansion, then the clips written in it. It makes no object, so nothing wakes, plays or raises an event, and it
// may run at any moment before the template is used.
class Template::Preparation {
 public:
  explicit Preparation(Template made);
  // Also at once for a template that has been used or prepared before.
  bool IsDone() const;
  // Does about one step. False once all is read.
  bool Step();

 private:
  void FindClips(const TemplateNode::Pointer& node);

  Template made;
  bool expanded = false;
  std::vector<TemplateNode::Pointer> clips;
  std::size_t next = 0;
};

// Lets a component have a `Template` field, set by path.
void ReadValue(std::string_view text, Template& value);

}  // namespace olvane
