#include "model/livebattle/guild_data_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "base/per_run.h"
#include "base/random.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/prefs_keys.h"
#include "framework/times.h"
#include "model/king/guild_battle_event_king.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_channel.h"
#include "model/livebattle/talk_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/preferences/prefs_x.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "net/ks_network_api_manager.h"
#include "net/request_ui.h"
#include "platform/preferences.h"

namespace olvane {
namespace {

constexpr int TUTORIAL_HP = 30000;
constexpr int TUTORIAL_AP = 100;
constexpr int SPECIAL_EFFECT_GAP_SECONDS = 30;

PerRun<Ref<GuildDataManager>> instance;

// A moment kept by an earlier start that lies past the server's now counts as now, so that it holds nothing back.
std::int64_t LoadTime(std::string_view key) {
  if (!Preferences::HasKey(key)) PrefsX::SetLong(key, 0);
  return Times::HappenedUnixTime(PrefsX::GetLong(key));
}

std::vector<std::int64_t> LoadIds(std::string_view key) {
  std::vector<std::int64_t> ids;
  for (const std::string& piece : Split(Preferences::GetString(key), ',')) {
    if (const auto id = TryParseLong(piece)) ids.push_back(*id);
  }
  return ids;
}

template <class T>
void AppendNewer(RecList<T>& held, const RecList<T>& arrived) {
  for (const Rec<T>& entry : arrived) {
    if (held.empty() || entry->Id > held.back()->Id) held.push_back(entry);
  }
}

int CountAlive(const GuildBattleMatch& side, const GuildBattleStatus& status, int positions) {
  return Seq::Count(Seq::Take(side.MatchedGuildUsers(), positions),
                    [&](const auto& member) { return member && status.HP(member) > 0; });
}

}  // namespace

DEFINE_COMPONENT(GuildDataManager);

Ref<GuildDataManager> GuildDataManager::Instance() {
  if (!*instance) *instance = World::FindComponent<GuildDataManager>();
  return *instance;
}

bool GuildDataManager::SeatsThePlayer(const Data& answer) {
  try {
    const Rec<olvane::GuildBattle> battle = answer["guild_battle"].As<olvane::GuildBattle>();
    if (!battle || !battle->Status) return false;
    battle->LinkStatuses();
    return battle->Status->Seats(User::Me()->GuildUser());
  } catch (const DataError&) {
    return false;
  }
}

void GuildDataManager::Init(const Data& answer, bool isKingBattle, std::uint64_t pushesBefore) {
  IsGuildBattleEventKing = isKingBattle;
  GuildBattle = answer["guild_battle"].As<olvane::GuildBattle>();
  logRows = answer["guild_battle"]["logs"];
  RemainCheers = answer["remain_cheers"].ToInt();
  GuildBattleScheduleId = answer["guild_battle_schedule_id"].ToLong();
  GuildStampIds = answer["guild_stamp_ids"].As<std::vector<int>>();

  LastMessageUnixTime = LoadTime(KsConst::PREFS_KEY_LAST_MESSAGE_UNIX_TIME);
  LastBattleLogUnixTime = LoadTime(KsConst::PREFS_KEY_LAST_BATTLE_LOG_UNIX_TIME);
  LastApRecoverUnixTime = LoadTime(KsConst::PREFS_KEY_LAST_AP_RECOVER_UNIX_TIME);
  LastSpecialInvokedUnixTime = LoadTime(KsConst::PREFS_KEY_LAST_SPECIAL_INVOKED_UNIX_TIME);
  LastDragonBreakUnixTime = LoadTime(KsConst::PREFS_KEY_LAST_DRAGON_BREAK_UNIX_TIME);

  MaxActionPoint = MaxAp();
  ActionPoint = User::Me()->Ap;
  StunnedAt.reset();
  enteringAnswer = true;
  SetResponseBattleData();
  enteringAnswer = false;

  // A special attack that is already in force is not played again.
  if (isKingBattle && GuildBattleKing && GuildBattleKing->IsAtlas() && GuildBattleKing->SpecialInvokedAt) {
    UpdateLastSpecialInvokedUnixTime(DateTimeUtil::UnixTime(*GuildBattleKing->SpecialInvokedAt) + 1);
  }

  if (answer["is_first"].ToBool()) {
    Preferences::Together([] {
      Preferences::DeleteKey(KsConst::PREFS_KEY_HEART_INVOKED_GUILD_USER_IDS);
      Preferences::DeleteKey(KsConst::PREFS_KEY_SUBBREAK_INVOKED_GUILD_USER_IDS);
    });
  }
  heartInvokedGuildUserids = LoadIds(KsConst::PREFS_KEY_HEART_INVOKED_GUILD_USER_IDS);
  subbreakInvokedGuildUserids = LoadIds(KsConst::PREFS_KEY_SUBBREAK_INVOKED_GUILD_USER_IDS);

  // The answer is the battle as the server read it: a push published before it, which the channel may bring after it,
  // holds nothing newer, and would put the king or the statuses back.
  if (const Data stamp = answer["sended_at"]; stamp.HasValue() && Times::IsBelievableStamp(stamp.ToLong())) {
    lastReceivedPublish = stamp.ToLong();
  }
  Subscribe(pushesBefore);
}

void GuildDataManager::Init(const Data& answer, bool isKingBattle) { Init(answer, isKingBattle, GuildPushesSoFar()); }

void GuildDataManager::InitForTutorial() {
  inTutorial = true;
  MaxHitPoint = HitPoint = TUTORIAL_HP;
  MaxActionPoint = ActionPoint = TUTORIAL_AP;
}

void GuildDataManager::SetResponseBattleData() {
  GuildBattle->LinkStatuses();
  if (const auto king = EnemyExt::AsKing(GuildBattle->Enemy)) TakeKing(king);

  const Rec<User> me = User::Me();
  MaxHitPoint = GuildBattle->Status->MaxHP(me->GuildUser());
  HitPoint = GuildBattle->Status->HP(me->GuildUser());
  TakeStun(enteringAnswer);
  // Against a king the screen counts AP itself.
  if (!IsGuildBattleEventKing) {
    MaxActionPoint = me->MaxAp;
    ActionPoint = me->Ap;
  }

  AppendNewerLogs();
  // Of the chat that an answer or a push brings, only its newest count, and only as many are kept as the battle's
  // talk keeps.
  const RecList<GuildMessage>& arrived = GuildBattle->Messages;
  AppendNewer(Messages, Seq::Skip(arrived, Seq::Count(arrived) - TalkDataManager::MAX_MESSAGES));
  if (const int over = Seq::Count(Messages) - TalkDataManager::MAX_MESSAGES; over > 0) {
    Messages.erase(Messages.begin(), Messages.begin() + over);
    MessagesLetGo += over;
  }

  AliveAllyFrontCount = CountAlive(*GuildBattle, *GuildBattle->Status, AllyFrontSize());
  const auto enemyMatch = EnemyExt::AsMatch(GuildBattle->Enemy);
  AliveEnemyFrontCount = enemyMatch ? CountAlive(*enemyMatch, *GuildBattle->EnemyStatus, EnemyFrontSize()) : 1;
}

// The faint that the battle's own record of the player dates is taken as it stands; one that a later status brings
// began when it arrived, since pushes come as soon as the server has them.
void GuildDataManager::TakeStun(bool dated) {
  if (HitPoint >= 1) return StunnedAt.reset();
  if (StunnedAt) return;
  const Rec<GuildUser> guildUser = User::Me()->GuildUser();
  const auto member = Seq::FirstOrNull(GuildBattle->GuildBattleMembers,
                                       [&](const auto& one) { return guildUser && one->GuildUserId == guildUser->Id; });
  const bool recorded = dated && member && member->StunAt && *member->StunAt <= Times::Now() &&
                        (!member->RevivedAt || *member->RevivedAt < *member->StunAt);
  StunnedAt = recorded ? *member->StunAt : Times::Now();
}

std::optional<DateTime> GuildDataManager::ReviveAt() const {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  if (HitPoint >= 1 || !StunnedAt || !setting || setting->GuildBattleReviveSeconds <= 0) return std::nullopt;
  return StunnedAt->AddSeconds(setting->GuildBattleReviveSeconds);
}

std::optional<std::string> GuildDataManager::TimeToRevive() const {
  const std::optional<DateTime> at = ReviveAt();
  if (!at) return std::nullopt;
  // A faint that would outlast the battle ends with it, as far as the count goes.
  const auto left = static_cast<std::int64_t>(std::ceil(GuildBattleStatus::LeftWithinTheBattle(*at).TotalSeconds()));
  if (left <= 0) return std::string();
  return Format("{0}:{1:00}", left / 60, left % 60);
}

// Each entry is kept with the row that it was made from, when that came with it, so that it can be kept small.
void GuildDataManager::AppendNewerLogs() {
  const RecList<GuildBattleLog>& arrived = GuildBattle->Logs;
  for (std::size_t at = 0; at < arrived.size(); ++at) {
    const Rec<GuildBattleLog>& entry = arrived[at];
    if (!BattleLogs.empty() && entry->Id <= BattleLogs.back()->Id) continue;
    const Data row = std::cmp_less(at, logRows.Length()) ? logRows[static_cast<std::int64_t>(at)] : Data();
    BattleLogs.push_back(entry, row.IsObject() && row["id"].ToLong() == entry->Id ? row : Data());
  }
  // The rows hold the whole answer that brought them.
  logRows = Data();
}

void GuildDataManager::TakeKing(const Rec<olvane::GuildBattleKing>& king) {
  if (king->IsAtlas() && GuildBattleKing &&
      (GuildBattleKing->BattlePhaseEnum() != king->BattlePhaseEnum() || king->Level > GuildBattleKing->Level)) {
    auto& changes = GuildBattleKingPhaseChangeHistoriesForAtlas;
    changes.push_back(king);
    std::int64_t lastLog = BattleLogs.empty() ? 0 : BattleLogs.back()->Id;
    if (GuildBattle) {
      for (const Rec<GuildBattleLog>& log : GuildBattle->Logs) lastLog = std::max(lastLog, log->Id);
    }
    PhaseChangesLastLogIds.push_back(lastLog);
    if (changes.size() > MAX_PHASE_CHANGES) {
      changes.erase(changes.begin());
      PhaseChangesLastLogIds.erase(PhaseChangesLastLogIds.begin());
      ++PhaseChangesLetGo;
    }
  }
  GuildBattleKing = king;
  KingMaxHp = king->MaxHp;
  KingHp = king->Hp;
  KingLv = king->Level;
  KingMaxBarrier = king->MaxBarrierHp;
  KingBarrier = king->BarrierHp;
}

Routine GuildDataManager::Subscribe(std::uint64_t after) {
  while (true) {
    const GuildPush next = co_await NextGuildPush(this, after);
    after = next.number;
    if (next.push.HasValue()) TakePush(next.push, [this](const Data& taken) { ApplyPush(taken); });
  }
}

void GuildDataManager::ApplyPush(const Data& push) {
  if (HandleRefusal(push)) return;
  // The guild's channel speaks of the battle shown: a push of another tells nothing of it, and its stamp and log ids,
  // taken as this battle's, would leave the battle's own pushes looking old.
  if (IsOfAnotherBattle(push)) return Debug::Log("a push of another battle");
  // A status that names no battle is no battle's: taken whole, it would read the side's points and HP as nothing.
  for (const char* key : {"status", "enemy_status"}) {
    if (push[key].HasValue() && !push[key]["id"].HasValue()) return Debug::Log("a push of no battle");
  }
  ForgetMomentsPastNow();
  // A stamp past the server's now orders nothing: the push counts as unstamped, and those after it still apply.
  if (const Data stamp = push["sended_at"]; stamp.HasValue() && Times::IsBelievableStamp(stamp.ToLong())) {
    if (stamp.ToLong() <= lastReceivedPublish) return Debug::Log("received old publish data");
    lastReceivedPublish = stamp.ToLong();
  }

  // The answer to the player's own action may have overtaken this push.
  if (lastResponsedActionApi < lastReceivedPublish) TakeStatuses(push);
  if (const auto king = push["enemy_king"].As<olvane::GuildBattleKing>()) GuildBattle->Enemy = king;
  if (push["logs"].HasValue()) {
    GuildBattle->Logs = push["logs"].AsList<GuildBattleLog>();
    logRows = push["logs"];
  }
  if (push["messages"].HasValue()) GuildBattle->Messages = push["messages"].AsList<GuildMessage>();
  SetResponseBattleData();
}

void GuildDataManager::StatusRefresh(const Data& answer) {
  if (HandleRefusal(answer) || !answer["sended_at"].HasValue()) return;
  const std::int64_t stamp = answer["sended_at"].ToLong();
  if (!Times::IsBelievableStamp(stamp)) return Debug::Log("a stamp past the server's now");
  ForgetMomentsPastNow();
  if (stamp <= lastReceivedPublish || stamp <= lastResponsedActionApi) return Debug::Log("old data");
  if (IsOfAnotherBattle(answer)) return Debug::Log("an answer of another battle");
  lastResponsedActionApi = stamp;
  TakeStatuses(answer);
  SetResponseBattleData();
}

void GuildDataManager::ForgetMomentsPastNow() {
  for (std::int64_t* stamp : {&lastReceivedPublish, &lastResponsedActionApi}) {
    if (!Times::IsBelievableStamp(*stamp)) *stamp = 0;
  }
  for (std::int64_t* moment : {&LastMessageUnixTime, &LastBattleLogUnixTime, &LastApRecoverUnixTime,
                               &LastSpecialInvokedUnixTime, &LastDragonBreakUnixTime}) {
    *moment = Times::HappenedUnixTime(*moment);
  }
}

bool GuildDataManager::HandleRefusal(const Data& message) {
  if (ApiCommon::HasError(message)) {
    Debug::Log(Join("\n", ApiCommon::Errors(message)));
    return true;
  }
  if (!message["_cancel_guild_battle"].ToBool()) return false;
  IsCanceled = true;
  return true;
}

bool GuildDataManager::IsOfAnotherBattle(const Data& message) const {
  if (!GuildBattle) return false;
  const auto other = [](const Data& id, std::int64_t own) { return id.HasValue() && id.ToLong() != own; };
  const Rec<GuildBattleMatch> foe = EnemyExt::AsMatch(GuildBattle->Enemy);
  const Data status = message["status"];
  const Data theirs = message["enemy_status"];
  if (other(status["id"], GuildBattle->Id) || other(message["enemy_king"]["guild_battle_match_id"], GuildBattle->Id))
    return true;
  // A battle against a king has no foe's status: one that comes is another battle's.
  if (theirs.HasValue() && (!foe || other(theirs["id"], foe->Id))) return true;
  // Each entry is of the battle that both sides fight, and of one side's guild or of the king, who has none.
  for (const Data& log : message["logs"]) {
    const Data guild = log["guild_id"];
    if (other(log["guild_battle_id"], GuildBattle->GuildBattleId)) return true;
    if (guild.HasValue() && guild.ToLong() != GuildBattle->GuildId && (!foe || guild.ToLong() != foe->GuildId))
      return true;
  }
  return false;
}

void GuildDataManager::TakeStatuses(const Data& message) {
  if (const auto status = message["status"].As<GuildBattleStatus>()) GuildBattle->Status = status;
  if (const auto status = message["enemy_status"].As<GuildBattleStatus>()) GuildBattle->EnemyStatus = status;
}

void GuildDataManager::UpdateLastMessageUnixTime(std::int64_t time) {
  Remember(KsConst::PREFS_KEY_LAST_MESSAGE_UNIX_TIME, LastMessageUnixTime, time);
}

void GuildDataManager::UpdateLastBattleLogUnixTime(std::int64_t time) {
  Remember(KsConst::PREFS_KEY_LAST_BATTLE_LOG_UNIX_TIME, LastBattleLogUnixTime, time);
}

void GuildDataManager::UpdateLastApRecoverUnixTime(std::int64_t time) {
  Remember(KsConst::PREFS_KEY_LAST_AP_RECOVER_UNIX_TIME, LastApRecoverUnixTime, time);
}

void GuildDataManager::UpdateLastSpecialInvokedUnixTime(std::int64_t time) {
  Remember(KsConst::PREFS_KEY_LAST_SPECIAL_INVOKED_UNIX_TIME, LastSpecialInvokedUnixTime, time);
}

void GuildDataManager::UpdateLastDragonBreakUnixTime(std::int64_t time) {
  Remember(KsConst::PREFS_KEY_LAST_DRAGON_BREAK_UNIX_TIME, LastDragonBreakUnixTime, time);
}

void GuildDataManager::UpdateHeartInvokedGuildUserIds(std::int64_t guildUserId) {
  Remember(KsConst::PREFS_KEY_HEART_INVOKED_GUILD_USER_IDS, heartInvokedGuildUserids, guildUserId);
}

void GuildDataManager::UpdateSubbreakInvokedGuildUserIds(std::int64_t guildUserId) {
  Remember(KsConst::PREFS_KEY_SUBBREAK_INVOKED_GUILD_USER_IDS, subbreakInvokedGuildUserids, guildUserId);
}

void GuildDataManager::Remember(std::string_view key, std::int64_t& field, std::int64_t time) {
  field = Times::HappenedUnixTime(time);
  PrefsX::SetLong(key, field);
}

void GuildDataManager::Remember(std::string_view key, std::vector<std::int64_t>& ids, std::int64_t guildUserId) {
  ids.push_back(guildUserId);
  Preferences::SetString(key, Join(",", ids));
}

bool GuildDataManager::CanHeartEffect(std::int64_t guildUserId) const {
  return !Seq::Contains(heartInvokedGuildUserids, guildUserId);
}

bool GuildDataManager::CanSpecialEffect() const {
  if (!GuildBattleKing || !GuildBattleKing->SpecialInvokedAt) return false;
  // A call that the server dates past its now has not been made yet.
  if (*GuildBattleKing->SpecialInvokedAt > Times::Now()) return false;
  return LastSpecialInvokedUnixTime + SPECIAL_EFFECT_GAP_SECONDS <
         DateTimeUtil::UnixTime(*GuildBattleKing->SpecialInvokedAt);
}

Routine GuildDataManager::WaitApiRequestIfNeed() {
  if (!NeedWaitApiRequest()) co_return;
  const std::shared_ptr<void> loading = RequestUi::Current().HoldLoading(LoadingType::LoadingSmall);
  co_await Seconds(WaitApiSecs());
}

bool GuildDataManager::NeedWaitApiRequest() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  if (!setting->GuildBattleInitialLatencyTerm || !setting->GuildBattleInitialLatencyWait) return false;
  const auto& battle = Instance()->GuildBattle;
  const DateTime now = Times::Now();
  return battle && battle->StartAt < now && now < battle->StartAt.AddSeconds(*setting->GuildBattleInitialLatencyTerm);
}

// The setting comes from the server, and an action waits no longer than its request may take.
float GuildDataManager::WaitApiSecs() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  if (!setting->GuildBattleInitialLatencyTerm || !setting->GuildBattleInitialLatencyWait) return 0;
  const Ref<KsNetworkApiManager> requests = KsNetworkApiManager::InstanceOrNull();
  const int longest = requests ? requests->TIMEOUT_LIMIT_SECONDS : KsNetworkApiManager::DEFAULT_TIMEOUT_SECONDS;
  return Random::Range(0.0f, static_cast<float>(std::clamp(*setting->GuildBattleInitialLatencyWait, 0, longest)));
}

int GuildDataManager::MaxAp() { return GuildBattleEventKing::MaxAp(); }

void GuildDataManager::UpdateAp(int value, int maxAp) {
  ActionPoint = std::max(0, std::min(SaturatingAdd(ActionPoint, value), maxAp));
}

void GuildDataManager::TakePlayersAp() { ActionPoint = User::Me()->Ap; }

struct UIUpdateHold::Kept {
  explicit Kept(Ref<GuildDataManager> battle) : battle(std::move(battle)) {
    if (this->battle->uiUpdateHolds++ == 0) this->battle->uiUpdateHeldSince = Clock::Time();
  }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  ~Kept() { Release(); }

  // A battle that has ended holds nothing more.
  void Release() {
    if (const Ref<GuildDataManager> held = std::exchange(battle, nullptr)) {
      held->uiUpdateHolds = std::max(held->uiUpdateHolds - 1, 0);
    }
  }

  Ref<GuildDataManager> battle;
};

double GuildDataManager::UIUpdateHeldSeconds() const {
  return EnableUIUpdate() ? 0 : Clock::Time() - uiUpdateHeldSince;
}

UIUpdateHold GuildDataManager::HoldUIUpdate() {
  const Ref<GuildDataManager> battle = Instance();
  return battle ? UIUpdateHold(std::make_shared<UIUpdateHold::Kept>(battle)) : UIUpdateHold();
}

void UIUpdateHold::Release() const {
  if (kept) kept->Release();
}

bool UIUpdateHold::Held() const { return kept && kept->battle; }

void GuildDataManager::RecoverApForEventKing(const Data& answer) {
  const Data beganAt = answer["_beginning_of_request"];
  if (!GuildBattleKing || !beganAt.HasValue()) return;
  if (beganAt.ToLong() < LastApRecoverUnixTime) {
    UpdateAp(GuildBattleKing->ApRecoverAmount, MaxAp());
    return;
  }
  // The answer's AP holds every recovery until the request began, on the minutes counted from the battle's start: the
  // row of one of them that the channel brings later, or a moment of them that the battle counts itself, adds nothing
  // again.
  const int interval = GuildBattleKing->ApRecoverInterval;
  if (!GuildBattle || interval <= 0) return;
  const std::int64_t start = DateTimeUtil::UnixTime(GuildBattle->StartAt);
  const std::int64_t began = beganAt.ToLong();
  if (began < start) return;
  const std::int64_t lastHeld = start + (began - start) / interval * interval;
  if (lastHeld > LastApRecoverUnixTime) UpdateLastApRecoverUnixTime(lastHeld);
}

Ref<GuildDataManager> LiveBattle() { return GuildDataManager::Instance(); }

Rec<GuildBattleKing> LiveKing() {
  const Ref<GuildDataManager> live = LiveBattle();
  return live ? live->GuildBattleKing : nullptr;
}

}  // namespace olvane
