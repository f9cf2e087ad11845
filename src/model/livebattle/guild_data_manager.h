#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/kept_battle_logs.h"
#include "net/data.h"

namespace olvane {

struct Heart;
struct Subbreak;
class GuildDataManager;

// Keeps the battle's displays still: while any hold is kept, the battle page runs no synchronised update. A
// presentation takes one as it starts and lets it go as it gives the screen back, so that one that ends while another
// still plays does not set the other's displays moving. A hold lets go once, by `Release` or with its last copy.
class UIUpdateHold {
 public:
  UIUpdateHold() = default;  // holds nothing
  void Release() const;
  bool Held() const;

 private:
  friend class GuildDataManager;
  struct Kept;
  explicit UIUpdateHold(std::shared_ptr<Kept> kept) : kept(std::move(kept)) {}
  std::shared_ptr<Kept> kept;
};

// The live state of the running battle, kept current by the guild's channel and by the answers to the player's
// actions. It is placed in the battle scenes and ends with them. Screens read through it at every update and keep no
// copies.
class GuildDataManager : public Component {
  COMPONENT(GuildDataManager, Component);

 public:
  static constexpr int SUBBREAK_LIMIT_TIME = 30;
  static constexpr int FRONT_LINE = 1;
  static constexpr int BACK_LINE = 2;

  Rec<olvane::GuildBattle> GuildBattle;
  std::int64_t GuildBattleScheduleId = -1;
  bool IsGuildBattleEventKing = false;
  bool IsCanceled = false;

  int MaxHitPoint = 0;
  int HitPoint = 0;
  int MaxActionPoint = 0;
  int ActionPoint = 0;
  int AliveAllyFrontCount = 0;
  // When the player fainted, by the server's clock, while the player lies fainted.
  std::optional<DateTime> StunnedAt;
  int AliveEnemyFrontCount = 0;
  int RemainCheers = 0;
  std::vector<int> GuildStampIds;

  // All that have arrived, by ascending id.
  KeptBattleLogs BattleLogs;
  // The newest of the battle's chat, oldest first, no more than the talk keeps; those before them were let go.
  RecList<GuildMessage> Messages;
  std::int64_t MessagesLetGo = 0;

  // What was last shown, so that reopening the screen replays nothing. The Update functions store them.
  std::int64_t LastBattleLogUnixTime = 0;
  std::int64_t LastMessageUnixTime = 0;
  std::int64_t LastApRecoverUnixTime = 0;
  std::int64_t LastSpecialInvokedUnixTime = 0;
  std::int64_t LastDragonBreakUnixTime = 0;

  Rec<olvane::GuildBattleKing> GuildBattleKing;  // null against a guild
  // The newest changes of the king's phase, oldest first: a battle has a handful, and pushes may bring any number.
  // Those before them were let go. A king that comes at a higher level in the phase it stood in has gone round its
  // phases between two records, and counts as a change too.
  static constexpr std::size_t MAX_PHASE_CHANGES = 16;
  RecList<olvane::GuildBattleKing> GuildBattleKingPhaseChangeHistoriesForAtlas;
  // Beside each change, the newest row of the log that came with it or before it: what happened before the change.
  std::vector<std::int64_t> PhaseChangesLastLogIds;
  std::size_t PhaseChangesLetGo = 0;
  std::int64_t KingMaxHp = 0;
  std::int64_t KingHp = 0;
  int KingLv = 0;
  int KingMaxBarrier = 0;
  int KingBarrier = 0;

  // Null outside the battle scenes.
  static Ref<GuildDataManager> Instance();

  // Whether the displays follow the battle: not while any presentation holds them.
  bool EnableUIUpdate() const { return uiUpdateHolds == 0; }
  // For how long, in game time, the displays have stood still without a break; 0 while they follow the battle.
  double UIUpdateHeldSeconds() const;
  // Holds them for a presentation on the battle of the scenes; nothing when there is none.
  [[nodiscard]] static UIUpdateHold HoldUIUpdate();

  // Starts from an answer of `GuildBattlesApi::Init` that has a battle, and follows the channel from the push that it
  // had brought when the answer was asked for (`GuildPushesSoFar`).
  void Init(const Data& answer, bool isKingBattle, std::uint64_t pushesBefore);
  // Whether a battle's answer seats the player among its side's slots: one that does not cannot be shown.
  static bool SeatsThePlayer(const Data& answer);
  // The same, from the pushes that the channel has brought so far: for an answer that has only just come.
  void Init(const Data& answer, bool isKingBattle);
  // In place of `Init`: there is then no battle, and the questions below give the tutorial's answers.
  void InitForTutorial();
  // Takes the statuses of an action's answer, unless something newer has arrived.
  void StatusRefresh(const Data& answer);
  // Works out again all that follows from `GuildBattle`.
  void SetResponseBattleData();
  // `dated` takes the faint's moment from the battle's record of the player, which only the entering answer brings.
  void TakeStun(bool dated);
  bool enteringAnswer = false;

  void UpdateLastMessageUnixTime(std::int64_t time);
  void UpdateLastBattleLogUnixTime(std::int64_t time);
  void UpdateLastApRecoverUnixTime(std::int64_t time);
  void UpdateLastSpecialInvokedUnixTime(std::int64_t time);
  void UpdateLastDragonBreakUnixTime(std::int64_t time);
  void UpdateHeartInvokedGuildUserIds(std::int64_t guildUserId);
  void UpdateSubbreakInvokedGuildUserIds(std::int64_t guildUserId);
  // The cut-in has not been played yet.
  bool CanHeartEffect(std::int64_t guildUserId) const;
  bool CanSpecialEffect() const;

  // Holds an action back for a random while in the battle's first seconds, when every member acts at once.
  static Routine WaitApiRequestIfNeed();
  static bool NeedWaitApiRequest();
  static float WaitApiSecs();

  static int MaxAp();
  void UpdateAp(int value, int maxAp);
  // Takes the AP that an action's answer has just given the player's record.
  void TakePlayersAp();
  // Takes the cheers left that an answer gives; none when it gives nothing.
  void TakeRemainCheers(int remaining) { RemainCheers = remaining; }
  // Gives back an automatic recovery that happened while the request was on its way, and that its answer lacks; the
  // recoveries until the request began, which its answer holds, are taken as applied.
  void RecoverApForEventKing(const Data& answer);
  void SetBarrierHpToMax() { KingBarrier = KingMaxBarrier; }

  int Line() const;
  bool IsFront() const { return Line() == FRONT_LINE; }
  bool IsBack() const { return Line() == BACK_LINE; }
  const RecList<GuildUser>& AllyFrontGuildUsers() const;
  // Empty against a king.
  const RecList<GuildUser>& EnemyFrontGuildUsers() const;
  // The member's panel. A player of the front line always has the first.
  int DisplayNo(const Rec<GuildUser>& gu) const;

  bool AllyAllAlive() const { return AliveAllyFrontCount == AllyFrontSize(); }
  bool AllyAllStun() const { return AliveAllyFrontCount == 0; }
  // When the server stands the fainted player up again; none while the player stands, or when the server has not
  // said how long a faint lasts.
  std::optional<DateTime> ReviveAt() const;
  // The time left until then as "0:42", whole seconds rounded up; "" once it is due, and none when it is not told.
  std::optional<std::string> TimeToRevive() const;
  bool EnemyAllAlive() const { return AliveEnemyFrontCount == EnemyFrontSize(); }
  bool EnemyAllStun() const { return AliveEnemyFrontCount == 0; }
  // More than half of both front rows together.
  bool IsHalfAlive() const;
  bool ExistAliveAllyWithLessThanHalfHp() const;
  // The log's skill is one that only a standing member casts, and its member is down now: the cast came before the
  // fall, and a balloon over the fallen member would show him acting.
  bool CastBeforeTheActorFell(const Rec<GuildBattleLog>& log) const;
  bool IsAdvantage() const { return GuildBattle->Status->BattleP >= GuildBattle->EnemyStatus->BattleP; }
  bool CanAdditionalAttack() const { return EnemyAllStun() && !IsAdvantage(); }
  int HeroBonusCountSelf() const;
  bool IsHeroBonusEnabled() const { return HeroBonusCountSelf() > 0; }
  Rec<Skill> LimitBreakSkill() const;

  // The break that waits, or null.
  Rec<Heart> AllyHeartForLatency() const;
  Rec<Heart> EnemyHeartForLatency() const;
  Rec<Subbreak> AllySubbreakForLatency() const;
  Rec<Subbreak> EnemySubbreakForLatency() const;
  // The break that acts.
  Rec<Heart> AllyHeartForReactive() const;
  Rec<Heart> EnemyHeartForReactive() const;
  Rec<Subbreak> AllySubbreakForReactive() const;
  Rec<Subbreak> EnemySubbreakForReactive() const;
  // The dragon break that has fired and is not known to be over; the sub break that was added, whatever the time.
  Rec<Heart> AllyHeartInvoked() const;
  Rec<Heart> EnemyHeartInvoked() const;
  Rec<Subbreak> AllySubbreakInvoked() const;
  Rec<Subbreak> EnemySubbreakInvoked() const;
  // The dragon break that has fired, over or not.
  Rec<Heart> AllyHeartInvokedForGuildBattleEventKing() const;

  Rec<struct GuildBattleEventSchedule> GuildBattleEventSchedule() const;
  Rec<struct GuildBattleSpecialRuleSchedule> GuildBattleSpecialRuleSchedule() const;
  bool IsAllFrontForEventSchedule() const;
  bool IsMagicChainComboForEventSchedule() const;
  bool IsAllFrontForSpecialRuleSchedule() const;
  bool IsMagicChainComboForSpecialRuleSchedule() const;
  bool IsExtendMagicForSpecialRuleSchedule() const;
  bool IsDecreaseDragonBrakeWaitingTime() const;
  // These keep their first answer, so that no rule changes in mid-battle.
  bool IsAllFront() const;
  bool IsMagicChainCombo() const;
  bool IsExtendMagic() const;
  bool IsDragonBrakeLimitTimeForEventSchedule() const;
  // The seconds in which a sub break can be added.
  std::int64_t SubDragonBrakeLimitTimeForEventSchedule() const;

 private:
  Routine Subscribe(std::uint64_t after);
  void ApplyPush(const Data& push);
  // The server's clock comes with every answer and may come back from a moment it named: a stamp kept under it then
  // orders nothing, and a moment kept under it is taken as now, so that neither holds back what follows.
  void ForgetMomentsPastNow();
  // Whether the message is an error or calls the battle off, and so holds no state.
  bool HandleRefusal(const Data& message);
  // Whether a part of the message (a status, the foe's status, the king, a log entry) names a battle other than the one
  // shown.
  bool IsOfAnotherBattle(const Data& message) const;
  void TakeStatuses(const Data& message);
  void TakeKing(const Rec<olvane::GuildBattleKing>& king);
  void AppendNewerLogs();
  // Stores the moment or the list of members under the key as well, for the next time the battle is opened.
  static void Remember(std::string_view key, std::int64_t& field, std::int64_t time);
  static void Remember(std::string_view key, std::vector<std::int64_t>& ids, std::int64_t guildUserId);

  int AllyFrontSize() const;
  int EnemyFrontSize() const;
  Rec<GuildBattleStatus> AllyStatus() const { return GuildBattle ? GuildBattle->Status : nullptr; }
  Rec<GuildBattleStatus> EnemyStatus() const { return GuildBattle ? GuildBattle->EnemyStatus : nullptr; }

  friend struct UIUpdateHold::Kept;
  int uiUpdateHolds = 0;
  double uiUpdateHeldSince = 0;
  bool inTutorial = false;
  Data logRows;  // those from which `GuildBattle`'s log entries were just made
  std::vector<std::int64_t> heartInvokedGuildUserids;
  std::vector<std::int64_t> subbreakInvokedGuildUserids;
  // The server's stamps on the newest push and the newest action answer that were taken.
  std::int64_t lastReceivedPublish = 0;
  std::int64_t lastResponsedActionApi = 0;

  mutable std::optional<int> line;
  mutable std::optional<RecList<GuildUser>> allyFrontGuildUsers;
  mutable std::optional<RecList<GuildUser>> enemyFrontGuildUsers;
  mutable Rec<olvane::GuildBattleEventSchedule> guildBattleEventSchedule;
  mutable Rec<olvane::GuildBattleSpecialRuleSchedule> guildBattleSpecialRuleSchedule;
  mutable std::optional<bool> isAllFront;
  mutable std::optional<bool> isMagicChainCombo;
  mutable std::optional<bool> isExtendMagic;
  mutable std::optional<bool> isDragonBrakeLimitTime;
};

// The battle that the player is in, and the king that it is against: null away from a battle, and the king against a
// guild.
Ref<GuildDataManager> LiveBattle();
Rec<GuildBattleKing> LiveKing();

}  // namespace olvane
