/*
 * Searches the tree for the objects that a component's parts ask for by id, and copies whole trees
 * with their links. A search starts at the component's own object and widens one ancestor at a
 * time up to `top`. A copy takes two passes: `CopyObjects` builds the objects and components and
 * maps originals to copies, then `CopyTree` fills the components in with the help of that map.
 */
#include "engine/scene/wiring.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace olvane {
namespace {

struct Match {
  SceneObject* object;
  int depth;
};

void CollectById(SceneObject& object, const std::string& id, int depth, std::vector<Match>& matches) {
  if (object.Id() == id) matches.push_back({&object, depth});
  for (const auto& child : object.OwnedChildren()) CollectById(*child, id, depth + 1, matches);
}

}  // namespace

void Wiring::Connect(Component& owner, SceneObject& top) {
  // There is no map of copies here, so a part must not call `CopyOf` while it connects.
  const Wiring wiring(owner, &top, nullptr);
  for (ComponentPart* part : owner.parts) part->Connect(wiring);
}

SceneObject& Wiring::OwnerObject() const { return *owner.object; }

// An id from the component's own template file beats one from inside an element or an included template, and only
// such an id is looked for above the component.
std::vector<SceneObject*> Wiring::ObjectsWithId(const std::string& id, bool many) const {
  const auto foreign = [this](const Match& match) { return match.object->idScope != owner.scope; };
  std::vector<Match> matches;
  CollectById(OwnerObject(), id, 0, matches);
  // `top` has to be the component's object or lie above it, or the climb would run past the root
  // to a null parent.
  for (SceneObject* around = &OwnerObject(); matches.empty() && around != top;) {
    around = around->parent;
    CollectById(*around, id, 0, matches);
    std::erase_if(matches, foreign);
  }

  if (!many) {
    // False sorts before true: an own id at depth 3 beats a foreign one at depth 1. Among equals
    // the stable sort keeps tree order.
    std::ranges::stable_sort(matches, {}, [&](const Match& match) { return std::pair(foreign(match), match.depth); });
  } else if (!std::ranges::all_of(matches, foreign)) {
    std::erase_if(matches, foreign);
  }
  std::vector<SceneObject*> objects;
  for (const Match& match : matches) objects.push_back(match.object);
  return objects;
}

std::vector<SceneObject*> Wiring::NearestWithId(const std::string& id) const {
  std::vector<Match> matches;
  for (SceneObject* around = &OwnerObject(); matches.empty() && around != top;) {
    around = around->parent;
    CollectById(*around, id, 0, matches);
  }
  std::vector<SceneObject*> objects;
  for (const Match& match : matches) objects.push_back(match.object);
  return objects;
}

void Wiring::Complain(const std::string& problem) const {
  Log::Error(OwnerObject().Place() + ": " + TypeName(typeid(owner)) + ": " + problem);
}

std::shared_ptr<SceneObject> Wiring::CopyObjects(const SceneObject& original, Copies& copies, ComponentPairs& pairs) {
  const auto copy = std::make_shared<SceneObject>();
  copies[&original] = copy.get();
  // `persistent`, `doomed` and `dying` are left at false, so the copy of a doomed object is not
  // doomed.
  copy->name = original.name;
  copy->id = original.id;
  copy->idScope = original.idScope;
  copy->tag = original.tag;
  copy->origin = original.origin;
  copy->hot->layer = original.hot->layer;
  copy->ownLayer = original.ownLayer;
  copy->hot->activeSelf = original.hot->activeSelf;
  copy->hot->localPosition = original.hot->localPosition;
  copy->hot->SetLocalRotation(original.hot->LocalRotation());
  copy->hot->SetLocalScale(original.hot->LocalScale());
  copy->hot->size = original.hot->size;
  copy->hot->pivot = original.hot->pivot;

  for (const auto& component : original.components) {
    const Component& source = *component;
    const std::shared_ptr<Component> made = source.Class().create ? source.Class().create() : nullptr;
    const Component* target = made.get();
    // The exact types are compared, so a `create` that makes only a base class of the source is
    // refused too.
    if (!target || typeid(*target) != typeid(source)) {
      throw std::logic_error(TypeName(typeid(source)) + " cannot be cloned without DEFINE_COMPONENT");
    }
    Lifecycle::Attach(*copy, made);
    copies[&source] = made.get();
    pairs.emplace_back(&source, made.get());
  }
  for (const auto& child : original.children) Lifecycle::Link(CopyObjects(*child, copies, pairs), copy.get());
  return copy;
}

std::shared_ptr<SceneObject> Wiring::CopyTree(const SceneObject& original) {
  Copies copies;
  ComponentPairs pairs;
  const std::shared_ptr<SceneObject> tree = CopyObjects(original, copies, pairs);
  for (const auto& [from, to] : pairs) {
    to->Class().CopyFields(*to, *from);
    const Wiring wiring(*to, tree.get(), &copies);
    // Parts pair up by index, so both components must list theirs in the same order; `at` throws
    // if the original has fewer.
    for (std::size_t i = 0; i < to->parts.size(); ++i) to->parts[i]->CopyFrom(*from->parts.at(i), wiring);
    to->CopyFrom(*from);
  }
  // Waits until every pair is filled, so that a component can read its copied neighbours here.
  for (const auto& [from, to] : pairs) to->OnLoaded();
  return tree;
}

}  // namespace olvane
