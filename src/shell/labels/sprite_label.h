#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace olvane {

// The row of a sprite label. Its children, one sprite each, stand side by side from x 0 with their tops at y 0.
class SpriteAlign : public Component {
  COMPONENT(SpriteAlign, Component);

 public:
  // As they were at the first call.
  const std::vector<Ref<SceneObject>>& Children();
  // In the order of the children's names.
  void Reposition(bool asc);
  // The width of the shown slots.
  int CurrentX() const { return currentX; }

 protected:
  bool ArrangesChildren() const override { return true; }

 private:
  std::vector<Ref<SceneObject>> children;
  std::vector<Ref<SceneObject>> ordered;
  int currentX = 0;
};

// Draws a number as one sprite for each character. It makes no objects, so it may be set in every frame.
class SpriteLabel : public Component {
  COMPONENT(SpriteLabel, Component);

 public:
  NESTED_ENUM(FontType, font_time, font_bp, font_damage, font_time_s, font_combo, font_mini_combo, font_p_dam,
              font_cutin, font_exp, font_ap, font_expap, font_bossdamage, font_bossnum1, font_bossnum2,
              font_combo_factor, font_combo_big, font_guild_battle_event_king, font_guild_battle_event_king_small,
              font_guild_battle_event_king_for_damage, font_hero_bonus, font_limit_num, font_gacha_slime);
  // Of the row to the object's origin.
  NESTED_ENUM(Align, Left, Center, Right);

  const std::string& Text() const { return text; }
  // Begins the warning of a text that a label cannot draw whole.
  static constexpr std::string_view UNDRAWABLE = "A sprite label cannot draw its text whole: ";
  // Shows as many characters as there are slots, and warns of a text it cannot draw whole. The same text again changes
  // nothing.
  void SetText(std::string value);
  void SetFontType(FontType value);
  std::string getSpriteName(std::string_view character) const;
  void WriteSpriteName(std::string_view character, std::string& name) const;

  const Ref<SpriteAlign>& Table() const { return table; }
  // The row's x scale, which the alignment allows for.
  float Scale() const { return scale; }
  void RePosition();
  // Squeezes a row that is wider.
  void FitWidth(float maxWidth);

 protected:
  void OnLoaded() override;
  bool ArrangesChildren() const override { return true; }

 private:
  Wired<SpriteAlign> table{this, "table"};
  FontType fontType = FontType::font_time;
  Align alignment = Align::Left;
  // Whether the first character takes the first slot, and so lies behind the others; or the last.
  bool IsSortAsc = true;
  float scale = 1;
  std::string text;
  // Whether the slots show `text`; and buffers that a new text reuses.
  bool shown = false;
  std::string spriteName;
  std::string slotName;
  bool reportedUndrawable = false;

  void Show();
  void ReportUndrawable(const std::string& why);
};

namespace KsCommon {

// Fits the label to the screen's width.
void ChangeLocalScaleAndReposition(const Ref<SpriteLabel>& label);

}  // namespace KsCommon
}  // namespace olvane
