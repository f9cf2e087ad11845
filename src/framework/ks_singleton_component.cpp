/*
 * Holds the singleton steps that need no type `T`, so the template passes its instance in as a
 * plain component.
 */
#include "framework/ks_singleton_component.h"

#include "framework/debug.h"

namespace olvane {

DEFINE_COMPONENT(KsSingletonBase, FIELDS(_KeepAcrossScenes));
DEFINE_COMPONENT(KsSingletonRoot);
DEFINE_COMPONENT(KsSingletonRoot2);

void KsSingletonBase::ReportMissing(const std::type_info& type) { Log::Error(TypeName(type) + "is nothing"); }

void KsSingletonBase::DestroyInstance(const Ref<Component>& instance) {
  Debug::Log("InstanceDestroy ()");
  // Null when no lookup has found one yet, since InstanceDestroy passes the stored reference
  // without searching.
  if (instance) instance->DestroyComponent();
}

void KsSingletonBase::ClaimOrVanish(const Ref<Component>& instance) {
  if (instance != this) {
    DestroyComponent();
    Object()->Destroy();
  } else if (_KeepAcrossScenes) {
    Object()->KeepAcrossScenes();
  }
}

}  // namespace olvane
