#pragma once

#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "guildbattle/effect/effect_parameter.h"

namespace olvane {

class Component;
struct BattleScreenParts;
struct Skill;

// The 2D effects that heals and buffs play over the guild battle's members, and the labels that name the values each
// member gained or lost. Each stands at its member's anchor: the page's, once the page has handed its parts over, else
// the stage's own. The stage owns it, lends it the page's parts, its three roots and its eight label templates, and
// keeps the timing of the steps.
class BattleEffectLabels {
 public:
  // Where the effects and the labels go, and the root whose height the labels are measured from.
  struct Roots {
    const Ref<SceneObject>& effects;
    const Ref<SceneObject>& labels;
    const Ref<SceneObject>& ui;
  };
  // Of buffs and debuffs, of either side: large for the first member, small for the others.
  struct LabelTemplates {
    const Template& enemyBuffLarge;
    const Template& enemyBuffSmall;
    const Template& playerBuffLarge;
    const Template& playerBuffSmall;
    const Template& enemyDebuffLarge;
    const Template& enemyDebuffSmall;
    const Template& playerDebuffLarge;
    const Template& playerDebuffSmall;
  };

  BattleEffectLabels(Component* owner, const BattleScreenParts& screen, Roots roots, LabelTemplates templates);

  // The member's anchor, as a position under the interface's root; a negative number is logged and taken as 0.
  Vec3 Position(bool isEnemy, int no) const;
  Template TemplateFor(bool isBuff, bool isEnemy, int no) const;
  // The skill's sound, and the effect over each target, or once for all of them; a heal's revival blinks its figure.
  void Show2D(const Template& effect, const Rec<Skill>& skill, const GuildUserAmounts& targets) const;
  // The same over the first enemies of the test screen, one for each target.
  void Show2DForTest(const Template& effect, const Rec<Skill>& skill, int targets) const;
  // A label over each member of the first five of a side, with a sound for each.
  void ShowLabels(const GuildUserGainKinds& kinds, bool isBuff) const;
  // The test screen's: the allies' buffs, or the enemies' debuffs, of assault attack alone.
  void ShowTestLabels(bool isBuff) const;

 private:
  Ref<SceneObject> Place(const Template& effect, bool isEnemy, int no) const;

  Component* const owner;
  const BattleScreenParts& screen;
  const Roots roots;
  const LabelTemplates templates;
  WiredList<SceneObject> stagePlayerAnchors{owner, "PlayerEfGenes"};
  WiredList<SceneObject> stageEnemyAnchors{owner, "EnemyEfGenes"};
};

}  // namespace olvane
