/*
 * Fills a component's field with objects found by id, either by searching the tree on load or by
 * following the original's links on cloning. `ReadAttribute` has to come before `Connect`, which
 * prefers the id it stored. `Connect` records the objects it took in `sources`, and `CopyFrom`
 * works from these alone.
 */
#include "engine/scene/wired.h"

#include "engine/scene/wiring.h"

namespace olvane::detail {

WiredBase::WiredBase(Component* owner, const char* name, Need need, bool many, Take take)
    : ComponentPart(owner), name(name), need(need), many(many), take(take) {}

WiredBase::~WiredBase() = default;

bool WiredBase::ReadAttribute(std::string_view attribute, std::string_view value) {
  if (attribute != name) return false;
  otherId = value;
  return true;
}

void WiredBase::Connect(const Wiring& wiring) {
  const std::string id = otherId.empty() ? name : otherId;
  std::vector<SceneObject*> candidates = wiring.ObjectsWithId(id, many);
  if (candidates.empty() && !otherId.empty()) candidates = wiring.NearestWithId(id);
  for (SceneObject* object : candidates) {
    if (!take(*this, *object)) continue;
    sources.emplace_back(object);
    if (!many) return;
  }
  // An optional field may stay empty in silence only while no attribute names an id; a named one
  // that gives nothing is reported.
  if (!sources.empty() || (need == Need::Optional && otherId.empty())) return;
  wiring.Complain(candidates.empty() ? "nothing has the id \"" + id + "\""
                                     : "the object with the id \"" + id + "\" is not of the kind that is wanted");
}

void WiredBase::CopyFrom(const ComponentPart& original, const Wiring& wiring) {
  for (const Ref<SceneObject>& source : static_cast<const WiredBase&>(original).sources) {
    const Ref<SceneObject> object = wiring.CopyOf(source);
    if (object && take(*this, *object)) sources.push_back(object);
  }
}

}  // namespace olvane::detail
