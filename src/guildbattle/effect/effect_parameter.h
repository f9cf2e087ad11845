#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/template.h"
#include "model/livebattle/guild_battle_log.h"

namespace olvane {

struct Card;
struct Heart;
struct Skill;

// All that the battle presentation asks about one action: who was hit and for how much, who gained or healed, which
// skill and cards acted, and which effect to play. Every answer is worked out again from the log entry.
class EffectParameter {
 public:
  // A hit enemy's display number and the damage it took.
  using DamageTarget = std::pair<int, std::int64_t>;

  EffectParameter(Rec<GuildBattleLog> log, Template skillEffectTemplate)
      : log(std::move(log)), skillEffectTemplate(std::move(skillEffectTemplate)) {}
  virtual ~EffectParameter() = default;

  const Rec<GuildBattleLog>& GetLog() const { return log; }
  // The member whom an internal fire turned against their own side, or null.
  Rec<GuildUser> GetBetrayer() const;

  virtual int GetTargetCount() const { return static_cast<int>(DamageTargetList().size()); }
  // The enemies hit, in the server's order.
  virtual std::vector<DamageTarget> DamageTargetList() const;
  virtual GuildUserGainKinds BuffKinds() const { return log->GuildUserBuffKinds(); }
  virtual GuildUserGainKinds DebuffKinds() const { return log->GuildUserDebuffKinds(); }
  virtual GuildUserAmounts BuffTargets() const { return log->GuildUserGainVolumes(); }
  // A negative amount is a revival.
  virtual GuildUserAmounts HealTargets() const { return log->Recovers; }
  virtual Rec<Skill> GetSkill() const;
  virtual Rec<Heart> GetHeart() const;
  virtual std::optional<int> GetLevel() const { return log->Level; }
  virtual bool IsDamagedEffect() const;
  virtual bool IsSingleAssault() const;
  virtual bool IsMultiAssault() const;
  virtual bool IsMagic() const;
  virtual bool IsYell() const;
  virtual bool IsHeal() const;
  virtual bool IsBackup() const;
  virtual bool IsShoot() const;
  virtual std::int64_t GetTotalDamage() const;
  virtual std::int64_t GetTotalBarrierDamage() const;
  virtual int GetComboCount() const;
  virtual Rec<Card> GetMainCard() const;
  // The cards of the combo, the acting one first; never empty.
  virtual std::vector<std::int64_t> GetPrevComboCardIds() const;
  // Empty for a skill without an effect.
  virtual Template GetSkillEffectTemplate() const { return skillEffectTemplate; }

 protected:
  bool SkillKindIs(int kind) const;

  Rec<GuildBattleLog> log;
  Template skillEffectTemplate;
};

// Fixed values in place of a logged action, for the tutorial and the effect test bench.
class EffectParameterForTest : public EffectParameter {
 public:
  EffectParameterForTest(Rec<GuildBattleLog> log, Template skillEffectTemplate, std::int64_t effectId, int targetCount,
                         std::vector<std::int64_t> targetCardIds, std::vector<std::int64_t> targetDamages,
                         bool showBuffAndDebuffEffect, std::int64_t damageCount, int comboCount, int cutinComboCount,
                         std::string se1Filename, std::string se2Filename, Template effectTemplate);

  // Sounds played at the start of the 3D animation and with the first hit, in place of the skill's own.
  const std::string& SE1_FILENAME() const { return m_se1_filename; }
  const std::string& SE2_FILENAME() const { return m_se2_filename; }
  void SetMainCardId(std::int64_t id) { mainCardId = id; }
  void SetPrevComboCardIds(std::vector<std::int64_t> ids) { prevComboCardIds = std::move(ids); }
  // A replayed action of a skill of the battle's own (a mate's call of the hero) names that skill, not the one whose
  // id is its effect's number: the hero's blow, whose effect is the plain attack's, was named たたかう.
  void SetSkill(Rec<Skill> played) { skill = std::move(played); }
  const std::vector<std::int64_t>& GetTargetCardIds() const { return targetCardIds; }

  int GetTargetCount() const override { return targetCount; }
  std::vector<DamageTarget> DamageTargetList() const override;
  GuildUserGainKinds BuffKinds() const override { return {}; }
  GuildUserAmounts BuffTargets() const override;
  GuildUserAmounts HealTargets() const override;
  Rec<Skill> GetSkill() const override;
  Rec<Heart> GetHeart() const override;
  std::optional<int> GetLevel() const override { return 1; }
  bool IsDamagedEffect() const override { return true; }
  bool IsSingleAssault() const override { return true; }
  bool IsMultiAssault() const override { return false; }
  bool IsMagic() const override;
  bool IsYell() const override { return false; }
  bool IsHeal() const override { return false; }
  std::int64_t GetTotalDamage() const override { return damageCount; }
  int GetComboCount() const override { return comboCount; }
  Rec<Card> GetMainCard() const override;
  std::vector<std::int64_t> GetPrevComboCardIds() const override;
  Template GetSkillEffectTemplate() const override;

  bool ShowBuffAndDebuffEffect = false;

 private:
  std::int64_t effectId = 0;
  Rec<Skill> skill;
  int targetCount = 0;
  std::vector<std::int64_t> targetCardIds;
  std::vector<std::int64_t> targetDamages;
  std::int64_t damageCount = 0;
  int comboCount = 0;
  int cutinComboCount = 0;
  std::int64_t mainCardId = 5;
  std::vector<std::int64_t> prevComboCardIds{5, 5, 5, 5, 5};
  std::string m_se1_filename;
  std::string m_se2_filename;
  Template m_EffectTemplate;
};

}  // namespace olvane
