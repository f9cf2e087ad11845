/*
 * Styles a label from the manager's list of settings: the label keeps a setting type, and
 * `UpdateSetting` looks it up and puts its size, colour, font and gradient on the label. This runs
 * in `SetSetting` and again at each `FitBox`, so a style set directly on the label is overwritten
 * there while a matching setting exists.
 */
#include "shell/labels/custom_label.h"

namespace olvane {

DEFINE_COMPONENT(CustomLabelSetting,
                 FIELDS(settingType, colorType, font, fontSize, gradientTop, gradientBottom, gradientFlag));
DEFINE_COMPONENT(CustomLabelManager);
DEFINE_COMPONENT(CustomLabel, FIELDS(mSetting));

Color CustomLabelSetting::TextColor(COLOR_TYPE type) {
  switch (type) {
    case COLOR_TYPE::WHITE:
    case COLOR_TYPE::GRD_PINK: return {1, 1, 1, 1};
    case COLOR_TYPE::PINK: return {1, 0.67f, 0.67f, 1};
    case COLOR_TYPE::YELLOW: return {1, 0.98f, 0.682f, 1};
    case COLOR_TYPE::DEEP_YELLOW: return {1, 0.92156863f, 0.015686275f, 1};
    case COLOR_TYPE::BROWN: return {0.537f, 0.3098f, 0.1843f, 1};
    case COLOR_TYPE::GRAY: return {0.529f, 0.529f, 0.529f, 1};
    default: return {0, 0, 0, 1};
  }
}

// The first setting of the type wins. Null without a manager or a match, and `UpdateSetting` then
// leaves the label's style as it is.
Ref<CustomLabelSetting> CustomLabelManager::getSettingInstance(SETTING_TYPE type) {
  const Ref<CustomLabelManager> self = InstanceOrNull();
  if (!self) return nullptr;
  for (const Ref<CustomLabelSetting>& setting : self->customSettings) {
    if (setting->settingType == type) return setting;
  }
  return nullptr;
}

void CustomLabel::SetSetting(SETTING_TYPE type) {
  mSetting = type;
  UpdateSetting();
}

void CustomLabel::UpdateSetting() {
  const Ref<CustomLabelSetting> setting = CustomLabelManager::getSettingInstance(mSetting);
  if (!setting) return;
  SetFontSize(setting->fontSize);
  SetColor(CustomLabelSetting::TextColor(setting->colorType));
  SetFont(setting->font);
  if (setting->gradientFlag) {
    SetGradient(setting->gradientTop, setting->gradientBottom);
  } else {
    // White at both ends replaces a gradient that an earlier setting may have left.
    SetGradient(Color::White(), Color::White());
  }
}

// Before layout, which has to measure the styled text.
void CustomLabel::FitBox() {
  UpdateSetting();
  Base::FitBox();
}

}  // namespace olvane
