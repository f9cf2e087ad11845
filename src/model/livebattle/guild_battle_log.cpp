/*
 * Converts a battle's log entries and works out who acted and what changed for whom. Amount maps
 * turn guild user ids into members while an entry is converted, whereas gains and the acting
 * member are looked up when asked for. Lookups by id search the player's guild before the enemy's.
 */
#include "model/livebattle/guild_battle_log.h"

#include "base/player_text.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/user/user.h"

namespace olvane {

std::int64_t SumOf(const GuildUserAmounts& amounts) {
  std::int64_t sum = 0;
  for (const auto& [member, amount] : amounts) sum += amount;
  return sum;
}
namespace {

// The test picks the sign of the change. A member gets an entry only once a gain passes it, and a
// stat changed twice is listed twice.
template <class Test>
GuildUserGainKinds KindsOfGains(const RecList<Gain>& gains, Test counts) {
  GuildUserGainKinds kinds;
  for (const Rec<Gain>& gain : gains) {
    const Rec<GuildUser> member = gain->GuildUser();
    if (member && counts(gain->Value)) kinds[member].push_back(gain->Kind2Int());
  }
  return kinds;
}

}  // namespace

// Has to stand before the RECORD lines below, whose fields of this type are converted through it.
template <>
struct DataConverter<GuildUserAmounts> {
  static GuildUserAmounts Convert(const Data& data) {
    GuildUserAmounts amounts;
    for (const auto& [id, amount] : data.ToObject()) {
      // The keys are guild user ids as text, hence the step through Data to get a number.
      if (const auto member = EnemyGuildUser::FindOnEitherSide(Data(id).ToLong())) amounts.Set(member, amount.ToLong());
    }
    return amounts;
  }
};

RECORD(MainEffect, COLUMNS(Betrayer, Level));
RECORD(GuildBattleLog::ReactiveSkill, COLUMNS(GuildUserId, Level, SkillId, Damages), LINK(Skill, SkillId));
RECORD(GuildBattleLog,
       EXTRAS(ComboCardIds, Damages, BarrierDamages, Meteors, Recovers, ApRecovers, Gains, Defeated, MainEffects,
              ReactiveSkills, CreatedAt),
       COLUMNS(MaxDamage, MaxYell, Id, Kind, ShortText, Text, Combos, Level, Revival, CardId, HeartId, SkillId,
               SubbreakId, SubbreakBeastId, GuildBattleId, HeartTiming, HasCombo, LimitRate, LimitId, LimitLevel,
               UserId, GuildId, SpecialId, KingId),
       COLUMNS(KingCommands, KingLevel, MagicChainCount, MeteorsCount, BarrierLevel, ReactingSubbreakId,
               ReactingSubbreakBeastId, ReactingSubbreakLevel, DisplayCombo),
       LINK(User, UserId), LINK(Card, CardId), LINK(Heart, HeartId), LINK(Skill, SkillId), LINK(Special, SpecialId));

Rec<GuildUser> GuildBattleLog::ReactiveSkill::GuildUser() const {
  return EnemyGuildUser::FindOnEitherSide(GuildUserId);
}

void GuildBattleLog::OnFilled() {
  // The received texts are overwritten, so later readers get the shown form without converting it
  // again.
  ShortText = PlayerText(ShortText).Shown();
  Text = PlayerText(Text).Shown();
}

bool GuildBattleLog::IsSelf() const { return UserId == olvane::User::Me()->Id; }

bool GuildBattleLog::IsAlly() const {
  // A player without a guild has no GuildUser here; each entry then counts as an enemy's, even one
  // for which IsSelf is true.
  const auto me = olvane::User::Me()->GuildUser();
  return me && me->GuildId == GuildId;
}

Rec<GuildUser> GuildBattleLog::GuildUser() const {
  // The entry carries a user id, not a guild user id, so FindOnEitherSide cannot serve here and
  // both guilds are searched by UserId.
  const auto acted = [this](const auto& member) { return member->UserId == UserId; };
  const auto ally = olvane::GuildUser::First(acted);
  return ally ? ally : Seq::FirstOrNull(EnemyGuildUser::Models().ToList(), acted);
}

// Buffs and debuffs are netted. For one member with assault_atk +5 and magic_dfn -3 this gives 2,
// while the buff kinds are {1} and the debuff kinds {8}. Changes that cancel out leave the member
// listed with 0.
GuildUserAmounts GuildBattleLog::GuildUserGainVolumes() const {
  GuildUserAmounts volumes;
  for (const Rec<Gain>& gain : Gains) {
    if (const auto member = gain->GuildUser()) volumes[member] += gain->Value;
  }
  return volumes;
}

GuildUserGainKinds GuildBattleLog::GuildUserBuffKinds() const {
  // A change of 0 is neither a buff nor a debuff, so both methods skip it.
  return KindsOfGains(Gains, [](int value) { return value > 0; });
}

GuildUserGainKinds GuildBattleLog::GuildUserDebuffKinds() const {
  return KindsOfGains(Gains, [](int value) { return value < 0; });
}

}  // namespace olvane
