#pragma once

#include "base/numbers.h"
#include "model/core/record.h"
#include "model/masters/icon.h"
#include "model/units/resonance.h"

namespace olvane {

// A skill that orbs carry and guild battles use.
struct Skill : Record<Skill>, Resonance {
  NESTED_ENUM(KIND, Assault = 1, Magic = 2, Heal = 3, Backup = 4, Shoot = 5, Yell = 6, Reactive = 10,
              FrontReactive = 11, BackReactive = 12, Heart = 100, Limit = 200);
  NESTED_ENUM(MARKER, NoMarker = 0, Default = 1, Inherit = 2);
  NESTED_ENUM(ACTIVATE_SWITCH_KIND, Always = 0, ForAliveEnemy = 1, ForStunEnemy = 2, ForAliveAlly = 11,
              ForStunAlly = 12, ForTwoEnemy = 102, ForThreeEnemy = 103, ForOneOfAllyOrEnemy = 1000,
              StunAndForLiveEnemy = 1001, ForOneOfAllyAndEnemy = 2000, ForLiveAllyAndStunEnemy = 2001,
              ForStunAllyOrStunEnemy = 2002, ForStunAllyOrLiveEnemy = 2003,
              ForAliveAndStunEnemyIfTotalStunningCountMoreThanOrEqualHalf = 3001, ForAliveAllyWithLessThanHalfHp = 3002,
              ForAliveEnemyOrOver50Ap = 3003);
  NESTED_ENUM(FIRE_STATUS, AliveStun = 0, Alive = 1, Stun = 2);
  NESTED_ENUM(EFFECT_TYPE, Effect2d = 0, Effect3d = 1, None = 2);
  NESTED_ENUM(PARTICLE_KIND, NoParticleKind = 0, AllTarget2d = 1);

  // The three numbers of `SortKey`.
  NESTED_ENUM(DISPLAY_KIND, Front = 0, Back = 1, Reactive = 2);
  NESTED_ENUM(DISPLAY_KIND_SECONDSORT, Inherit = 1, IsSecret = 2, IsLimit = 3);
  NESTED_ENUM(DISPLAY_KIND_THIRD_FRONTSORT, Assault = 0, Magic = 1, Heal = 2);
  NESTED_ENUM(DISPLAY_KIND_THIRD_BACKSORT, Backup = 0, Shoot = 1, Yell = 2);
  NESTED_ENUM(DISPLAY_KIND_THIRD_REACTIVESORT, Reactive = 0, FrontReactive = 1, BackReactive = 2);

  int ActivateSwitchKind = 0;
  bool Refactored = false;  // the next two columns hold, instead of those of the skill effect
  bool InternalFire = false;
  bool TargetCanExtend = false;
  std::string Label;
  std::string Text;
  std::string Tag;  // tags joined by ":"
  std::string FlavorText;
  std::optional<int> Kind;
  std::string SkillActionName;
  std::optional<int> Marker;
  std::int64_t SkillEffectId = 0;
  std::int64_t SkillSideEffect1Id = 0;
  std::int64_t SkillSideEffect2Id = 0;
  int Ap = 0;
  int Cost = 0;
  int AvailableNum = 0;  // uses that each orb with the skill adds
  int MaxAvailableNum = 0;
  int MaxLevel = 0;
  int EffectType = 0;
  int FireStatus = 0;
  OptionalId Effect3dId;
  OptionalId Effect2dId;
  OptionalId IconId;
  int ParticleKind = 0;
  int Version = 0;  // of the effect's asset bundle
  OptionalId SeId;
  std::optional<DateTime> PublishAt;
  bool AvailableToKing = false;
  bool ChangeToKing = false;  // acts differently against a king dragon

  One<struct SkillEffect> SkillEffect;
  One<struct SkillSideEffect> SkillSideEffect1;
  One<struct SkillSideEffect> SkillSideEffect2;
  One<struct Icon> Icon;
  Many<struct SkillParam> SkillParams;
  Many<struct CardSkill> CardSkills;

  ENUM_COLUMN(Kind, KIND, Assault, Magic, Heal, Backup, Shoot, Yell, Reactive, FrontReactive, BackReactive, Heart,
              Limit);
  ENUM_COLUMN(Marker, MARKER, NoMarker, Default, Inherit);
  ENUM_COLUMN(ActivateSwitchKind, ACTIVATE_SWITCH_KIND, Always, ForAliveEnemy, ForStunEnemy, ForAliveAlly, ForStunAlly,
              ForTwoEnemy, ForThreeEnemy, ForOneOfAllyOrEnemy, StunAndForLiveEnemy, ForOneOfAllyAndEnemy,
              ForLiveAllyAndStunEnemy, ForStunAllyOrStunEnemy, ForStunAllyOrLiveEnemy,
              ForAliveAndStunEnemyIfTotalStunningCountMoreThanOrEqualHalf, ForAliveAllyWithLessThanHalfHp,
              ForAliveEnemyOrOver50Ap);
  ENUM_COLUMN(FireStatus, FIRE_STATUS, AliveStun, Alive, Stun);
  ENUM_COLUMN(EffectType, EFFECT_TYPE, Effect2d, Effect3d, None);
  ENUM_COLUMN(ParticleKind, PARTICLE_KIND, NoParticleKind, AllTarget2d);

  // The line for which a deck may choose the skill. A reactive skill suits both.
  bool IsFront() const { return IsAssault() || IsMagic() || IsHeal() || IsReactive() || IsFrontReactive(); }
  bool IsBack() const { return IsBackup() || IsShoot() || IsYell() || IsReactive() || IsBackReactive(); }

  // The list that shows the skill: all but the six action kinds count as reactive.
  DISPLAY_KIND DisplayKind() const;
  bool IsDisplayFront() const { return DisplayKind() == DISPLAY_KIND::Front; }
  bool IsDisplayBack() const { return DisplayKind() == DISPLAY_KIND::Back; }
  bool IsDisplayReactive() const { return DisplayKind() == DISPLAY_KIND::Reactive; }
  int DisplayKindSortDetail() const;
  std::string DisplayKindLabel() const;
  // The text that skill lists sort by, such as "_01_03_02". An ordinary skill is of group 0.
  std::string SortKey(DISPLAY_KIND_SECONDSORT group) const;

  // The skills whose icon is in the icon table, in table order.
  static RecList<Skill> SkillsHasIcon();

  // The uses that `holders` orbs carrying the skill give together, in 64 bits: neither figure from the tables can wrap
  // the product.
  std::int64_t UsesOf(std::int64_t holders) const { return SaturatingMultiply<std::int64_t>(AvailableNum, holders); }

  bool IsTargetCanExtend() const;
  bool IsInternalFire() const;
  bool IsPublishing() const;

  std::int64_t Get2DEffectId() const { return Effect2dId.value_or(Id); }
  std::int64_t Get3DEffectId() const { return Effect3dId.value_or(Id); }
  // -1 for a skill without a battle effect.
  std::int64_t GetEffectId() const;
  std::int64_t GetSEId() const { return SeId.value_or(GetEffectId()); }
  std::string GetSkillEffectNamePrefix() const { return IsEffect3d() ? "3D" : "2D"; }
  // "2D_00012"
  std::string GetSkillEffectName() const;
};

}  // namespace olvane
