/*
 * Dresses objects at their start from named definitions, which are children of the manager's
 * object. A `GUISetting` adds a `GUISettingAddComponents` and hands itself over through `Init`,
 * which gives the object a touch area, copies of the components that the definition's holder
 * names, and click tracking. Later touches reach `PressScale` and `OnClick`, which plays the
 * sound. A `GUILabelSetting` takes a shorter path: it copies the definition's label and then gives
 * it a text of its own.
 */
#include "shell/labels/gui_setting.h"

#include "engine/animation/tween.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "framework/ks_log_manager.h"
#include "framework/track_button_click.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

Ref<Component> AddCopy(const Ref<SceneObject>& object, const Component& original) {
  const std::shared_ptr<Component> copy = original.Class().create();
  object->AddComponent(copy);
  original.Class().CopyFields(*copy, original);
  return copy.get();
}

}  // namespace

// Scales its target while a finger is on its object.
class PressScale : public Component, public TouchListener {
  COMPONENT(PressScale, Component);

 public:
  Ref<SceneObject> tweenTarget;

 private:
  // Copied for a `GUISetting`, it sinks only while that is enabled.
  void OnPress(bool down) override {
    const Ref<GUISetting> setting = Object()->Get<GUISetting>();
    ScaleBy(down && (!setting || setting->Enabled()) ? pressedScale : 1);
  }
  void OnDragOut() override { ScaleBy(1); }

  void ScaleBy(float factor) {
    const Ref<SceneObject> target = tweenTarget ? tweenTarget : Object();
    // The resting scale is read once and kept. Read at each press, it could be 0.97 when a second
    // press comes while the target is still growing back, and the target would then end up smaller
    // than it began.
    if (!restingScale) restingScale = target->LocalScale();
    scaling.Stop();
    scaling = Tween::ScaleTo(target, *restingScale * factor, {.duration = duration, .realTime = true});
  }

  float pressedScale = 0.94f;
  float duration = 0.08f;
  std::optional<Vec3> restingScale;
  Routine scaling;
};

DEFINE_COMPONENT(PressScale, FIELDS(pressedScale, duration));
DEFINE_COMPONENT(GUISettingManager);
DEFINE_COMPONENT(GUISettingHolder, FIELDS(components));
DEFINE_COMPONENT(GUISetting, FIELDS(SettingName, UISE));
DEFINE_COMPONENT(GUISettingAddComponents);
DEFINE_COMPONENT(GUILabelSetting, FIELDS(SettingName, text));

Ref<SceneObject> GUISettingManager::FindSetting(const std::string& settingName) {
  const Ref<GUISettingManager> self = InstanceOrNull();
  return self ? self->Object()->Find(settingName) : nullptr;
}

void GUISetting::Start() { Object()->AddComponent<GUISettingAddComponents>()->Init(this); }

void GUISettingAddComponents::Init(const Ref<GUISetting>& setting) {
  guiSetting = setting;
  addDragScrollView();
  addTweens();
  addTrackButtonClick();
}

void GUISettingAddComponents::OnClick() {
  if (guiSetting && guiSetting->Enabled()) AudioManager::PlayUiSE(guiSetting->UISE);
}

// A list takes the drags of every touch area inside it.
void GUISettingAddComponents::addDragScrollView() { Object()->GetOrAdd<TouchArea>(); }

void GUISettingAddComponents::addTweens() {
  const Ref<SceneObject> definition = GUISettingManager::FindSetting(guiSetting->SettingName);
  // An unknown name is logged and ends only this step: `Init` still adds the click tracking, and
  // `OnClick` still sounds.
  if (!definition) {
    if (const Ref<KsLogManager> log = KsLogManager::InstanceOrNull()) {
      log->LogError("GuiSetting", fmt::format("GuiSettings Notfound. object=[{0}] / settings=[{1}]", Object()->Name(),
                                              guiSetting->SettingName));
    }
    return;
  }
  const std::vector<std::string>& wanted = definition->Get<GUISettingHolder>()->components;
  std::vector<Ref<Component>> originals = definition->GetAll<Component>();
  // The holder is itself among the components found, so it stays behind unless its own list names
  // it.
  std::erase_if(originals, [&](const Ref<Component>& original) {
    return std::ranges::count(wanted, original->Class().name) == 0;
  });
  CopyComponents(originals);
}

void GUISettingAddComponents::addTrackButtonClick() { Object()->GetOrAdd<TrackButtonClick>(); }

void GUISettingAddComponents::CopyComponents(const std::vector<Ref<Component>>& originals) {
  for (const Ref<Component>& original : originals) AddCopy(Object(), *original);
  // A press scale that the object had before gets the target too. Without a target, `ScaleBy`
  // falls back to the object itself.
  for (const Ref<PressScale>& press : Object()->GetAll<PressScale>()) press->tweenTarget = guiSetting->tweenTarget;
}

void GUILabelSetting::Start() {
  const Ref<SceneObject> definition = GUISettingManager::FindSetting(SettingName);
  if (const Ref<Label> original = definition ? definition->Get<Label>() : nullptr) CopyLabelSetting(original);
}

void GUILabelSetting::CopyLabelSetting(const Ref<Label>& original) {
  Label& label = static_cast<Label&>(*AddCopy(Object(), *original));
  // The text follows the copying, which would otherwise overwrite it, and the size comes last
  // because it depends on the text.
  label.SetText(text);
  label.UseNaturalSize();
}

}  // namespace olvane
