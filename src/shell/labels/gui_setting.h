#pragma once

#include <string>
#include <vector>

#include "engine/input/touch_listener.h"
#include "framework/ks_singleton_component.h"
#include "shell/sound/sound_effects.h"

namespace olvane {

class Label;

// Its children are the definitions that `GUISetting` and `GUILabelSetting` name.
class GUISettingManager : public KsSingletonComponent<GUISettingManager> {
  COMPONENT(GUISettingManager, KsSingletonComponent);

 public:
  // Null for none.
  static Ref<SceneObject> FindSetting(const std::string& settingName);
};

// On a definition: the names of the classes, of its components, that users get copies of.
class GUISettingHolder : public Component {
  COMPONENT(GUISettingHolder, Component);

 public:
  std::vector<std::string> components;
};

// Gives a plain `TouchArea` the feel of a button from a shared definition. It sounds only while it is enabled.
class GUISetting : public Component {
  COMPONENT(GUISetting, Component);

 public:
  // What the copied components move; without it, this object.
  Wired<SceneObject> tweenTarget{this, "tweenTarget", Need::Optional};
  std::string SettingName = "Button";
  UI_SE UISE = UI_SE::OK;

 private:
  void Start() override;
};

// Does the work of a `GUISetting`, and plays its sound.
class GUISettingAddComponents : public Component, public TouchListener {
  COMPONENT(GUISettingAddComponents, Component);

 public:
  void Init(const Ref<GUISetting>& setting);
  void OnClick() override;

 private:
  void addDragScrollView();
  void addTweens();
  void addTrackButtonClick();
  void CopyComponents(const std::vector<Ref<Component>>& originals);

  Ref<GUISetting> guiSetting;
};

// Adds a copy of a definition's label to its object, with a text of its own.
class GUILabelSetting : public Component {
  COMPONENT(GUILabelSetting, Component);

 public:
  void CopyLabelSetting(const Ref<Label>& original);

  std::string SettingName;
  std::string text;

 private:
  void Start() override;
};

}  // namespace olvane
