#pragma once

#include "base/log.h"
#include "base/per_run.h"
#include "engine/scene/world.h"

namespace olvane {

// What the singletons of all types have in common.
class KsSingletonBase : public Component {
  COMPONENT(KsSingletonBase, Component);

 protected:
  static void ReportMissing(const std::type_info& type);
  static void DestroyInstance(const Ref<Component>& instance);
  void ClaimOrVanish(const Ref<Component>& instance);

  bool _KeepAcrossScenes = true;
};

// The base of a manager: one component of type `T`, placed in a scene and reached from anywhere. None is made on
// demand. A second one destroys itself and its object when it wakes.
// `Shared` is for managers that have a base of their own in common.
template <class T, class Shared = KsSingletonBase>
class KsSingletonComponent : public Shared {
 public:
  // Null, with a logged error, when no active object has one.
  static Ref<T> Instance() {
    const Ref<T> instance = InstanceOrNull();
    if (!instance) Shared::ReportMissing(typeid(T));
    return instance;
  }

  // For a caller that can do without it.
  static Ref<T> InstanceOrNull() {
    if (!*_Instance) *_Instance = World::FindComponent<T>();
    return *_Instance;
  }

  // Destroys the component and leaves its object.
  static void InstanceDestroy() { Shared::DestroyInstance(*_Instance); }

 protected:
  void Awake() override { this->ClaimOrVanish(Instance()); }

 private:
  static inline PerRun<Ref<T>> _Instance;
};

// Makes its object, with all the managers below it, exist once and survive scene loads.
class KsSingletonRoot : public KsSingletonComponent<KsSingletonRoot> {
  COMPONENT(KsSingletonRoot, KsSingletonComponent);
};

// The same for a second tree.
class KsSingletonRoot2 : public KsSingletonComponent<KsSingletonRoot2> {
  COMPONENT(KsSingletonRoot2, KsSingletonComponent);
};

}  // namespace olvane
