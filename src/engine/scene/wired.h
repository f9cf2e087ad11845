#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component_part.h"
#include "engine/scene/scene_object.h"

namespace olvane {

enum class Need { Required, Optional };

namespace detail {

class WiredBase : public ComponentPart {
 protected:
  // Stores the `T` of an object in the field, and returns whether the object has one.
  using Take = bool (*)(WiredBase& field, SceneObject& object);

  WiredBase(Component* owner, const char* name, Need need, bool many, Take take);
  ~WiredBase();

  template <class T>
  static Ref<T> Pick(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &object;
    } else {
      return object.Get<T>();
    }
  }

 private:
  bool ReadAttribute(std::string_view attribute, std::string_view value) override;
  void Connect(const Wiring& wiring) override;
  void CopyFrom(const ComponentPart& original, const Wiring& wiring) override;

  const char* name;
  std::string otherId;
  Need need;
  bool many;
  Take take;
  std::vector<Ref<SceneObject>> sources;
};

}  // namespace detail

// A field that the template fills with the object of that id, or with its component `T`. The nearest one below the
// component's own object is taken, else one elsewhere in the same template. An attribute named like the field names
// another id. `T` need be complete only where the component is defined.
template <class T>
class Wired : public Ref<T>, private detail::WiredBase {
 public:
  Wired(Component* owner, const char* id, Need need = Need::Required) : WiredBase(owner, id, need, false, &Store) {}

  Wired& operator=(const Ref<T>& other) {
    Ref<T>::operator=(other);
    return *this;
  }

 private:
  static bool Store(WiredBase& field, SceneObject& object) {
    return static_cast<bool>(static_cast<Wired&>(field) = Pick<T>(object));
  }
};

// The same for all the objects that share an id, in tree order.
template <class T>
class WiredList : public std::vector<Ref<T>>, private detail::WiredBase {
 public:
  WiredList(Component* owner, const char* id, Need need = Need::Required) : WiredBase(owner, id, need, true, &Store) {}

  const Ref<T>& operator[](std::size_t index) const { return this->at(index); }

 private:
  static bool Store(WiredBase& field, SceneObject& object) {
    const Ref<T> found = Pick<T>(object);
    if (found) static_cast<WiredList&>(field).push_back(found);
    return static_cast<bool>(found);
  }
};

}  // namespace olvane
