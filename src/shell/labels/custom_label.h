#pragma once

#include <string>

#include "base/enum.h"
#include "engine/widgets/label.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

NAMED_ENUM(SETTING_TYPE, BaseName, CoutionLabel, SkillLv, SkillCaption, Potencial, ItemName, Drum, CharStatus,
           LeaderCharStatus, Title, PulldownMenu, Status, SkillName, Notification, Navi);
NAMED_ENUM(COLOR_TYPE, WHITE, PINK, BLACK, YELLOW, GRD_PINK, DEEP_YELLOW, BROWN, GRAY);

// One of the styles that a `CustomLabel` can switch between.
class CustomLabelSetting : public Component {
  COMPONENT(CustomLabelSetting, Component);

 public:
  static Color TextColor(COLOR_TYPE type);

  SETTING_TYPE settingType = SETTING_TYPE::BaseName;
  COLOR_TYPE colorType = COLOR_TYPE::WHITE;
  // A sprite font; empty for the typeface.
  std::string font;
  int fontSize = 16;
  Color gradientTop{1, 0.874f, 0.874f, 1};
  Color gradientBottom{1, 0.435f, 0.435f, 1};
  bool gradientFlag = false;
};

// Holds the styles.
class CustomLabelManager : public KsSingletonComponent<CustomLabelManager> {
  COMPONENT(CustomLabelManager, KsSingletonComponent);

 public:
  // Null for none.
  static Ref<CustomLabelSetting> getSettingInstance(SETTING_TYPE type);

 private:
  WiredList<CustomLabelSetting> customSettings{this, "customSettings"};
};

// A label whose size and colours come from a style, which code may change.
class CustomLabel : public Label {
  COMPONENT(CustomLabel, Label);

 public:
  SETTING_TYPE Setting() const { return mSetting; }
  void SetSetting(SETTING_TYPE type);
  // Leaves the label as it is when there is no such style.
  void UpdateSetting();

 protected:
  void FitBox() override;

 private:
  SETTING_TYPE mSetting = SETTING_TYPE::BaseName;
};

}  // namespace olvane
