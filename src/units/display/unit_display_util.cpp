/*
 * Turns marks, level caps, names and text into what the labels and sprites show. The ShowName
 * overloads for skills only choose the icon and end in the one that places it.
 */
#include "units/display/unit_display_util.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/units/ibeast_skill.h"
#include "model/units/skill.h"

namespace olvane {

namespace UnitDisplayUtil {
namespace {

constexpr float ICON_GAP = 4;

}  // namespace

// The zero is fixed text, not padding: mark 3 gives "boost_symbol_03".
std::string BoostSymbol(int mark) { return Concat("boost_symbol_0", mark); }

void ShowBoostMarks(const std::vector<Ref<Sprite>>& sprites, const std::vector<int>& marks) {
  // There must be at least as many sprites as marks, or at() throws. Sprites beyond the marks are
  // left as they were, so the caller has to hide them.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    sprites.at(i)->SetActive(true);
    sprites.at(i)->SetSprite(BoostSymbol(marks[i]));
  }
}

std::string LevelCapText(int cap, bool canRise) { return canRise ? ToText(cap) : Format("[FFABAB]{0}[-]", cap); }

void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, std::string name, std::string_view iconName) {
  label->SetText(std::move(name));
  icon->SetSprite(std::string(iconName));
  // The printed width is that of the new name, so the text must be set before the icon is placed.
  icon->Object()->SetLocalX(label->PrintedSize().x + ICON_GAP);
}

void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, const Skill& skill) {
  ShowName(label, icon, skill.Label, Skill::SkillResonanceIconSpriteName(skill.ResonanceKindEnum()));
}

void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, const IBeastSkill& beastSkill) {
  ShowName(label, icon, beastSkill.Label, IBeastSkill::HeartResonanceIconSpriteName(beastSkill.ResonanceKindEnum()));
}

float ShowText(const Ref<Label>& label, const std::string& text) {
  const int extra = KsCommon::CalcAddTextHeight(label, text, MIN_TEXT_LINES);
  label->SetText(text);
  return static_cast<float>(extra);
}

}  // namespace UnitDisplayUtil

}  // namespace olvane
