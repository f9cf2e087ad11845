/*
 * Sends the requests of a guild battle: each method puts its arguments into the fields of a path
 * and passes the caller's callbacks on to Post. The methods differ mainly in the options they
 * choose: the plain small indicator, the same with a test for a battle that has ended meanwhile,
 * or a silent set for lists that refresh themselves. Fights against a king have a path of their
 * own, and on both action paths the field "kind" tells the actions apart. The records registered
 * first describe how callers read the answers; no answer is kept here, and the battle's state is
 * only read, to build the test.
 */
#include "model/livebattle/guild_battles_api.h"

#include "base/random.h"
#include "model/core/table.h"
#include "model/guild/guild.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/region/region_scores.h"
#include "net/ks_network_api_manager.h"

namespace olvane {
namespace {

const RequestOptions SMALL_INDICATOR{.loading = LoadingType::LoadingSmall};

// A request of the live battle: should the battle have ended by the time its answer comes (its loss time included, by
// the clock that the answer sets), the end takes the screen, and a refusal of the ended battle says nothing over the
// result. An action belongs to the battle page alone, so one sent after the end, by a tap in the moment before the page
// goes to the result, is overtaken too; the lists and cheers, which the preparation page asks for after the battle as
// well, only when the battle still ran as they left.
RequestOptions InTheBattle(bool onlyIfRunning = false) {
  // A copy, so that the test added below stays with this one request.
  RequestOptions options = SMALL_INDICATOR;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Without a manager or a loaded battle the request goes out with the plain options.
  const Rec<GuildBattle> battle = state ? state->GuildBattle : nullptr;
  // The test holds the battle that was current at sending, so a later Init that puts another in
  // its place does not change which one is asked. For a battle already over, an action still gets
  // the test, while Users, Ally and Cheer, which pass true, do not.
  if (battle && !(onlyIfRunning && battle->IsBattleEnd())) options.moot = [battle] { return battle->IsBattleEnd(); };
  return options;
}

// What a screen asks again by itself tells the player nothing of its failures: the screen stays as it stood.
RequestOptions Unasked() {
  // This test is constantly true and needs no battle, so it also serves where none is loaded.
  return {.loading = LoadingType::None, .ignoreAlert = true, .moot = [] { return true; }, .unasked = true};
}

}  // namespace

RECORD(GuildBattlesApi::LogsAnswer, COLUMNS(Logs));
RECORD(GuildBattlesApi::InitAnswer::Battle, COLUMNS(EnemyKing));
RECORD(GuildBattlesApi::InitAnswer, COLUMNS(GuildBattle, IsFirst, EnemyGuildUsers));
RECORD(GuildBattlesApi::TurnActiveAnswer, COLUMNS(Path));
RECORD(GuildBattlesApi::ActionAnswer, COLUMNS(Log, SendedAt, Status, EnemyStatus));
RECORD(GuildBattlesApi::UsersAnswer, COLUMNS(RemainCheers, Users, Notified));
RECORD(GuildBattlesApi::MemberLists, COLUMNS(Ally, Enemy));
RECORD(GuildBattlesApi::KingBattleResult,
       COLUMNS(King, Joined, Levels, LevelReached, Damage, MyDamage, MyMeteors, Scales));
// KingBattleResult is left out of the columns: the setter gets the raw value and decides whether
// to read it at all.
RECORD(GuildBattlesApi::MatchAnswer,
       COLUMNS(Ranks, EnemyGuild, GuildBattle, EnemyGuildUsers, GuildBattleScheduleId, ExtraBalloonText, LeagueGradeId,
               Rank, EnemyRank, GuildRegionBattleGuildScore, EnemyGuildRegionBattleGuildScore),
       SETTER("king_battle_result", SetKingBattleResult));

void GuildBattlesApi::MatchAnswer::SetKingBattleResult(const Data& value) {
  // Any other value leaves the field as it was. The type needs its qualified name, since the
  // member of the same name hides it here.
  if (value.IsObject()) KingBattleResult = value.As<GuildBattlesApi::KingBattleResult>();
}

// Take GuildPushesSoFar before sending this and give that count to GuildDataManager::Init with the
// answer; otherwise a push that comes while the answer is on its way can be missed.
Request GuildBattlesApi::Init(OnSuccess ok, OnError fail) {
  return Post("guild_battles/init", {}, ok, fail, SMALL_INDICATOR);
}

Request GuildBattlesApi::Match(OnSuccess ok, OnError fail) {
  return Post("guild_battles/match", {}, ok, fail, SMALL_INDICATOR);
}

// Skills, dragon breaks and sub breaks share this path; each sends its id under a field of its
// own. GuildDataManager::StatusRefresh takes an answer only when its "sended_at" is newer than
// what it already took, so answers may arrive out of order.
Request GuildBattlesApi::Action(Skill::KIND kind, std::int64_t skillId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/action", {{"kind", kind}, {"skill_id", skillId}}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::ActionHeart(std::int64_t heartId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/action", {{"kind", "heart"}, {"heart_id", heartId}}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::ActionSubbreak(std::int64_t subbreakId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/action", {{"kind", "subbreak"}, {"subbreak_id", subbreakId}}, ok, fail, InTheBattle());
}

// For this and the next request: SetResponseBattleData copies the player's AP into ActionPoint
// only outside king battles; against a king that is left to calls such as TakePlayersAp.
Request GuildBattlesApi::RecoverApDaily(OnSuccess ok, OnError fail) {
  return Post("guild_battles/recover_ap_daily", {}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::RecoverApBattle(OnSuccess ok, OnError fail) {
  return Post("guild_battles/recover_ap_battle", {}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::ActionForGuildBattleEventKing(Skill::KIND kind, std::int64_t skillId,
                                                       GuildBattleKing::BATTLE_PHASE battlePhase, OnSuccess ok,
                                                       OnError fail) {
  // Of the four king actions, only this one sends the phase and the random value.
  return Post("guild_battles/action_king",
              {{"kind", kind}, {"skill_id", skillId}, {"phase", battlePhase}, {"dummy_param_token", Random::Value()}},
              ok, fail, InTheBattle());
}

Request GuildBattlesApi::ActionHeartForGuildBattleEventKing(std::int64_t heartId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", heartId}}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::ActionSubbreakForGuildBattleEventKing(std::int64_t subbreakId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/action_king", {{"kind", "subbreak"}, {"subbreak_id", subbreakId}}, ok, fail,
              InTheBattle());
}

Request GuildBattlesApi::ActionSpecialForGuildBattleEventKing(OnSuccess ok, OnError fail) {
  // No id goes along: the kind alone names the action.
  return Post("guild_battles/action_king", {{"kind", "special"}}, ok, fail, InTheBattle());
}

Request GuildBattlesApi::Users(OnSuccess ok, OnError fail, bool unasked) {
  // An unasked call takes the silent options whether or not the battle still runs. One that the
  // player asked for after the battle gets no test, so its refusal is not held back by one.
  return Post("guild_battles/users", {}, ok, fail, unasked ? Unasked() : InTheBattle(true));
}

Request GuildBattlesApi::Ally(OnSuccess ok, OnError fail, bool unasked) {
  return Post("guild_battles/ally", {}, ok, fail, unasked ? Unasked() : InTheBattle(true));
}

Request GuildBattlesApi::Cheer(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("guild_battles/cheer", {{"user_id", userId}}, ok, fail, InTheBattle(true));
}

Request GuildBattlesApi::NotifyBattleJoin(OnSuccess ok, OnError fail) {
  return Post("guild_battles/notify", {}, ok, fail, SMALL_INDICATOR);
}

// Uses the path of FilteredLogs but sends no filter fields. In the rows of a log,
// "guild_battle_id" is compared with the battle's GuildBattleId, which both sides share, and not
// with the Id of one side's match.
Request GuildBattlesApi::Logs(std::int64_t guildBattleId, int page, int rows, OnSuccess ok, OnError fail) {
  return Post("guild_battles/filtered_logs", {{"guild_battle_id", guildBattleId}, {"page", page}, {"rows", rows}}, ok,
              fail, SMALL_INDICATOR);
}

Request GuildBattlesApi::FilteredLogs(std::int64_t guildBattleId, int page, int rows, const LogFilter& filter,
                                      OnSuccess ok, OnError fail) {
  // Some field names differ from the filter's own: "attack" is the assault at the front, "backup"
  // the one at the back, and "owner" stands for the player's own. All twelve flags go out, false
  // ones too: with only EnemyHeart switched off, "enemy_heart" is sent as false and the other
  // eleven as true.
  return Post("guild_battles/filtered_logs",
              {{"guild_battle_id", guildBattleId},
               {"page", page},
               {"rows", rows},
               {"magic", filter.FrontMagic},
               {"attack", filter.FrontAssault},
               {"heal", filter.FrontHeal},
               {"backup", filter.BackAssault},
               {"yell", filter.BackYell},
               {"shoot", filter.BackShoot},
               {"owner_skill", filter.OwnSkill},
               {"ally_skill", filter.AllySkill},
               {"enemy_skill", filter.EnemySkill},
               {"owner_heart", filter.OwnHeart},
               {"ally_heart", filter.AllyHeart},
               {"enemy_heart", filter.EnemyHeart}},
              ok, fail, SMALL_INDICATOR);
}

Request GuildBattlesApi::TurnActive(OnSuccess ok, OnError fail) {
  return Post("guild_battles/turn_active", {}, ok, fail, SMALL_INDICATOR);
}

Request GuildBattlesApi::RequestPublish(OnSuccess ok, OnError fail) {
  return Post("debug/publish", {}, ok, fail, SMALL_INDICATOR);
}

Coroutine<AssetBundleOrError> GuildBattlesApi::GetSKillEffectAssetBundle(const Rec<Skill>& skill) {
  // The skill must not be null. This is a plain function that returns the manager's coroutine, so
  // the skill is read during the call itself. The version goes along with the bundle's path, and
  // the caller has to check the awaited result for an error.
  return KsNetworkApiManager::Instance()->RequestAssetBundle("skill/" + skill->GetSkillEffectName(), skill->Version);
}

}  // namespace olvane
