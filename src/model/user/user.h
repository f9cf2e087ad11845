#pragma once

#include "model/core/record.h"
#include "model/items/item.h"

namespace olvane {

// A player. The table's only row is the one who plays; answers describe other players with the same class.
struct User : Record<User> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  NESTED_ENUM(OS, Ios = 1, And = 2, AuMarket = 3, Amazon = 4);
  NESTED_ENUM(DECK_OPEN_TYPE, Close = 0, GuildOnly = 1, Free = 2);

  DateTime Birthday;  // when the account began
  PlayerText Caption;
  PlayerText SearchedCaption;
  int PresentsCount = 0;
  std::string InviteCode;
  PlayerText Label;
  int FavsCount = 0;
  int GuildUserScoutsCount = 0;
  std::optional<DateTime> BattleStartAt;
  std::optional<DateTime> BattleEndAt;
  std::optional<int> BattleLossTime;  // seconds that the match runs on after its end
  bool BattleClosing = false;
  int NextLevelExp = 0;
  int PrevLevelExp = 0;
  int Ap = 0;
  bool Restore = false;  // account restore data has been registered
  bool IsRookie = false;
  int MaxDeckSubBeastCount = 0;
  int Os = 0;
  int Level = 0;
  int Exp = 0;
  int Stamina = 0;  // as of LastUpdateStamina
  int UpCost = 0;   // cost points not yet allocated
  int MaxDeckCost = 0;
  int MaxDeckCostBeast = 0;
  int MaxDeckCostSubBeast = 0;
  int MaxSkillCost = 0;
  int MaxAp = 0;
  int AtkDfnSum = 0;
  int LimitCardsCount = 0;
  int AddBattleHp = 0;
  int AddRaidHp = 0;
  std::optional<DateTime> LastUpdateStamina;
  std::optional<DateTime> LastRecoveredDailyApAt;
  std::optional<DateTime> LastRecoveredBattleApAt;
  OptionalId LeaderCardId;  // a master orb, not an owned one
  OptionalId PowerupUserCardId;
  OptionalId PowerupUserBeastId;
  OptionalId EvolUserCardId;
  OptionalId EvolUserBeastId;
  std::int64_t SlimeP = 0;
  int DeckOpenType = 0;
  int MaxDeckCardCount = 0;
  int MaxDeckBeastCount = 0;
  int LimitBeastsCount = 0;
  bool Bang = false;
  OptionalId InvitedUserId;
  std::optional<DateTime> InvitedDatetime;
  std::optional<DateTime> TutorialFinishedAt;
  std::optional<DateTime> DragonBattleTutorialFinishedAt;
  OptionalId AcceptingGuildBattleId;
  std::optional<bool> FirstDeckFinished;
  std::optional<DateTime> AccessAt;
  std::optional<DateTime> FreePowderUsedAt;
  int FreePowderUsedCount = 0;
  std::optional<DateTime> DragonBattledAt;
  std::optional<DateTime> LoginAt;  // only in answers about other players

  Many<struct UserMission> UserMissions;
  Many<struct UserGeneralMission> UserGeneralMissions;
  Many<struct UserSeasonMission> UserSeasonMissions;
  Many<struct UserEventMission> UserEventMissions;
  Many<struct UserBingoMissionBoard> UserBingoMissionBoards;
  Many<struct UserCard> UserCards;
  Many<struct UserBeast> UserBeasts;
  Many<struct UserDeck> UserDecks;
  Many<struct UserItem> UserItems;
  Many<struct UserFav> UserFavs;
  Many<struct UserBlock> UserBlocks;
  Many<struct UserPotential> UserPotentials;
  Many<struct UserSlime> UserSlimes;
  Many<struct UserBoss> UserBosses;
  Many<struct UserDragon> UserDragons;
  Many<struct UserDragonBattle> UserDragonBattles;
  Many<struct UserLoginReward> UserLoginRewards;
  Many<struct UserTitle> UserTitles;
  Many<struct UserCardDictionary> UserCardDictionaries;
  Many<User> InviteUsers;
  One<struct GuildUser> GuildUser;
  One<struct UserTwitterParameter> UserTwitterParameter;
  One<struct UserSearch> UserSearch;
  One<struct UserSetting> UserSetting;
  One<struct UserSummary> UserSummary;
  One<struct UserCapture> UserCapture;
  One<struct UserScout> UserScout;
  One<struct UserRaid> UserRaid;
  One<struct UserRaidBossBattle> UserRaidBossBattle;
  One<struct UserRewardSlimeMode> UserRewardSlimeMode;
  One<struct UserRookieSearch> UserRookieSearch;
  One<struct UserTreasureBox> UserTreasureBox;
  One<struct Card> LeaderCard;
  One<struct UserCard> PowerupUserCard;
  One<struct UserCard> EvolUserCard;
  One<struct UserBeast> PowerupUserBeast;
  One<struct UserBeast> EvolUserBeast;
  One<User> InvitedUser;

  // Null until the table has arrived. Ask again after each request: a reload makes a new record.
  static Rec<User> Me() { return First(); }

  ENUM_COLUMN(Os, OS, Ios, And, AuMarket, Amazon);
  ENUM_COLUMN(DeckOpenType, DECK_OPEN_TYPE, Close, GuildOnly, Free);
  bool IsTutorialFinished() const { return TutorialFinishedAt.has_value(); }
  bool IsDragonBattleTutorialFinished() const { return DragonBattleTutorialFinishedAt.has_value(); }
  int PlayDays() const;
  // A match of the player's guild is running, its loss time included.
  bool InBattle() const;
  bool InBattleWithoutLossTime() const;
  // Within a minute of the match's end, on either side.
  bool InBattleLastOneMinute() const;
  // Of the match until it is over, then of the next slot, dated today. The earliest moment when there is no slot.
  DateTime BattleStartAtWithNext() const;
  DateTime BattleEndAtWithoutLossTime() const;
  // The current or last match, with nothing but its times; null without one.
  Rec<struct GuildBattleMatch> MatchOnlyTimes() const;
  bool IsDeckLocked() const { return InBattle(); }
  // Membership cannot change from the time that joining closes until the battle is over.
  bool IsJoinLocked() const;

  bool IsGuildJoined() const { return GuildUser.Any(); }
  Rec<struct Guild> JoinedGuild() const;
  // The one who plays holds a position that applies at their level.
  static bool IsValidPosition();
  // What that position multiplies the gains from slimes by; 1 without one.
  static float PositionSlimeExpRate();
  static float PositionSlimePennyRate();
  static float PositionSlimeGachapRate();
  static float PositionSlimeHomePointRate();

  // The one who plays blocks this player.
  bool IsBlockedByMe() const;
  // This player blocks that one.
  bool IsBlockedTarget(std::int64_t userId) const;
  bool IsBlockedTarget(const Rec<User>& target) const { return IsBlockedTarget(target->Id); }
  bool IsBlocksLimit() const;
  bool IsBlocksLimitToday() const;
  bool IsFavsLimit() const;
  // The follow by which the one who plays follows this player, or null.
  Rec<struct UserFav> UserFav() const;
  RecList<struct UserFav> UserFavFollows() const;
  RecList<struct UserFav> UserFavSilents() const;
  Rec<UserTitle> RepresentUserTitle() const;
  static RecList<struct ILetter> MyLetters();

  int Amount(std::int64_t itemId) const;
  int Amount(Item::Types type) const { return Amount(static_cast<int>(type)); }
  std::string AmountWithUnit(std::int64_t itemId) const;
  std::string AmountWithUnit(Item::Types type) const { return AmountWithUnit(static_cast<int>(type)); }
  RecList<UserMission> UserMissionsWithoutBingoMission() const;
  // Leaves out the expired ones too.
  RecList<UserGeneralMission> UserGeneralMissionsWithoutBingoMission() const;
  // The packs of the one who plays that have not expired.
  static RecList<struct UserMonthlyPack> MonthlyPacks();

  int GetStaminaWithRegain() const;
  // Until the next point; zero when none is pending.
  TimeSpan GetRegainStaminaSpan() const;
  DateTime GetFullRegainStaminaAt() const;
  DateTime NextUpdateStaminaTime() const;
  // The completed share of the level, with the experience that the home field has not sent yet.
  float ExpProgressValue() const;
  // The level that the header shows: the player's, or while the tutorial runs, the next one once its hunt has reached
  // it and presented it on this device before the server could be told.
  int ShownLevel() const;

  // Free uses of slime powder: one a day, or a rookie's allowance, or else a campaign's.
  int FreePowderUsedCountResetByDayByDay() const;
  bool UsableFreeSlimePowder() const { return FreePowderUsedCountResetByDayByDay() == 0; }
  bool UsableFreeSlimePowderForRookie() const;
  int FreePowderMaxUsageCountForRookie() const;
  int FreePowderRestCountForRookie() const;
  bool UsableFreeSlimePowderByCampaign() const;
  int FreePowderMaxUsageCountByCampaign() const;
  int FreePowderRestCountByCampaign() const;

  DateTime RookieLimitTime() const;
  // Despite its name, true while the rookie period has not ended.
  bool IsRookieLimitOver() const;
  bool IsRookiePowerBonus() const;
  // The power that is shown, with the rookie bonus.
  int AtkDfnSumAdd() const;

  Rec<UserDeck> UsedDeck() const;
  // "Deck" is any of the decks, "MainDeck" the used one.
  RecList<UserCard> UserCardsInDeck() const;
  RecList<UserCard> UserCardsInMainDeck() const;
  RecList<UserCard> UserCardsNotInDeck() const;
  RecList<UserBeast> UserBeastsInDeck() const;
  RecList<UserBeast> UserBeastsInMainDeck() const;
  RecList<UserBeast> UserBeastsInDeckBoost() const;
  RecList<UserBeast> UserBeastsInMainDeckBoost() const;
  // Neither in a slot nor boosting an orb.
  RecList<UserBeast> UserBeastsNotInDeck() const;
  RecList<struct IUserUnit> UserUnits() const;
  RecList<IUserUnit> UserUnitsNotInDeck() const;
  RecList<UserBeast> UserMainBeasts() const;
  RecList<UserBeast> UserSubBeasts() const;
  // The dragons that can boost an orb.
  RecList<UserBeast> UserBeastBoosts() const;
  // 0 for a player without such units.
  int UserCardsMaxCost() const;
  int UserCardsMinCost() const;
  int UserBeastsMaxCost() const;
  int UserBeastsMinCost() const;
  int UserSubBeastsMaxCost() const;
  int UserSubBeastsMinCost() const;

  // The strongest deck that the player could build if costs did not count.
  RecList<UserCard> IdealDeckCards() const;
  RecList<UserBeast> IdealDeckMainBeasts() const;
  RecList<UserBeast> IdealDeckSubBeasts() const;
  std::int64_t IdealDeckMaxPower() const;

  RecList<UserCard> DragonBattleMembers() const;
  float DragonBattleCardsPowerRookieRate() const { return IsRookie ? 2.0f : 1.0f; }
  // Without the bonus for guild members, which is `DragonBattleDamageRate`.
  float DragonBattleEstimateDamage() const;
  static float DragonBattleDamageRate(int guildMemberCount);

  // What the tutorial shows off; null when the player has none.
  static Rec<UserCard> TutorialUrOrb();
  static Rec<struct Skill> TutorialSKill();
};

}  // namespace olvane
