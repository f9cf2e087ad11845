/*
 * Answers the battle presentation's questions about one action from its log entry, or from fixed
 * values in the test class. The base class keeps no results and dereferences the log unchecked, so
 * it needs a log that is not null. Its questions about the kind of skill go through SkillKindIs to
 * the virtual GetSkill; a subclass that replaces GetSkill thereby changes every kind question it
 * leaves alone, as IsBackup and IsShoot in the test class.
 */
#include "guildbattle/effect/effect_parameter.h"

#include "model/guild/guild_user.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"

namespace olvane {

// Looks only at the first main effect, where the id 0 stands for no betrayer.
Rec<GuildUser> EffectParameter::GetBetrayer() const {
  if (log->MainEffects.empty() || !log->MainEffects.front() || log->MainEffects.front()->Betrayer == 0) return nullptr;
  const std::int64_t id = log->MainEffects.front()->Betrayer;
  // The own guild is searched first; the enemy's members are asked only when that finds nobody.
  if (Rec<GuildUser> own = GuildUser::Find(id)) return own;
  return EnemyGuildUser::Models().Find(id);
}

// Without a manager or a running battle the list is empty, and so GetTargetCount gives 0.
std::vector<EffectParameter::DamageTarget> EffectParameter::DamageTargetList() const {
  std::vector<DamageTarget> targets;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle) return targets;
  for (const auto& [member, damage] : log->Damages) {
    // Leaves out null members and the own side. With 300 on an enemy and 50 on an own member the
    // list holds the 300 alone, while GetTotalDamage sums the unfiltered log to 350.
    if (!member || !state->GuildBattle->IsEnemy(member)) continue;
    targets.emplace_back(state->DisplayNo(member), damage);
  }
  return targets;
}

Rec<Skill> EffectParameter::GetSkill() const { return log->Skill(); }

Rec<Heart> EffectParameter::GetHeart() const { return log->Heart(); }

// An action without a skill is of no kind, so all the questions built on this answer false.
bool EffectParameter::SkillKindIs(int kind) const {
  const Rec<Skill> skill = GetSkill();
  return skill && skill->Kind == kind;
}

// Decided by the skill's kind alone; the logged damages are not looked at.
bool EffectParameter::IsDamagedEffect() const {
  return SkillKindIs(static_cast<int>(Skill::KIND::Assault)) || SkillKindIs(static_cast<int>(Skill::KIND::Magic));
}

// Counts the raw log entries, not the filtered DamageTargetList. With no entry at all an assault
// is neither single nor multi.
bool EffectParameter::IsSingleAssault() const {
  return SkillKindIs(static_cast<int>(Skill::KIND::Assault)) && log->Damages.size() == 1;
}

bool EffectParameter::IsMultiAssault() const {
  return SkillKindIs(static_cast<int>(Skill::KIND::Assault)) && log->Damages.size() > 1;
}

bool EffectParameter::IsMagic() const { return SkillKindIs(static_cast<int>(Skill::KIND::Magic)); }
bool EffectParameter::IsYell() const { return SkillKindIs(static_cast<int>(Skill::KIND::Yell)); }
bool EffectParameter::IsHeal() const { return SkillKindIs(static_cast<int>(Skill::KIND::Heal)); }
bool EffectParameter::IsBackup() const { return SkillKindIs(static_cast<int>(Skill::KIND::Backup)); }
bool EffectParameter::IsShoot() const { return SkillKindIs(static_cast<int>(Skill::KIND::Shoot)); }

std::int64_t EffectParameter::GetTotalDamage() const { return SumOf(log->Damages); }

std::int64_t EffectParameter::GetTotalBarrierDamage() const { return SumOf(log->BarrierDamages); }

// An action outside a combo counts as 1; one marked as a combo but without a number gives 0.
int EffectParameter::GetComboCount() const {
  if (!log->HasCombo) return 1;
  return log->Combos.value_or(0);
}

Rec<Card> EffectParameter::GetMainCard() const { return log->Card(); }

// Falls back to the acting card, so that a caller may read the first id. Combo ids are ignored
// unless HasCombo is set.
std::vector<std::int64_t> EffectParameter::GetPrevComboCardIds() const {
  if (log->HasCombo && !log->ComboCardIds.empty()) return log->ComboCardIds;
  return {log->CardId};
}

// Of the two templates, skillEffectTemplate goes to the base class and effectTemplate is kept as
// the fallback of GetSkillEffectTemplate. The card ids keep their defaults until the setters
// replace them.
EffectParameterForTest::EffectParameterForTest(Rec<GuildBattleLog> log, Template skillEffectTemplate,
                                               std::int64_t effectId, int targetCount,
                                               std::vector<std::int64_t> targetCardIds,
                                               std::vector<std::int64_t> targetDamages, bool showBuffAndDebuffEffect,
                                               std::int64_t damageCount, int comboCount, int cutinComboCount,
                                               std::string se1Filename, std::string se2Filename,
                                               Template effectTemplate)
    : EffectParameter(std::move(log), std::move(skillEffectTemplate)),
      ShowBuffAndDebuffEffect(showBuffAndDebuffEffect),
      effectId(effectId),
      targetCount(targetCount),
      targetCardIds(std::move(targetCardIds)),
      targetDamages(std::move(targetDamages)),
      damageCount(damageCount),
      comboCount(comboCount),
      cutinComboCount(cutinComboCount),
      m_se1_filename(std::move(se1Filename)),
      m_se2_filename(std::move(se2Filename)),
      m_EffectTemplate(std::move(effectTemplate)) {}

// The index doubles as the display number: a count of 2 with damages 100, 200, 300 gives (0, 100)
// and (1, 200). A count above the number of damages makes at() throw.
std::vector<EffectParameter::DamageTarget> EffectParameterForTest::DamageTargetList() const {
  std::vector<DamageTarget> targets;
  for (int i = 0; i < targetCount; i++) targets.emplace_back(i, targetDamages.at(i));
  return targets;
}

// One newly made user with the amount 1, whatever the log says.
GuildUserAmounts EffectParameterForTest::BuffTargets() const { return {{GuildUser::Make(), 1}}; }

GuildUserAmounts EffectParameterForTest::HealTargets() const { return {{GuildUser::Make(), 1}}; }

// A skill given through SetSkill wins; otherwise the effect's id is looked up as a skill id.
Rec<Skill> EffectParameterForTest::GetSkill() const { return skill ? skill : Skill::Find(effectId); }

Rec<Heart> EffectParameterForTest::GetHeart() const { return Heart::Find(effectId); }

// Follows the skill, unlike the fixed answers beside it, because PlayCutin chooses the chain
// cut-in by it.
bool EffectParameterForTest::IsMagic() const {
  const Rec<Skill> skill = GetSkill();
  return skill && skill->Kind == static_cast<int>(Skill::KIND::Magic);
}

Rec<Card> EffectParameterForTest::GetMainCard() const { return Card::Find(mainCardId); }

std::vector<std::int64_t> EffectParameterForTest::GetPrevComboCardIds() const {
  // Clamped before the cast, since a negative int would become a huge size_t and fail the test
  // below.
  const auto count = static_cast<std::size_t>(std::max(cutinComboCount, 0));
  // Checked before the iterators are formed, as going past the end would be undefined. With the
  // five default ids a count of 3 returns the first three and 6 throws.
  if (count > prevComboCardIds.size()) throw std::out_of_range("fewer combo cards than the cut-in shows");
  return {prevComboCardIds.begin(), prevComboCardIds.begin() + static_cast<std::ptrdiff_t>(count)};
}

Template EffectParameterForTest::GetSkillEffectTemplate() const {
  return skillEffectTemplate ? skillEffectTemplate : m_EffectTemplate;
}

}  // namespace olvane
