#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/bind.h"
#include "base/ref.h"
#include "engine/scene/callback.h"
#include "engine/scene/component_class.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wired.h"

namespace olvane {

struct TemplateNode;

// Behaviour on a scene object. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Destroyable {
 public:
  static const ComponentClass& StaticClass();
  virtual const ComponentClass& Class() const { return StaticClass(); }

  // Null once destroyed.
  const Ref<SceneObject>& Object() const { return object; }

  // These are of its object.
  void SetActive(bool active) { object->SetActive(active); }
  bool ActiveSelf() const { return object->ActiveSelf(); }
  bool ActiveInHierarchy() const { return object && object->ActiveInHierarchy(); }
  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }

  // A disabled component gets no updates, but keeps its routines.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool ActiveAndEnabled() const { return running; }

  // Whether `T` has a Start, Update or LateUpdate of its own, or may have one. A component of a class without any is
  // left out of the frame's walks, which a list of thousands of widgets would otherwise spend its time in.
  template <class T>
  static constexpr bool HasFrameHooks() {
    if constexpr (requires {
                    &T::Start;
                    &T::Update;
                    &T::LateUpdate;
                  }) {
      using Hook = void (Component::*)();
      return !std::is_same_v<decltype(&T::Start), Hook> || !std::is_same_v<decltype(&T::Update), Hook> ||
             !std::is_same_v<decltype(&T::LateUpdate), Hook>;
    } else {
      return true;  // one of them is its own, and out of reach here
    }
  }

  // Removes this component, and not its object, at the end of the frame.
  void DestroyComponent();
  void StopAllRoutines();

 protected:
  // Once, when its object is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before its first update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only if it has woken.
  virtual void OnDestroy() {}

  // Offers an element inside its own that is no object, such as a clip. Returns whether it took it.
  virtual bool ReadChild(const std::shared_ptr<const TemplateNode>& node) { return false; }
  // Copies into a clone what the class's fields do not cover. `original` is of the same class.
  virtual void CopyFrom(const Component& original) {}
  // Its fields are set and wired, active or not. The place to check what the template gave: a throw is logged with
  // the file and line.
  virtual void OnLoaded() {}
  // Before layout, and not for a clone. A side of the box that is still 0 was not given, and is this one's to choose.
  virtual void FitBox() {}
  // Whether its box follows what it shows, as a text's does. Its pivot then defaults to the side it is aligned to.
  virtual bool SizedByContent() const { return false; }
  // Whether it places its object's children itself. Layout then only sizes them, and calls `FitBox` again afterwards.
  virtual bool ArrangesChildren() const { return false; }
  // The size or the pivot of the box has changed.
  virtual void OnResized() {}

 private:
  friend class ComponentPart;
  friend class Drawable;
  friend class Lifecycle;
  friend class SceneObject;
  friend class TemplateBuilder;
  friend class Wiring;
  friend struct detail::Task;
  friend std::shared_ptr<Component> detail::Share(std::shared_ptr<Component> made, bool hasFrameHooks);

  // After `enabled` changes, for a class that keeps a copy of it.
  virtual void EnabledChanged() {}

  Ref<SceneObject> object;
  std::vector<ComponentPart*> parts;
  // The template file, of those that make up one instance, which named this component.
  int scope = 0;
  int updateSlot = -1;
  bool enabled = true;
  bool awake = false;
  bool started = false;
  bool running = false;
  bool dying = false;
  bool hostsRoutines = false;
  bool hasFrameHooks = true;
  // Whether its class is a drawable one, which drawing asks of every component in every frame; -1 until first asked.
  mutable std::int8_t drawableClass = -1;
};

}  // namespace olvane
