/*
 * Binds the player record to the users table and counts the days of play. The table entry names
 * the stored columns, a count, an extra value and the relations to other records. LINK_BY
 * relations are found by a key that the other record holds, while LINK relations follow an id
 * stored on the user. PlayDays then works from LoginAt and Birthday, which are both named in that
 * entry.
 */
#include "model/user/user.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

// InvitedUserId serves two relations in opposite directions. InviteUsers gathers the records whose
// InvitedUserId is this user's id, while InvitedUser follows the InvitedUserId of this user. For a
// user with id 7 and InvitedUserId 3, InvitedUser looks up id 3 and InviteUsers looks for records
// that hold 7.
TABLE(User, "users", COLUMNS(Birthday, Caption, SearchedCaption), COUNTS(PresentsCount),
      COLUMNS(InviteCode, Label, FavsCount, GuildUserScoutsCount, BattleStartAt, BattleEndAt, BattleLossTime,
              BattleClosing, NextLevelExp, PrevLevelExp, Ap, Restore, IsRookie, MaxDeckSubBeastCount, Id, Os, Level,
              Exp, Stamina, UpCost, MaxDeckCost, MaxDeckCostBeast, MaxDeckCostSubBeast, MaxSkillCost, MaxAp, AtkDfnSum,
              LimitCardsCount, AddBattleHp, AddRaidHp, LastUpdateStamina, LastRecoveredDailyApAt,
              LastRecoveredBattleApAt, LeaderCardId, PowerupUserCardId, PowerupUserBeastId, EvolUserCardId,
              EvolUserBeastId, SlimeP, DeckOpenType, MaxDeckCardCount, MaxDeckBeastCount, LimitBeastsCount, Bang,
              InvitedUserId, InvitedDatetime, TutorialFinishedAt, DragonBattleTutorialFinishedAt,
              AcceptingGuildBattleId, FirstDeckFinished, AccessAt, FreePowderUsedAt, FreePowderUsedCount,
              DragonBattledAt),
      EXTRAS(LoginAt), LINK_BY(UserMissions, UserId), LINK_BY(UserGeneralMissions, UserId),
      LINK_BY(UserSeasonMissions, UserId), LINK_BY(UserEventMissions, UserId), LINK_BY(UserBingoMissionBoards, UserId),
      LINK_BY(UserCards, UserId), LINK_BY(UserBeasts, UserId), LINK_BY(UserDecks, UserId), LINK_BY(UserItems, UserId),
      LINK_BY(UserFavs, UserId), LINK_BY(UserBlocks, UserId), LINK_BY(UserPotentials, UserId),
      LINK_BY(UserSlimes, UserId), LINK_BY(UserBosses, UserId), LINK_BY(UserDragons, UserId),
      LINK_BY(UserDragonBattles, UserId), LINK_BY(UserLoginRewards, UserId), LINK_BY(UserTitles, UserId),
      LINK_BY(UserCardDictionaries, UserId), LINK_BY(InviteUsers, InvitedUserId), LINK_BY(GuildUser, UserId),
      LINK_BY(UserTwitterParameter, UserId), LINK_BY(UserSearch, UserId), LINK_BY(UserSetting, UserId),
      LINK_BY(UserSummary, UserId), LINK_BY(UserCapture, UserId), LINK_BY(UserScout, UserId), LINK_BY(UserRaid, UserId),
      LINK_BY(UserRaidBossBattle, UserId), LINK_BY(UserRewardSlimeMode, UserId), LINK_BY(UserRookieSearch, UserId),
      LINK_BY(UserTreasureBox, UserId), LINK(LeaderCard, LeaderCardId), LINK(PowerupUserCard, PowerupUserCardId),
      LINK(EvolUserCard, EvolUserCardId), LINK(PowerupUserBeast, PowerupUserBeastId),
      LINK(EvolUserBeast, EvolUserBeastId), LINK(InvitedUser, InvitedUserId));

// Birthday is the starting date while LoginAt is unset, so the count does not depend on a login
// time being present.
int User::PlayDays() const { return Times::DaysFrom(LoginAt.value_or(Birthday)); }

}  // namespace olvane
