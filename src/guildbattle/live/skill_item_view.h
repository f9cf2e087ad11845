#pragma once

#include <string_view>

#include "base/color.h"
#include "base/rec.h"
#include "engine/scene/scene_object.h"
#include "model/units/skill.h"

namespace olvane {

class Label;

// What the skill popups of both battle screens draw alike: the parts of a skill item and the combo banner at the head.
namespace SkillItemView {

// Where the combo banner's text stands while a balloon shows beside it.
inline constexpr float BANNER_X_WITH_BALLOON = 30;

// Both do nothing for an item without that child.
void SetColor(const Ref<SceneObject>& item, std::string_view child, Color color);
void Activate(const Ref<SceneObject>& item, std::string_view child, bool shown);

// A skill's icons, the backup's headline and the button of the player's line.
void Dress(const Ref<SceneObject>& item, const Rec<Skill>& skill);

struct ComboBanner {
  Ref<Label> info;
  Ref<SceneObject> comboChance;
  Ref<SceneObject> chainChance;
  Ref<SceneObject> chainChanceWait;
};

// The running combo of a kind: the time left to join it, a mate's to wait for, or the hint of the kind.
void DrawComboBanner(const ComboBanner& banner, Skill::KIND kind);

}  // namespace SkillItemView
}  // namespace olvane
