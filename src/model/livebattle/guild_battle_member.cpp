/*
 * Maps one member's place in a battle and links it to the guild member and the user. For either
 * guild's member, go through GuildBattleMatch::GuildUser, which looks the same GuildUserId up on
 * both sides.
 */
#include "model/livebattle/guild_battle_member.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GuildBattleMember, EXTRAS(CreatedAt),
       COLUMNS(Id, GuildBattleMatchId, Index, GuildUserId, Hp, MaxHp, OriginHp, AssaultAtkGain, AssaultDfnGain,
               MagicAtkGain, MagicDfnGain, AssaultAtkCapExtension, AssaultDfnCapExtension, MagicAtkCapExtension,
               MagicDfnCapExtension, StunAt, JoinedAt, UserId, AttendAtkDfnSum, ReceivedDamage, GivenYell, MaxDamage,
               MaxYell, GivenStunCount),
       COLUMNS(ReceivedStunCount, AssaultCount, MagicCount, HealCount, BackupCount, ShootCount, YellCount,
               CriticalCount, CountComboChain, AutoAt, RevivedAt, ApRecoveredAt, FreeSkillCount),
       LINK(GuildUser, GuildUserId), LINK(User, UserId));

}  // namespace olvane
