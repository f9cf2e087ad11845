#include "model/livebattle/guild_data_manager.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "model/guild/guild.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/talk_data_manager.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/setting_social.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using server::Row;
using testing::ElementsAre;

constexpr auto ENEMY_GUILD = R"("enemy_status": {"id": 2, "hp0": 5}, "enemy_match": {"id": 2, "guild_id": 8,
    "users_count": 1, "front_count": 5, "guild_battle_members": [{"index": 0, "guild_user_id": 900}]})";
constexpr auto ATLAS = R"("enemy_king": {"king_id": 2, "hp": 80, "battle_phase": 1})";

class LiveBattle : public RoadTest {
 protected:
  LiveBattle() {
    SignIn();
    EnemyGuildUser::Reload(JsonData(R"([["id"], [900]])").To2DArray());
  }

  // The player, whose membership is 201, stands second in a front row of two.
  void Enter(std::string_view opponent, bool isFirst = true, std::string_view stamp = R"("sended_at": null)") {
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    const std::string answer = fmt::format(
        R"({{"is_first": {}, {}, "guild_battle": {{"id": 1, "guild_battle_id": 11, "guild_id": 7, "users_count": 3,
        "front_count": 2, "guild_battle_members": [{{"index": 0, "guild_user_id": 202}},
                                 {{"index": 1, "guild_user_id": 201}}, {{"index": 2, "guild_user_id": 203}}],
        "status": {{"hp0": 9, "hp1": 100, "hp2": 9}}, "logs": [{{"id": 6}}], {}}}}})",
        isFirst, stamp, opponent);
    live->Init(JsonData(answer), opponent == ATLAS);
  }

  // Ends when the listener has dealt with the push and polls again.
  void Push(Row message) {
    RunUntil([&] { return server.Holding() == 1; });
    const int polls = server.Count("sub/*");
    server.Publish(User::Me()->JoinedGuild()->Secret, std::move(message));
    RunUntil([&] { return server.Count("sub/*") > polls; });
  }

  static server::Value WithIds(std::initializer_list<int> ids) {
    std::vector<server::Value> rows;
    for (const int id : ids) rows.push_back(Row{{"id", id}});
    return rows;
  }

  Ref<GuildDataManager> live;
};

// A battle opens only on an answer that seats the player in one of its slots, the first and the last included.
TEST_F(LiveBattle, AnAnswerSeatsThePlayerOnlyInOneOfTheBattlesSlots) {
  const auto seated = [](std::string_view member) {
    return GuildDataManager::SeatsThePlayer(JsonData(fmt::format(R"({{"guild_battle": {{"id": 1, "users_count": 1,
        "front_count": 1, "guild_battle_members": [{}], "status": {{"hp0": 9}}}}}})",
                                                                 member)));
  };
  const std::pair<const char*, bool> cases[] = {{R"({"index": 0, "guild_user_id": 201})", true},
                                                {R"({"index": 30, "guild_user_id": 201})", true},
                                                {R"({"index": 31, "guild_user_id": 201})", false},
                                                {R"({"index": 0, "guild_user_id": 202})", false}};
  for (const auto& [member, seats] : cases) EXPECT_EQ(seated(member), seats) << member;
  // Nor does a battle without its status seat him, nor does it seat a player who has no membership.
  EXPECT_FALSE(GuildDataManager::SeatsThePlayer(
      JsonData(R"({"guild_battle": {"id": 1, "guild_battle_members": [{"index": 0, "guild_user_id": 201}]}})")));
  const Rec<GuildBattle> battle = JsonData(R"({"id": 1, "users_count": 1, "front_count": 1,
      "guild_battle_members": [{"index": 0, "guild_user_id": 201}], "status": {"hp0": 9}})")
                                      .As<GuildBattle>();
  battle->LinkStatuses();
  EXPECT_FALSE(battle->Status->Seats(nullptr));
}

TEST_F(LiveBattle, TheNewestStatusWinsWhileLogsOnlyGrow) {
  Enter(ENEMY_GUILD);
  Push({{"status", Row{{"id", 1}, {"hp1", 1}}}, {"logs", WithIds({5, 6, 7})}});
  EXPECT_EQ(live->HitPoint, 100);
  Push({{"sended_at", 100}, {"status", Row{{"id", 1}, {"hp1", 90}}}});
  Push({{"sended_at", 100}, {"status", Row{{"id", 1}, {"hp1", 2}}}, {"logs", WithIds({50})}});
  live->StatusRefresh(JsonData(R"({"sended_at": 100, "status": {"hp1": 3}})"));
  EXPECT_EQ(live->HitPoint, 90);

  live->StatusRefresh(JsonData(R"({"sended_at": 200, "status": {"hp1": 80}})"));
  Push({{"sended_at", 150}, {"status", Row{{"id", 1}, {"hp1", 4}}}, {"logs", WithIds({9, 8})}});
  EXPECT_EQ(live->HitPoint, 80);
  EXPECT_THAT(Seq::Select(live->BattleLogs, &GuildBattleLog::Id), ElementsAre(6, 7, 9));

  Push({{"sended_at", 250}, {"enemy_status", Row{{"id", 2}, {"hp0", 0}, {"battle_p", 1}}}});
  EXPECT_TRUE(live->CanAdditionalAttack());
  Push({{"_cancel_guild_battle", true}, {"sended_at", 300}, {"status", Row{{"id", 1}, {"hp1", 5}}}});
  EXPECT_TRUE(live->IsCanceled);
  EXPECT_EQ(live->HitPoint, 80);
}

// The battle shown takes nothing of a push or an answer of which any part names another battle, or of a push whose
// status names none; entries of either side's guild or of the king, who has none, are the battle's own.
TEST_F(LiveBattle, APushOrAnAnswerOfWhichAPartIsAnotherBattlesTellsNothing) {
  const Row ours{{"id", 1}, {"hp1", 40}};
  const Row theirs{{"id", 2}, {"hp0", 0}};
  const auto log = [](Row columns) {
    columns["id"] = 30;
    return std::vector<server::Value>{Row{{"id", 29}}, std::move(columns)};
  };
  struct Case {
    const char* name;
    std::string_view opponent;
    Row push;
    bool taken;
  };
  const Case cases[] = {
      {"the battle's own", ENEMY_GUILD, {{"status", ours}, {"enemy_status", theirs}, {"logs", log({})}}, true},
      {"entries of both guilds",
       ENEMY_GUILD,
       {{"status", ours}, {"logs", log({{"guild_battle_id", 11}, {"guild_id", 8}})}},
       true},
      {"a status of another match", ENEMY_GUILD, {{"status", Row{{"id", 3}, {"hp1", 40}}}}, false},
      {"a status of none", ENEMY_GUILD, {{"status", Row{{"hp1", 40}}}}, false},
      {"a foe's status of another match", ENEMY_GUILD, {{"status", ours}, {"enemy_status", Row{{"id", 3}}}}, false},
      {"a foe's status of none", ENEMY_GUILD, {{"status", ours}, {"enemy_status", Row{{"hp0", 0}}}}, false},
      {"an entry of another battle", ENEMY_GUILD, {{"status", ours}, {"logs", log({{"guild_battle_id", 12}})}}, false},
      {"an entry of a third guild", ENEMY_GUILD, {{"status", ours}, {"logs", log({{"guild_id", 9}})}}, false},
      {"the king's entry", ATLAS, {{"status", ours}, {"logs", log({{"guild_id", nullptr}})}}, true},
      {"a foe's status against a king", ATLAS, {{"status", ours}, {"enemy_status", theirs}}, false},
      {"another guild's entry against a king", ATLAS, {{"status", ours}, {"logs", log({{"guild_id", 8}})}}, false},
      {"a king of another match",
       ATLAS,
       {{"status", ours}, {"enemy_king", Row{{"king_id", 2}, {"hp", 1}, {"guild_battle_match_id", 3}}}},
       false},
  };
  for (const Case& one : cases) {
    if (live) live->Object()->Destroy();
    Enter(one.opponent);
    Row push = one.push;
    push["sended_at"] = 100;
    Push(std::move(push));
    EXPECT_EQ(live->HitPoint, one.taken ? 40 : 100) << one.name;
    EXPECT_EQ(live->BattleLogs.back()->Id, one.taken && one.push.Columns().contains("logs") ? 30 : 6) << one.name;
    if (one.opponent == ATLAS) EXPECT_EQ(live->KingHp, 80) << one.name;
  }
  // The answer to the player's own action is held to the same battle.
  Enter(ENEMY_GUILD);
  live->StatusRefresh(JsonData(R"({"sended_at": 100, "status": {"id": 1, "hp1": 3}, "enemy_status": {"id": 3}})"));
  EXPECT_EQ(live->HitPoint, 100);
  live->StatusRefresh(JsonData(R"({"sended_at": 101, "status": {"id": 1, "hp1": 3}, "enemy_status": {"id": 2}})"));
  EXPECT_EQ(live->HitPoint, 3);
}

// A stamp or a moment of the year 9999 is taken as no later than the server's now: the pushes and answers after it
// still apply, the moments after it are still newer, and no start after it finds one kept that is later than now.
TEST_F(LiveBattle, AMomentPastTheServersNowHoldsBackNothingThatFollows) {
  constexpr std::int64_t LAST_STAMP = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t YEAR_9999 = 253'402'300'799;
  Enter(ENEMY_GUILD);
  const std::int64_t now = DateTimeUtil::UnixTimeMilliseconds(Times::Now());
  live->StatusRefresh(JsonData(fmt::format(R"({{"sended_at": {}, "status": {{"hp1": 7}}}})", LAST_STAMP)));
  Push({{"sended_at", LAST_STAMP}, {"status", Row{{"id", 1}, {"hp1", 8}}}, {"logs", WithIds({20})}});
  EXPECT_EQ(live->HitPoint, 100);
  EXPECT_EQ(live->BattleLogs.back()->Id, 20) << "an unstamped push still brings its entries";
  Push({{"sended_at", now}, {"status", Row{{"id", 1}, {"hp1", 60}}}});
  EXPECT_EQ(live->HitPoint, 60);
  live->StatusRefresh(JsonData(fmt::format(R"({{"sended_at": {}, "status": {{"hp1": 50}}}})", now + 1)));
  EXPECT_EQ(live->HitPoint, 50);

  const std::int64_t nowSeconds = now / 1000;
  live->UpdateLastMessageUnixTime(YEAR_9999);
  live->UpdateLastBattleLogUnixTime(YEAR_9999);
  EXPECT_LE(live->LastMessageUnixTime, nowSeconds + 1);
  EXPECT_LE(live->LastBattleLogUnixTime, nowSeconds + 1);
  EXPECT_LE(Setting::Guild::LastCheckedGuildMessageUnixTime(), nowSeconds + 1);
  Setting::Guild::SetLastCheckedGuildMessageUnixTime(YEAR_9999);
  EXPECT_LE(PrefsX::GetLong(KsConst::PREFS_KEY_LAST_MESSAGE_UNIX_TIME), nowSeconds + 1);

  PrefsX::SetLong(KsConst::PREFS_KEY_LAST_BATTLE_LOG_UNIX_TIME, YEAR_9999);  // kept by an earlier version
  Enter(ENEMY_GUILD, false);
  EXPECT_LE(live->LastBattleLogUnixTime, nowSeconds + 1);
  EXPECT_LE(Setting::Guild::LastCheckedGuildMessageUnixTime(), nowSeconds + 1);
}

// The server's clock travels with every answer: a push stamped in the year 3000 under an answer that said it was
// then orders nothing once the next answer brings the clock back, and the moments kept under that clock are no later.
TEST_F(LiveBattle, AMomentKeptUnderAClockThatWentBackHoldsBackNothing) {
  constexpr std::int64_t YEAR_3000 = 32'503'680'000;
  Enter(ENEMY_GUILD);
  const DateTime now = Times::Now();
  const std::int64_t nowMilliseconds = DateTimeUtil::UnixTimeMilliseconds(now);
  server.Next("sub/*").Add({{"_now", YEAR_3000}});
  Push({{"sended_at", YEAR_3000 * 1000}, {"status", Row{{"id", 1}, {"hp1", 8}}}});
  EXPECT_EQ(live->HitPoint, 8) << "as the server's clock said";
  live->UpdateLastMessageUnixTime(YEAR_3000);
  live->UpdateLastBattleLogUnixTime(YEAR_3000);

  Times::SetServerTime(now);
  Push({{"sended_at", nowMilliseconds}, {"status", Row{{"id", 1}, {"hp1", 60}}}});
  EXPECT_EQ(live->HitPoint, 60);
  live->StatusRefresh(JsonData(fmt::format(R"({{"sended_at": {}, "status": {{"hp1": 50}}}})", nowMilliseconds + 1)));
  EXPECT_EQ(live->HitPoint, 50);
  EXPECT_LE(live->LastMessageUnixTime, nowMilliseconds / 1000 + 1);
  EXPECT_LE(live->LastBattleLogUnixTime, nowMilliseconds / 1000 + 1);
}

// Long after they came, old entries read back as they were made, damages and all.
TEST_F(LiveBattle, EveryLogEntryIsKeptAndReadsBackWhole) {
  Enter(ENEMY_GUILD);
  std::vector<server::Value> logs;
  for (int id = 10; id < 210; ++id) {
    logs.push_back(Row{{"id", id}, {"text", fmt::format("{}のダメージ", id)}, {"damages", Row{{"900", id * 10}}}});
  }
  Push({{"logs", logs}});
  ASSERT_EQ(live->BattleLogs.size(), 201u);
  for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{200}}) {
    const Rec<GuildBattleLog> log = live->BattleLogs[at];
    const std::int64_t id = at == 0 ? 6 : static_cast<std::int64_t>(at) + 9;
    EXPECT_EQ(log->Id, id);
    if (at == 0) continue;
    EXPECT_EQ(log->Text, fmt::format("{}のダメージ", id));
    EXPECT_EQ(log->Damages.ValueOr(EnemyGuildUser::FindOnEitherSide(900), 0), id * 10);
  }
  EXPECT_EQ(live->BattleLogs.back()->Id, 209);
}

// Pushes bring entries for as long as a battle lasts: the log keeps only its newest, numbered on from the first, and
// reads back each that it keeps.
TEST_F(LiveBattle, TheLogKeepsItsNewestEntriesWhateverThePushesBring) {
  Enter(ENEMY_GUILD);
  constexpr int PUSHES = 12, EACH = 500;
  for (int push = 0; push < PUSHES; ++push) {
    std::vector<server::Value> logs;
    for (int id = 10 + push * EACH; id < 10 + (push + 1) * EACH; ++id) {
      logs.push_back(Row{{"id", id}, {"text", fmt::format("{}のダメージ", id)}});
    }
    Push({{"sended_at", 100 + push}, {"logs", logs}});
    EXPECT_LE(live->BattleLogs.Kept(), KeptBattleLogs::KEPT) << "after push " << push;
  }
  const KeptBattleLogs& logs = live->BattleLogs;
  ASSERT_EQ(logs.size(), 1u + PUSHES * EACH) << "every entry is counted";
  EXPECT_GE(logs.Kept(), KeptBattleLogs::KEPT - KeptBattleLogs::BLOCK);
  for (const std::size_t at :
       {logs.First(), logs.First() + 1, logs.size() - KeptBattleLogs::RECENT - 1, logs.size() - 1}) {
    const std::int64_t id = static_cast<std::int64_t>(at) + 9;
    EXPECT_EQ(logs[at]->Id, id) << at;
    EXPECT_EQ(logs[at]->Text, fmt::format("{}のダメージ", id)) << at;
  }
  EXPECT_ANY_THROW(logs[logs.First() - 1]);
  EXPECT_EQ(std::ranges::distance(logs.begin(), logs.end()), static_cast<std::ptrdiff_t>(logs.Kept()));
}

TEST_F(LiveBattle, APlayerInFrontIsShownFirst) {
  Enter(ENEMY_GUILD);
  EXPECT_TRUE(live->IsFront());
  EXPECT_THAT(
      Seq::Select(live->GuildBattle->MatchedGuildUsers(), [&](const auto& member) { return live->DisplayNo(member); }),
      ElementsAre(1, 0, 2));
}

TEST_F(LiveBattle, AKingIsAFrontRowOfOneWhosePhaseChangesAreKept) {
  Enter(ATLAS);
  EXPECT_TRUE(live->EnemyAllAlive());
  EXPECT_TRUE(live->IsHalfAlive());
  EXPECT_TRUE(live->EnemyFrontGuildUsers().empty());
  EXPECT_EQ(live->AliveAllyFrontCount, 3);

  for (const int phase : {1, 2, 2}) Push({{"enemy_king", Row{{"king_id", 2}, {"hp", 40}, {"battle_phase", phase}}}});
  EXPECT_EQ(live->KingHp, 40);
  EXPECT_EQ(live->GuildBattleKingPhaseChangeHistoriesForAtlas.size(), 1);
}

// A king whose phase the pushes change again and again keeps only the newest changes, counted on: every one up to the
// bound, and the oldest lets go from one past it.
TEST_F(LiveBattle, TheKingKeepsItsNewestPhaseChanges) {
  Enter(ATLAS);
  constexpr int CHANGES = 40;
  constexpr auto MOST = GuildDataManager::MAX_PHASE_CHANGES;
  const auto& changes = live->GuildBattleKingPhaseChangeHistoriesForAtlas;
  for (int push = 0; push < CHANGES; ++push) {
    Push({{"sended_at", 100 + push},
          {"logs", WithIds({1000 + push})},
          {"enemy_king", Row{{"king_id", 2}, {"hp", 40}, {"battle_phase", 1 + push % 2}}}});
    // The first push finds the king in its phase: each after it is a change.
    const auto made = static_cast<std::size_t>(push);
    if (made == MOST || made == MOST + 1) {
      EXPECT_EQ(changes.size(), MOST) << made << " changes";
      EXPECT_EQ(live->PhaseChangesLetGo, made - MOST) << made << " changes";
    }
  }
  EXPECT_EQ(changes.size(), GuildDataManager::MAX_PHASE_CHANGES);
  EXPECT_EQ(live->PhaseChangesLetGo + changes.size(), static_cast<std::size_t>(CHANGES - 1));
  EXPECT_EQ(changes.back()->BattlePhase, 1 + (CHANGES - 1) % 2);
  // Each kept change keeps the newest log id that came with it, so a break that felled the king is still told before
  // the change that followed it once the oldest have let go.
  const auto& ids = live->PhaseChangesLastLogIds;
  ASSERT_EQ(ids.size(), changes.size());
  for (std::size_t kept = 0; kept < ids.size(); ++kept) {
    EXPECT_EQ(ids[kept], 1000 + CHANGES - static_cast<int>(MOST) + static_cast<int>(kept)) << kept;
  }
}

TEST_F(LiveBattle, CutInsStayShownUntilTheNextBattle) {
  Enter(ENEMY_GUILD);
  live->UpdateHeartInvokedGuildUserIds(12);
  live->UpdateHeartInvokedGuildUserIds(40);
  live->UpdateLastBattleLogUnixTime(77);
  Enter(ENEMY_GUILD, false);
  EXPECT_FALSE(live->CanHeartEffect(40));
  EXPECT_TRUE(live->CanHeartEffect(13));
  Enter(ENEMY_GUILD, true);
  EXPECT_TRUE(live->CanHeartEffect(40));
  EXPECT_EQ(live->LastBattleLogUnixTime, 77);
}

TEST_F(LiveBattle, ADragonBreakWaitsAndThenActs) {
  Enter(ENEMY_GUILD);
  LoadTable("hearts", {{"id"}, {1}});
  const DateTime start = Times::Now();
  live->GuildBattle->Status = GuildBattleStatus::Make([&](GuildBattleStatus& status) {
    status.HeartId = 1;
    status.HeartStartAt = start;
    status.SubbreakLimitAt = start.AddSeconds(20);
    status.HeartLatencySecs = 30;
    status.HeartReactionSecs = 60;
  });
  const auto phaseAt = [&](int seconds) {
    Times::SetServerTime(start.AddSeconds(seconds));
    const auto& status = live->GuildBattle->Status;
    return fmt::format("{}{}{}{}", live->AllyHeartForLatency() ? "waits " : "",
                       status->CanSubbreakStart() ? "open" : "", status->IsHeartLimitTerm() ? "closed" : "",
                       live->AllyHeartInvoked() ? "acts" : "");
  };
  EXPECT_THAT(Seq::Select(std::vector{0, 1, 20, 21, 30, 31, 90}, phaseAt),
              ElementsAre("", "waits open", "waits ", "waits closed", "", "acts", ""));

  live->GuildBattle->Status = live->GuildBattle->Status->With([](auto& status) { status.HeartReactionSecs = 1; });
  EXPECT_EQ(phaseAt(500), "acts");
  EXPECT_FALSE(live->AllyHeartForReactive());
}

// A sub break joins a break only while its window is open, once a battle, and while none has joined yet.
TEST_F(LiveBattle, ASubBreakIsOfferedOnceABattleAndOnlyWhileItsWindowIsOpen) {
  Enter(fmt::format(R"({}, "start_at": {})", ENEMY_GUILD, DateTimeUtil::UnixTime(Times::Now()) - 600));
  LoadTable("hearts", {{"id"}, {1}});
  const DateTime start = Times::Now();
  live->GuildBattle->Status = GuildBattleStatus::Make([&](GuildBattleStatus& status) {
    status.HeartId = 1;
    status.HeartStartAt = start;
    status.SubbreakLimitAt = start.AddSeconds(20);
    status.HeartLatencySecs = 30;
    status.HeartReactionSecs = 60;
  });
  Times::SetServerTime(start.AddSeconds(5));
  const DateTime battleStart = live->GuildBattle->StartAt;
  const std::pair<std::optional<DateTime>, bool> cases[] = {{std::nullopt, true},
                                                            {battleStart.AddSeconds(-1), true},
                                                            {battleStart, false},
                                                            {battleStart.AddSeconds(1), false}};
  for (const auto& [booted, open] : cases) {
    LoadTable("guild_users",
              {{"id", "user_id", "guild_id", "last_subbreak_boot_at"}, {201, 1, 1, booted ? Cell(*booted) : Data()}});
    EXPECT_EQ(live->GuildBattle->Status->CanSubbreakStart(), open) << (booted ? booted->ToString("HH:mm:ss") : "never");
  }
  // Outside the window, once a mate's sub break has joined, or without a deadline, there is none to add.
  for (const int at : {0, 20, 25}) {
    Times::SetServerTime(start.AddSeconds(at));
    EXPECT_FALSE(live->GuildBattle->Status->CanSubbreakStart()) << at;
  }
  Times::SetServerTime(start.AddSeconds(5));
  LoadTable("subbreaks", {{"id"}, {3}});
  const Rec<GuildBattleStatus> open = live->GuildBattle->Status;
  live->GuildBattle->Status = open->With([&](GuildBattleStatus& status) {
    status.SubbreakId = 3;
    status.SubbreakStartAt = start.AddSeconds(2);
  });
  EXPECT_FALSE(live->GuildBattle->Status->CanSubbreakStart());
  live->GuildBattle->Status = open->With([](GuildBattleStatus& status) { status.SubbreakLimitAt.reset(); });
  EXPECT_FALSE(live->GuildBattle->Status->CanSubbreakStart());
}

// A kind's combo counts until five minutes after its last link, and a life without a maximum reads empty.
TEST_F(LiveBattle, ACombosCountLapsesFiveMinutesAfterItsLastLink) {
  Enter(ENEMY_GUILD);
  const DateTime now = Times::Now();
  const std::tuple<int, std::optional<DateTime>, int> cases[] = {
      {5, now.AddSeconds(-299), 5}, {5, now.AddSeconds(-301), 0}, {5, std::nullopt, 5}, {0, now, 0}};
  for (const auto& [combos, at, counted] : cases) {
    const Rec<GuildBattleStatus> status = GuildBattleStatus::Make([&](GuildBattleStatus& s) {
      s.AssaultCombos = combos;
      s.AssaultComboAt = at;
    });
    EXPECT_EQ(status->AssaultCombosWithReset(), counted) << combos << " " << (at ? at->ToString("HH:mm:ss") : "none");
  }
  EXPECT_EQ(GuildBattleStatus::Make([&](GuildBattleStatus& s) { s.AssaultComboAt = now; })->AssaultComboEndAt(),
            now.AddSeconds(300));
  const Rec<GuildUser> me = User::Me()->GuildUser();
  EXPECT_EQ(live->GuildBattle->Status->HpRatio(me), 0.0f) << "a life of 100 without a maximum";
}

// The marks of a break won by a limit break: one for either of the dragon's two, both for the second.
TEST_F(LiveBattle, ABreakOfALimitBreakIsMarkedAndItsSecondTwice) {
  Enter(ENEMY_GUILD);
  LoadTable("beasts", {{"id", "evol_origin"}, {5, 5}, {6, 5}});
  LoadTable("hearts", {{"id"}, {7}, {8}, {9}});
  LoadTable("subbreaks", {{"id"}, {7}, {8}, {9}});
  LoadTable("beast_limitbreak_hearts", {{"id", "evol_origin", "heart_id"}, {1, 5, 7}, {2, 5, 8}});
  LoadTable("beast_limitbreak_subbreaks", {{"id", "evol_origin", "subbreak_id"}, {1, 5, 7}, {2, 5, 8}});
  const std::tuple<std::int64_t, std::int64_t, bool, bool> cases[] = {
      {5, 9, false, false}, {5, 7, true, false}, {6, 8, true, true}, {1, 8, false, false}};
  for (const auto& [dragon, id, first, second] : cases) {
    const Rec<GuildBattleStatus> status = GuildBattleStatus::Make([&](GuildBattleStatus& s) {
      s.HeartBootBeastId = dragon;
      s.HeartId = id;
      s.SubbreakBeastId = dragon;
      s.SubbreakId = id;
    });
    EXPECT_EQ(status->IsLimitBreakHeart(), first) << dragon << " " << id;
    EXPECT_EQ(status->IsLimitBreakHeartSecond(), second) << dragon << " " << id;
    EXPECT_EQ(status->IsLimitBreakSubbreak(), first) << dragon << " " << id;
    EXPECT_EQ(status->IsLimitBreakSubbreakSecond(), second) << dragon << " " << id;
  }
  // A dragon with a single limit break has no second.
  LoadTable("beast_limitbreak_hearts", {{"id", "evol_origin", "heart_id"}, {2, 5, 8}});
  const Rec<GuildBattleStatus> only = GuildBattleStatus::Make([](GuildBattleStatus& s) {
    s.HeartBootBeastId = 5;
    s.HeartId = 8;
  });
  EXPECT_TRUE(only->IsLimitBreakHeart());
  EXPECT_FALSE(only->IsLimitBreakHeartSecond());
}

TEST_F(LiveBattle, TheOpeningRushIsHeldBackOnlyInsideItsTerm) {
  Enter(ENEMY_GUILD);
  const DateTime start = Times::Now();
  live->GuildBattle = live->GuildBattle->With([&](GuildBattle& battle) { battle.StartAt = start; });
  Times::SetServerTime(start.AddSeconds(30));
  EXPECT_FALSE(GuildDataManager::NeedWaitApiRequest());
  EXPECT_EQ(GuildDataManager::WaitApiSecs(), 0);

  LoadTable("global_settings",
            {{"id", "guild_battle_initial_latency_term", "guild_battle_initial_latency_wait"}, {1, 60, 10}});
  for (const auto& [seconds, waits] : {std::pair(-1, false), {0, false}, {1, true}, {59, true}, {60, false}}) {
    Times::SetServerTime(start.AddSeconds(seconds));
    EXPECT_EQ(GuildDataManager::NeedWaitApiRequest(), waits) << seconds;
  }
  for (int draw = 0; draw < 100; ++draw) {
    const float wait = GuildDataManager::WaitApiSecs();
    EXPECT_TRUE(wait >= 0 && wait <= 10) << wait;
  }
  // The server's setting holds an action no longer than its request may take, nor for less than nothing.
  for (const auto& [given, longest] : {std::pair(2'000'000'000, 30), {30, 30}, {-5, 0}}) {
    LoadTable("global_settings",
              {{"id", "guild_battle_initial_latency_term", "guild_battle_initial_latency_wait"}, {1, 60, given}});
    float most = 0;
    for (int draw = 0; draw < 100; ++draw) most = std::max(most, GuildDataManager::WaitApiSecs());
    EXPECT_GE(most, 0) << given;
    EXPECT_LE(most, longest) << given;
  }
}

// Presentations that overlap each hold the displays: the one that ends first lets go of its own hold only.
TEST_F(LiveBattle, TheDisplaysStayHeldUntilTheLastHoldGoesAndAHoldGoesOnce) {
  EXPECT_FALSE(GuildDataManager::HoldUIUpdate().Held()) << "away from a battle nothing is held";
  Enter(ENEMY_GUILD);
  EXPECT_TRUE(live->EnableUIUpdate());
  const UIUpdateHold first = GuildDataManager::HoldUIUpdate();
  {
    const UIUpdateHold copy = first;
    const UIUpdateHold second = GuildDataManager::HoldUIUpdate();
    first.Release();
    first.Release();
    copy.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_FALSE(live->EnableUIUpdate()) << "the second still holds, however often the first lets go";
  }
  EXPECT_TRUE(live->EnableUIUpdate()) << "the last copy of the second took it with it";

  const UIUpdateHold kept = GuildDataManager::HoldUIUpdate();
  live->Object()->DestroyNow();
  EXPECT_FALSE(kept.Held()) << "an ended battle holds nothing";
  Enter(ENEMY_GUILD);
  EXPECT_TRUE(live->EnableUIUpdate()) << "nor does it hold the next";
}

// The battle as the server read it on entry is newer than a push published before it, which the channel may bring
// after it: that push puts neither the king nor the statuses back, and one published later moves them.
TEST_F(LiveBattle, APushPublishedBeforeTheEntryPutsNothingBack) {
  Enter(ATLAS, true, R"("sended_at": 500)");
  Push({{"sended_at", 400},
        {"status", Row{{"id", 1}, {"hp1", 1}}},
        {"enemy_king", Row{{"king_id", 2}, {"hp", 99}, {"level", 1}}},
        {"logs", WithIds({5})}});
  EXPECT_EQ(live->HitPoint, 100);
  EXPECT_EQ(live->KingHp, 80);
  EXPECT_EQ(live->BattleLogs.size(), 1u);
  Push({{"sended_at", 600}, {"status", Row{{"id", 1}, {"hp1", 70}}}, {"enemy_king", Row{{"king_id", 2}, {"hp", 60}}}});
  EXPECT_EQ(live->HitPoint, 70);
  EXPECT_EQ(live->KingHp, 60);
}

TEST_F(LiveBattle, APointsAndTheHerosAttackCountOnlyWhatIsNew) {
  Enter(ATLAS);
  live->ActionPoint = 90;
  live->UpdateAp(30, 100);
  EXPECT_EQ(live->ActionPoint, 100);
  live->UpdateAp(-200, 100);
  EXPECT_EQ(live->ActionPoint, 0);

  // An answer to a request that began before the last recovery lacks it.
  live->GuildBattleKing = live->GuildBattleKing->With([](GuildBattleKing& king) { king.ApRecoverAmount = 7; });
  live->UpdateLastApRecoverUnixTime(1000);
  for (const auto* answer : {R"({"_beginning_of_request": 1000})", "{}", R"({"_beginning_of_request": 999})"}) {
    live->RecoverApForEventKing(JsonData(answer));
  }
  EXPECT_EQ(live->ActionPoint, 7);
  // One that began later holds every recovery until then, on the minutes from the battle's start: the last of them is
  // taken as applied, so that its row, come later, adds nothing; an answer that began before that minute lacks it.
  live->GuildBattle =
      live->GuildBattle->With([](GuildBattle& battle) { battle.StartAt = DateTimeUtil::FromUnixTime(400); });
  live->GuildBattleKing = live->GuildBattleKing->With([](GuildBattleKing& king) { king.ApRecoverInterval = 60; });
  live->RecoverApForEventKing(JsonData(R"({"_beginning_of_request": 1190})"));
  EXPECT_EQ(live->LastApRecoverUnixTime, 1180);
  EXPECT_EQ(live->ActionPoint, 7);
  live->RecoverApForEventKing(JsonData(R"({"_beginning_of_request": 1179})"));
  EXPECT_EQ(live->ActionPoint, 14);

  EXPECT_FALSE(live->CanSpecialEffect());
  const DateTime shown = Times::Now().AddSeconds(-60);
  live->UpdateLastSpecialInvokedUnixTime(DateTimeUtil::UnixTime(shown));
  // A call dated past the server's now has not been made yet.
  for (const auto [seconds, plays] : {std::pair(30, false), {31, true}, {3600, false}}) {
    live->GuildBattleKing =
        live->GuildBattleKing->With([&](GuildBattleKing& king) { king.SpecialInvokedAt = shown.AddSeconds(seconds); });
    EXPECT_EQ(live->CanSpecialEffect(), plays) << seconds;
  }
}

TEST_F(LiveBattle, ABattlesRulesAreFixedOnceFound) {
  Enter(ENEMY_GUILD);
  const DateTime start = Times::Now();
  live->GuildBattle = live->GuildBattle->With([&](GuildBattle& battle) { battle.StartAt = start; });
  live->GuildBattleScheduleId = 2;
  LoadTable("global_settings", {{"id", "always_magic_chain_start_at"}, {1, Cell(start.AddDays(1))}});
  EXPECT_FALSE(live->GuildBattleSpecialRuleSchedule());

  // Shorter dragon breaks, and everyone in front.
  LoadTable("guild_battle_special_rules", {{"id", "kind"}, {1, 8}, {2, 4}});
  LoadTable("guild_battle_special_rule_schedules", {{"id", "date", "guild_battle_schedule_id",
                                                     "guild_battle_special_rule3_id", "guild_battle_special_rule7_id"},
                                                    {1, Cell(start.Date()), 1, 1, 2},
                                                    {2, Cell(start.Date().AddHours(23)), 2, 1, 2}});
  EXPECT_EQ(live->GuildBattleSpecialRuleSchedule()->Id, 2);
  EXPECT_EQ(live->SubDragonBrakeLimitTimeForEventSchedule(), 15);
  EXPECT_TRUE(live->IsAllFront());
  EXPECT_FALSE(live->IsMagicChainCombo() || live->IsExtendMagic());

  LoadTable("guild_battle_special_rules", {{"id", "kind"}});
  EXPECT_EQ(live->SubDragonBrakeLimitTimeForEventSchedule(), 15);
  EXPECT_TRUE(live->IsAllFront());

  LoadTable("global_settings", {{"id", "always_magic_chain_start_at"}, {1, Cell(start.AddDays(-1))}});
  Enter(ENEMY_GUILD);
  EXPECT_TRUE(live->IsMagicChainCombo() && live->IsExtendMagic());
  EXPECT_EQ(live->SubDragonBrakeLimitTimeForEventSchedule(), 30);
}

TEST_F(LiveBattle, TheChatIsFollowedEvenWhenTheStartFails) {
  server.Next("guild_battles/init").Errors("対戦中ではありません。");
  const auto talk = SceneObject::Create("Talk")->AddComponent<TalkDataManager>();
  talk->enableSubscribe = true;
  Push({{"messages", WithIds({11, 12})}});
  Push({{"messages", WithIds({11, 12, 13})}});
  EXPECT_THAT(Seq::Select(talk->Messages, &GuildMessage::Id), ElementsAre(13, 12, 11));
  EXPECT_EQ(EnemyGuildUser::Models().Count(), 1);
}

// The chat of the first answer is kept to its newest messages, as many as pushes keep: at the bound and one past it.
TEST_F(LiveBattle, TheFirstAnswersChatIsKeptToItsNewestMessages) {
  constexpr int MOST = TalkDataManager::MAX_MESSAGES;
  for (const int count : {MOST, MOST + 1}) {
    SCOPED_TRACE(count);
    std::vector<server::Value> rows;
    std::string messages;
    for (int id = 1; id <= count; ++id) {
      rows.push_back(Row{{"id", id}});
      messages += fmt::format("{}{{\"id\": {}}}", id == 1 ? "" : ",", id);
    }
    server.Next("guild_battles/init").Replace({{"guild_battle", Row{{"messages", rows}}}});
    const auto talk = SceneObject::Create("Talk")->AddComponent<TalkDataManager>();
    RunUntil([&] { return !talk->Messages.empty(); });
    ASSERT_EQ(talk->Messages.size(), MOST);
    EXPECT_EQ(talk->Messages.front()->Id, count);
    EXPECT_EQ(talk->Messages.back()->Id, count - MOST + 1);
    talk->Object()->Destroy();

    Enter(std::string(ENEMY_GUILD) + R"(, "messages": [)" + messages + "]");
    ASSERT_EQ(live->Messages.size(), MOST);
    EXPECT_EQ(live->Messages.front()->Id, count - MOST + 1);
    EXPECT_EQ(live->Messages.back()->Id, count);
    live->Object()->Destroy();
    RunFrame();
  }
}

// Pushes keep adding to the chat, of which only the newest are kept, and the count of those let go tells a screen that
// counts from the first message where they now begin.
TEST_F(LiveBattle, PushesKeepTheChatToItsNewestMessages) {
  const auto ids = [](int from, int to) {
    std::vector<server::Value> rows;
    for (int id = from; id <= to; ++id) rows.push_back(Row{{"id", id}});
    return rows;
  };
  Enter(ENEMY_GUILD);
  Push({{"messages", ids(1, 200)}});
  EXPECT_EQ(live->Messages.size(), 200);
  Push({{"messages", ids(150, 400)}});
  ASSERT_EQ(live->Messages.size(), TalkDataManager::MAX_MESSAGES);
  EXPECT_EQ(live->Messages.front()->Id, 101);
  EXPECT_EQ(live->Messages.back()->Id, 400);
  EXPECT_EQ(live->MessagesLetGo, 100);
}

TEST_F(LiveBattle, BothListenersEndWithTheirScene) {
  const auto endsWithItsObject = [&](Ref<Component> listener) {
    RunUntil([&] { return server.Holding() == 1; });
    listener->Object()->Destroy();
    RunFrame();
    const int polls = server.Count("sub/*");
    server.Publish(User::Me()->JoinedGuild()->Secret, {{"messages", WithIds({20})}});
    for (int frame = 0; frame < 30; ++frame) RunFrame();
    EXPECT_FALSE(listener);
    EXPECT_EQ(server.Count("sub/*"), polls);
  };
  Enter(ENEMY_GUILD);
  endsWithItsObject(live);
  EXPECT_FALSE(GuildDataManager::Instance());

  server.Next("guild_battles/init").Replace({});
  const auto talk = SceneObject::Create("Talk")->AddComponent<TalkDataManager>();
  talk->enableSubscribe = true;
  endsWithItsObject(talk);
}

TEST_F(LiveBattle, TheChatStartsEmptyWithoutABattle) {
  server.Next("guild_battles/init").Replace({{"enemy_guild_users", server::List{}}});
  const auto talk = SceneObject::Create("Talk")->AddComponent<TalkDataManager>();
  RunUntil([&] { return server.Count("guild_battles/init") == 1; });
  for (int frame = 0; frame < 10; ++frame) RunFrame();
  EXPECT_TRUE(talk->Messages.empty());
  EXPECT_EQ(EnemyGuildUser::Models().Count(), 1);
  EXPECT_EQ(server.Count("sub/*"), 0);
}

}  // namespace
}  // namespace olvane
