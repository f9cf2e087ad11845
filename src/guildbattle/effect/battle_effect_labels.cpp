/*
 * Plays 2D skill effects and gain labels over the members of both sides. A member is resolved to a
 * side and a display number, these to an anchor through Position, and the spawned object is given
 * a fixed life at once, so nothing here tracks or removes it later. Effects and labels treat a
 * member outside the shown five differently: an effect falls back to the first anchor, a label is
 * left out.
 */
#include "guildbattle/effect/battle_effect_labels.h"

#include <string>

#include "common/stage/blink_ctrl.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "framework/transform_util.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

namespace {

constexpr float EFFECT_LIFE = 2;
constexpr int MEMBERS_SHOWN = 5;
constexpr int BUFF_SOUND = 2;
constexpr int DEBUFF_SOUND = 3;

// Without a battle or a member the answer is false, so such a target is handled as one of the
// player's side.
bool IsEnemyMember(const Rec<GuildUser>& member) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && state->GuildBattle && member && state->GuildBattle->IsEnemy(member);
}

int DisplayNoOf(const Rec<GuildUser>& member) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // The whole chain of checks is the condition, so a missing manager, battle or member gives -1,
  // which IsShown rejects.
  return state && state->GuildBattle && member ? state->DisplayNo(member) : -1;
}

bool IsShown(int no) { return no >= 0 && no < MEMBERS_SHOWN; }

void PlaySkillSound(const Rec<Skill>& skill) {
  if (skill) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::T2D, skill->GetSEId());
}

bool IsForAll(const Rec<Skill>& skill) {
  return skill && skill->ParticleKind == static_cast<int>(Skill::PARTICLE_KIND::AllTarget2d);
}

}  // namespace

// Roots and LabelTemplates hold references, so copying them here copies no template: one that the
// stage fills in later is still seen. Everything passed in must outlive this object.
BattleEffectLabels::BattleEffectLabels(Component* owner, const BattleScreenParts& screen, Roots roots,
                                       LabelTemplates templates)
    : owner(owner), screen(screen), roots(roots), templates(templates) {}

Vec3 BattleEffectLabels::Position(bool isEnemy, int no) const {
  if (no < 0) {
    Debug::Log("noの値が不正です" + std::to_string(no));
    no = 0;
  }
  const auto& own = isEnemy ? screen.EnemyEfGenes : screen.PlayerEfGenes;
  const auto& stage = isEnemy ? stageEnemyAnchors : stagePlayerAnchors;
  // The choice is made at each call, so effects move to the page's anchors as soon as its list is
  // filled. A number past the end of the chosen list makes at() throw.
  const auto& anchors = own.empty() ? static_cast<const std::vector<Ref<SceneObject>>&>(stage) : own;
  return TransformUtil::PositionFromOrigin(anchors.at(no));
}

Template BattleEffectLabels::TemplateFor(bool isBuff, bool isEnemy, int no) const {
  const bool large = no == 0;
  if (isBuff) {
    if (isEnemy) return large ? templates.enemyBuffLarge : templates.enemyBuffSmall;
    return large ? templates.playerBuffLarge : templates.playerBuffSmall;
  }
  if (isEnemy) return large ? templates.enemyDebuffLarge : templates.enemyDebuffSmall;
  return large ? templates.playerDebuffLarge : templates.playerDebuffSmall;
}

Ref<SceneObject> BattleEffectLabels::Place(const Template& effect, bool isEnemy, int no) const {
  const Ref<SceneObject> placed = KsCommon::AddChild(roots.effects, effect, Position(isEnemy, no));
  placed->Destroy(EFFECT_LIFE);
  return placed;
}

void BattleEffectLabels::Show2D(const Template& effect, const Rec<Skill>& skill,
                                const GuildUserAmounts& targets) const {
  PlaySkillSound(skill);
  if (IsForAll(skill)) {
    // One effect stands for all targets, at the first anchor of the player's side whichever side
    // they are on.
    Place(effect, false, 0);
    return;
  }
  for (const auto& [member, value] : targets) {
    const bool enemy = IsEnemyMember(member);
    int no = DisplayNoOf(member);
    if (!IsShown(no)) no = 0;
    // A negative amount on a heal marks a revival. The size check matters because the page's list
    // of players may be shorter than the five shown numbers.
    if (skill && skill->IsHeal() && value < 0 && !enemy && no < static_cast<int>(screen.Players.size())) {
      if (const Ref<BlinkCtrl> blink = screen.Players[no]->Get<BlinkCtrl>()) blink->Reborn();
    }
    Place(effect, enemy, no);
  }
}

void BattleEffectLabels::Show2DForTest(const Template& effect, const Rec<Skill>& skill, int targets) const {
  PlaySkillSound(skill);
  if (IsForAll(skill)) {
    Place(effect, false, 0);
    return;
  }
  // Seven targets land on anchors 0, 1, 2, 3, 4, 0 and 0.
  for (int k = 0; k < targets; k++) Place(effect, true, k >= MEMBERS_SHOWN ? 0 : k);
}

void BattleEffectLabels::ShowLabels(const GuildUserGainKinds& kinds, bool isBuff) const {
  for (const auto& [member, list] : kinds) {
    const bool enemy = IsEnemyMember(member);
    const int no = DisplayNoOf(member);
    if (!IsShown(no)) continue;
    const Ref<SceneObject> label = KsCommon::AddChild(roots.labels, TemplateFor(isBuff, enemy, no));
    const Vec3 at = Position(enemy, no);
    // The anchor's height is reduced by that of the interface's root: an anchor at 300 with the
    // root at 40 puts the label at 260.
    label->SetLocalPosition({at.x, at.y - roots.ui->LocalPosition().y, at.z});
    EffectSteps::SetBuffEffectItem(label, list);
    BattleEffectCtrl::PlayCommonSE(isBuff ? BUFF_SOUND : DEBUFF_SOUND);
    label->Destroy(EFFECT_LIFE);
  }
}

void BattleEffectLabels::ShowTestLabels(bool isBuff) const {
  for (int no = 0; no < MEMBERS_SHOWN; no++) {
    // The flag picks the side too: buffs go over the player's members, debuffs over the enemy's.
    const Ref<SceneObject> label =
        KsCommon::AddChild(roots.labels, TemplateFor(isBuff, !isBuff, no), Position(!isBuff, no));
    EffectSteps::SetBuffEffectItem(label, {1});
    BattleEffectCtrl::PlayCommonSE(isBuff ? BUFF_SOUND : DEBUFF_SOUND);
    label->Destroy(EFFECT_LIFE);
  }
}

}  // namespace olvane
