#pragma once

#include "base/ordered_map.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/gain.h"

namespace olvane {

struct Skill;

// An amount for each member, in the server's order. Members whom neither guild knew on arrival are left out.
using GuildUserAmounts = OrderedMap<Rec<GuildUser>, std::int64_t>;
// The amounts of all the members together.
std::int64_t SumOf(const GuildUserAmounts& amounts);
// For each member, the `Gain::Kind2Int` of every stat that changed.
using GuildUserGainKinds = OrderedMap<Rec<GuildUser>, std::vector<int>>;

// A main effect of a logged action.
struct MainEffect : Record<MainEffect> {
  std::int64_t Betrayer = 0;  // the guild user whom it turned against their own side, or 0
  int Level = 0;
};

// The server's account of one thing that happened in a battle.
struct GuildBattleLog : Record<GuildBattleLog> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  NESTED_ENUM(KIND, Assault = 1, Magic = 2, Heal = 3, Backup = 4, Shoot = 5, Yell = 6, Reactive = 10,
              FrontReactive = 11, BackReactive = 12, Heart = 100, BuffHeart = 101, AttackBuffHeart = 102, Limit = 200,
              Special = 300, ApRecover = 400, FinisherAttack = 500, FinisherAttackFail = 501, Subbreak = 600,
              Other = 999);
  NESTED_ENUM(HEART_TIMING, Boot = 1, Fire = 2, Finish = 3);
  NESTED_ENUM(KING_COMMANDS, Revive = 10, AttackA = 20, AttackB = 21, BeforeAngry = 30, BeforeStrongAttack = 31,
              AssaultBarrier = 50, MagicBarrier = 51, GetBroken = 60, AssaultBarrierBreak = 61, MagicBarrierBreak = 62,
              ExtendBrokenTime = 70, GetAngry = 100, Angry = 101, AngryInfinity = 102, RecoverAp = 200,
              FinisherAttack = 300, FinisherAttackFail = 301, Defeat = 302);
  using KING_KIND = GuildBattleKing::KING_KIND;

  // A reactive skill that answered the action.
  struct ReactiveSkill : Record<ReactiveSkill> {
    std::int64_t GuildUserId = 0;
    int Level = 0;
    std::int64_t SkillId = 0;
    GuildUserAmounts Damages;

    One<olvane::Skill> Skill;

    Rec<olvane::GuildUser> GuildUser() const;
  };

  std::vector<std::int64_t> ComboCardIds;
  GuildUserAmounts Damages;
  GuildUserAmounts BarrierDamages;
  GuildUserAmounts Meteors;
  GuildUserAmounts Recovers;
  GuildUserAmounts ApRecovers;
  RecList<Gain> Gains;
  std::vector<std::int64_t> Defeated;  // guild user ids
  RecList<MainEffect> MainEffects;
  RecList<ReactiveSkill> ReactiveSkills;
  DateTime CreatedAt;
  bool MaxDamage = false;
  bool MaxYell = false;
  int Kind = 0;
  std::string ShortText;
  std::string Text;
  std::optional<int> Combos;
  std::optional<int> Level;
  std::optional<bool> Revival;
  std::int64_t CardId = 0;  // a dragon's id in the entries of breaks and kings
  OptionalId HeartId;
  OptionalId SkillId;
  OptionalId SubbreakId;
  OptionalId SubbreakBeastId;
  std::int64_t GuildBattleId = 0;
  std::optional<int> HeartTiming;
  bool HasCombo = false;
  std::optional<int> LimitRate;
  OptionalId LimitId;  // the skill of the limit break that became ready
  std::optional<int> LimitLevel;
  std::int64_t UserId = 0;
  std::int64_t GuildId = 0;
  OptionalId SpecialId;
  OptionalId KingId;
  std::optional<int> KingCommands;
  std::optional<int> KingLevel;
  int MagicChainCount = 0;
  std::optional<int> MeteorsCount;
  std::optional<int> BarrierLevel;
  OptionalId ReactingSubbreakId;
  OptionalId ReactingSubbreakBeastId;
  std::optional<int> ReactingSubbreakLevel;
  bool DisplayCombo = false;

  One<struct User> User;
  One<struct Card> Card;
  One<struct Heart> Heart;
  One<struct Skill> Skill;
  One<struct Special> Special;

  ENUM_COLUMN(Kind, KIND, Assault, Magic, Heal, Backup, Shoot, Yell, Reactive, FrontReactive, BackReactive, Heart,
              BuffHeart, AttackBuffHeart, Limit, Special, ApRecover, FinisherAttack, FinisherAttackFail, Subbreak,
              Other);
  ENUM_COLUMN(HeartTiming, HEART_TIMING, Boot, Fire, Finish);
  ENUM_COLUMN(KingCommands, KING_COMMANDS, Revive, AttackA, AttackB, BeforeAngry, BeforeStrongAttack, AssaultBarrier,
              MagicBarrier, GetBroken, AssaultBarrierBreak, MagicBarrierBreak, ExtendBrokenTime, GetAngry, Angry,
              AngryInfinity, RecoverAp, Defeat);

  KING_KIND KingKindEnum() const { return GuildBattleKing::KindOf(KingId); }
  bool IsVuvevu() const { return KingKindEnum() == KING_KIND::vuvevu; }
  bool IsAtlas() const { return KingKindEnum() == KING_KIND::atlas; }
  bool IsAndSubBreak() const { return SubbreakBeastId.has_value(); }

  // The texts name the players who acted, as they typed their names: a character that is drawn as nothing (a right to
  // left mark, a bell) shows as the mark that a player's text shows for it, as it does everywhere else, so that a name
  // with one reads apart from the name without it.
  void OnFilled() override;
  bool IsSelf() const;
  bool IsAlly() const;
  bool IsEnemy() const { return !IsAlly(); }
  // The member who acted, of either guild.
  Rec<olvane::GuildUser> GuildUser() const;

  GuildUserAmounts GuildUserGainVolumes() const;
  GuildUserGainKinds GuildUserBuffKinds() const;
  GuildUserGainKinds GuildUserDebuffKinds() const;
};

}  // namespace olvane
