/*
 * Shows an API's name and its time in seconds on a label, through a component that is looked up in
 * the scene.
 */
#include "shell/debug/x_runtime_info.h"

#include "base/format.h"
#include "base/per_run.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "net/local_setting.h"

namespace olvane {
namespace {

PerRun<Ref<XRuntimeInfo>> instance;

}  // namespace

DEFINE_COMPONENT(XRuntimeInfo);

Ref<XRuntimeInfo> XRuntimeInfo::Instance() {
  // The found component is remembered; until there is one, every call searches again.
  if (!*instance) *instance = World::FindComponent<XRuntimeInfo>();
  return *instance;
}

void XRuntimeInfo::Start() { SetActive(LocalSetting::GetEnableDebugConsole()); }

void XRuntimeInfo::SetXRuntime(const std::string& apiName, const std::string& seconds) {
  label->SetText(Format("{0}：{1}秒", apiName, seconds));
}

}  // namespace olvane
