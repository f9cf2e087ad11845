/*
 * Keeps the table of component classes by name and answers lookups in it. `Describe` sorts a
 * class's members into fields and actions, `Register` enters the result, and searches and copies
 * then follow the `base` links.
 */
#include "engine/scene/component_class.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/component.h"

namespace olvane {
namespace {

// Filled before `main`, and constant from then on.
std::unordered_map<std::string_view, const ComponentClass*>& Classes() {
  // A local static, so that the table exists for whichever file registers first; the order of
  // initialisation across files is not fixed.
  static std::unordered_map<std::string_view, const ComponentClass*> classes;
  return classes;
}

template <class Info>
const Info* FindMember(const ComponentClass* in, std::vector<Info> ComponentClass::* list, std::string_view name) {
  // The class comes before its base, so a name declared again hides the inherited one.
  for (; in; in = in->base) {
    const auto found = std::ranges::find(in->*list, name, &Info::name);
    if (found != (in->*list).end()) return &*found;
  }
  return nullptr;
}

}  // namespace

bool ComponentClass::Register(const ComponentClass& described) {
  // The table keeps the address, so a description must outlive it.
  if (Classes().emplace(described.name, &described).second) return true;
  throw std::logic_error("two components are named " + std::string(described.name));
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
  const auto found = Classes().find(name);
  return found != Classes().end() ? found->second : nullptr;
}

const FieldInfo* ComponentClass::FindField(std::string_view wanted) const {
  return FindMember(this, &ComponentClass::fields, wanted);
}

const ActionInfo* ComponentClass::FindAction(std::string_view wanted) const {
  return FindMember(this, &ComponentClass::actions, wanted);
}

void ComponentClass::CopyFields(Component& to, const Component& from) const {
  // Base first, so that a derived class's setters run last and have the final word.
  if (base) base->CopyFields(to, from);
  for (const FieldInfo& field : fields) field.copy(to, from);
}

ComponentClass detail::Describe(std::string_view name, const ComponentClass& base, ComponentClass::Factory create,
                                std::initializer_list<Members> groups) {
  ComponentClass described{name, &base, create};
  for (const Members& group : groups) {
    for (const Member& member : group) {
      // A member made from an action has no `parse`.
      member.field.parse ? described.fields.push_back(member.field) : described.actions.push_back(member.action);
    }
  }
  return described;
}

std::shared_ptr<Component> detail::Share(std::shared_ptr<Component> made, bool hasFrameHooks) {
  made->hasFrameHooks = hasFrameHooks;
  return made;
}

}  // namespace olvane
