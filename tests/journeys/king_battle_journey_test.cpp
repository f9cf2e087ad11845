#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "base/format.h"
#include "engine/content/scenes.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "guildbattle/king/battle_log_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/footer_ctrl.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/guild/guild.h"
#include "model/home/home_api.h"
#include "model/king/guild_battle_king.h"
#include "model/king/king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "shell/labels/gui_setting.h"
#include "shell/labels/sprite_label.h"
#include "shell/links/page_link_util.h"
#include "shell/lists/gallery_view.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "startup/title/screens.h"
#include "tests/support/borrowed_gauges.h"
#include "tests/support/combo_plate.h"
#include "tests/support/journey_test.h"
#include "tests/support/json_data.h"
#include "tests/support/member_list_ap.h"
#include "tests/support/result_card_steps.h"

namespace olvane {
namespace {

struct KingTermJourney : JourneyTest {
  static constexpr double DAY_START = TestServer::START - 10 * 3600;

  // A king's term that began yesterday, in a world that holds no king battle.
  void OpenTheTerm() {
    server["guild_battle_event_kings"].Insert({{"id", 1},
                                               {"open_at", DAY_START - 2 * 86400},
                                               {"start_at", DAY_START - 86400},
                                               {"end_at", DAY_START + 3 * 86400},
                                               {"close_at", DAY_START + 4 * 86400},
                                               {"label", "竜王討伐戦"},
                                               {"limit_recover_ap", 120}});
  }
};

// What the damages of a battle against a king add up.
constexpr char KING_DAMAGE_IS[] = "ダメージは、竜王とそのバリアに与えた分の合計です。";

struct KingBattleJourney : JourneyTest {
  explicit KingBattleJourney(const std::string& scenario = "king_vuvevu") : JourneyTest(scenario) {}

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

  // By the header's shortcut, as a player would.
  Player& EnterBattle() {
    StartGame().Tap("battleButtonInBattle");
    return WaitForPage<GuildBattleEventKingPage>().Sees("攻撃");
  }

  // As the hero's blow leaves every member one free skill.
  void GiveFreeSkills() {
    for (server::Row& seat : server["guild_battle_members"].All()) seat["_free_skill_count"] = 1;
    player.WaitFor([] { return State()->HeroBonusCountSelf() == 1; }, 15);
  }

  // A mate's dragon break began five seconds ago and waits a minute, and a sub break may be added to it for that many
  // seconds more.
  void RaiseSixBalloonsClear(const std::vector<std::string>& keptClearOf);

  void AMatesBreakWaitsForASubBreak(std::int64_t subbreakSeconds) {
    const std::int64_t now = server.World().Now();
    server["guild_battle_matches"].At(21).Set({{"heart_id", 1},
                                               {"heart_start_at", now - 5},
                                               {"heart_latency_secs", 60},
                                               {"heart_reaction_secs", 0},
                                               {"heart_boot_guild_user_id", server.Member(2).Id()},
                                               {"heart_boot_beast_id", 20001},
                                               {"heart_level", 3},
                                               {"subbreak_limit_at", now + subbreakSeconds},
                                               {"subbreak_boot_guild_user_id", 0},
                                               {"subbreak_beast_id", 0},
                                               {"_heart_fired", false},
                                               {"_heart_finished", false}});
  }

  // Whether the hero's window offers the call.
  static bool CallOffered() {
    const Ref<SceneObject> call = World::Find("callButton");
    return call && call->ActiveInHierarchy();
  }

  // Whether the panel names the free skills that the hero's blow left the player, once the player has one.
  bool ShowsHeroBonus() {
    EnterBattle();
    GiveFreeSkills();
    player.Wait(0.5f);
    const Ref<SceneObject> info = World::Find("HeroBonusInfo");
    return info && info->ActiveInHierarchy();
  }
};

TEST_F(KingTermJourney, TheHomeButtonOfTheKingTermOpensItsPage) {
  OpenTheTerm();
  StartGame().Sees("竜王\n討伐戦").Shot("king/home_button");
  player.Tap("_GuildBattleKingInfoButton");
  WaitForPage<WebViewPage>().Sees("竜王、あらわる").Shot("king/term_page");
}

// The player's record says that a battle runs, and the server has none: the header's way into the king's battle
// leads to the preparations, which keep the player there rather than send them into the king's battle again.
TEST_F(KingTermJourney, ABattleOfTheRecordThatTheServerDoesNotHoldLeavesThePlayerOnThePreparations) {
  OpenTheTerm();
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePreparePage>().Wait(3);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>());
  EXPECT_EQ(server.Count("guild_battles/init"), 1);
}

// A minute's AP comes back as its entry comes, though the player holds the log scrolled back, which keeps its rows.
TEST_F(KingBattleJourney, TheApComesBackWhileThePlayerHoldsTheLogScrolledBack) {
  EnterBattle().Wait(2);
  const Ref<FooterCtrl> footer = PageManager::GetCurrentPageObject()->GetInChildren<FooterCtrl>();
  ASSERT_TRUE(footer);
  const Vec2 from{360, 160};
  player.Press(from).MoveTo(from + Vec2(0, 700), 0.5f).Wait(0.5f);
  ASSERT_GE(footer->ScrollY(), BattleLogSetting::UPDATE_STOP_POSITION_Y) << "the log was not scrolled back";
  const int before = State()->ActionPoint;
  SkipTime(TimeSpan::FromSeconds(60));
  player.Wait(1.5f);
  EXPECT_GT(server["users"].At(1)["ap"].Int(), before);
  EXPECT_EQ(State()->ActionPoint, server["users"].At(1)["ap"].Int());
  player.Release();
}

// What the server says of a skill chosen against a phase of the second king that has ended since.
constexpr char KING_MOVED_ON[] = "竜王の様子が変わったため、スキルは使われませんでした。";

// A player who only taps たたかう for three minutes, cutting each blow short with a tap, against either king: his blows
// land, and deal a share of the guild's damage that fits one member among the others, who strike on moments of their
// own: not most of it, as when the guild struck once in twenty seconds whatever its size, nor next to nothing. The king
// falls now and then, not every half minute, so that each fall is an event and the player's own blows count towards it.
struct KingTapOnlyJourney : KingBattleJourney, testing::WithParamInterface<const char*> {
  KingTapOnlyJourney() : KingBattleJourney(GetParam()) {}
};

TEST_P(KingTapOnlyJourney, ATapOnlyLoopDealsOneMembersShareOfTheGuildsDamage) {
  EnterBattle();
  const std::int64_t levelBefore = server["guild_battle_kings"].At(1)["level"].Int();
  const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("攻撃");
  const Vec2 strike = player.Reach("たたかう");
  const double from = Clock::Time();
  int blows = 0;
  int refused = 0;
  while (Clock::Time() - from < 180) {
    const int sent = server.Count("guild_battles/action_king");
    // A blow chosen against a phase that the king has just left is refused with a word, which the player taps away.
    if (player.CanSee(KING_MOVED_ON)) {
      ++refused;
      player.Tap("閉じる");
      continue;
    }
    player.TapAt(player.CanTap("たたかう") ? strike : attacks).Wait(0.3f);
    blows += server.Count("guild_battles/action_king") - sent;
  }
  const std::int64_t felled = server["guild_battle_kings"].At(1)["level"].Int() - levelBefore;
  // What the members dealt to the king and its barrier: the king's own rows count what it dealt to them.
  const std::string me = std::to_string(server["guild_users"].AtBy({{"user_id", server.Me()["id"]}}).Id());
  std::int64_t mine = 0, guild = 0;
  for (const server::Row& log : server["guild_battle_logs"].All()) {
    if (log["user_id"].Int() <= 0) continue;
    for (const char* column : {"damages", "barrier_damages"}) {
      if (log[column].IsNull()) continue;
      for (const auto& [who, taken] : log[column].Fields().Columns()) {
        guild += taken.Int();
        if (who == me) mine += taken.Int();
      }
    }
  }
  ASSERT_GT(guild, 0);
  const double share = static_cast<double>(mine) / static_cast<double>(guild);
  RecordProperty("player_share_percent", static_cast<int>(std::lround(share * 100)));
  RecordProperty("levels_felled", static_cast<int>(felled));
  std::printf(
      "tap-only loop against %s: %d blows of the player (%d refused), %.1f%% of the guild's damage, %d levels "
      "felled\n",
      GetParam(), blows, refused, share * 100, static_cast<int>(felled));
  EXPECT_LT(refused, blows / 4) << "the king moved on under most of the player's blows";
  EXPECT_GT(blows, 20) << "the loop hardly struck";
  EXPECT_GT(share, 0.05) << "the player's blows took nothing";
  EXPECT_LT(share, 0.40) << "one tapping member dealt most of the guild's damage";
  EXPECT_GE(felled, 1) << "the guild never felled the king";
  EXPECT_LE(felled, 2) << "the king fell so often that no fall was an event";
}

INSTANTIATE_TEST_SUITE_P(Kings, KingTapOnlyJourney, testing::Values("king_vuvevu", "king_atlas"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(5);
                         });

// Taps 攻撃 on every frame of a way into the battle, from the moment the battle's scene brings it in, until the battle
// has opened, doing `eachFrame` first; gives the frames on which the screen took touches. The battle's scene holds
// its page from its load, with the controls in place, before the page's `Init` has run.
int TapAttackUntilOpened(Player& player, const std::function<void()>& eachFrame = [] {}) {
  const auto opened = [] {
    return PageManager::IsCurrentPage<GuildBattleEventKingPage>() && !PageManager::IsLoading();
  };
  int frames = 0, unblocked = 0, withAWindow = 0;
  for (; frames < 1200 && !opened(); ++frames) {
    eachFrame();
    unblocked += BlockManager::IsBlock() ? 0 : 1;
    const Ref<SceneObject> skills = World::Find("GuildBattleSkillSelectPopupForEventKing");
    withAWindow += PopupManager::IsPopupShowing() || (skills && skills->ActiveInHierarchy()) ? 1 : 0;
    const Ref<SceneObject> attack = World::Find("AssaultButton");
    if (attack && attack->ActiveInHierarchy()) {
      player.QuickTapAt(Placement(*attack).Bounds().Center());
    } else {
      player.Wait(0.01f);
    }
  }
  EXPECT_TRUE(opened()) << "the battle did not open";
  EXPECT_GT(frames, 0);
  EXPECT_EQ(withAWindow, 0) << "frames on which a tap made before the battle opened showed a window";
  // The button works once the battle has opened: the tap on the frame that opened it may have used it already.
  if (!player.Wait(0.6f).CanSee("紅蓮斬")) player.Tap("攻撃");
  player.Sees("紅蓮斬");
  return unblocked;
}

// The way back into the battle from its web page goes by the preparations, which send the player on by the header's
// way: the screen stays blocked all the way, as on any other.
TEST_F(KingBattleJourney, TapsOnTheWayBackInFromItsWebPagePressNothingBeforeTheBattleHasOpened) {
  EnterBattle().Tap("攻撃").Tap("バトルの遊び方");
  WaitForPage<WebViewPage>().Tap("バトルの準備へ");
  EXPECT_EQ(TapAttackUntilOpened(player), 0) << "frames of the way in on which the screen took touches";
}

// Whatever lets the blocker go meanwhile (an error's recovery, a window that asks something), the controls of a page
// act only once it has opened.
TEST_F(KingBattleJourney, TapsWhileTheBlockerIsLetGoPressNothingBeforeTheBattleHasOpened) {
  StartGame().Tap("battleButtonInBattle");
  EXPECT_GT(TapAttackUntilOpened(player, [] { BlockManager::HideAll(); }), 0);
}

// The battle's window keeper goes with the battle once the player has left it with a window open, by the skill
// window's guide: it held a way to open the window again that kept it, and what it holds, for good.
TEST_F(KingBattleJourney, LeavingTheBattleWithASkillWindowOpenLetsGoOfItsWindows) {
  EnterBattle().Tap("攻撃");
  const std::weak_ptr<Destroyable> keeper = World::FindComponent<PopupCtrlForGuildBattleEventKing>()->weak_from_this();
  player.Tap("バトルの遊び方");
  WaitForPage<WebViewPage>().Wait(1);
  EXPECT_TRUE(keeper.expired()) << "the battle's window keeper outlived its page";
}

// A minute that passes while the player reads the battle's web page is not given back behind the header's back: the
// header there shows the AP that the world holds, and the minute comes with the next answer.
TEST_F(KingBattleJourney, TheApOfAMinuteOnTheBattlesWebPageComesWithTheNextAnswer) {
  EnterBattle().Tap("攻撃").Tap("バトルの遊び方");
  WaitForPage<WebViewPage>().Sees("竜王、あらわる");
  const std::int64_t before = server.Me()["ap"].Int();
  SkipTime(TimeSpan::FromSeconds(61));
  player.Wait(3);
  EXPECT_EQ(server.Me()["ap"].Int(), before) << "the minute was given back with no answer to tell the header";
}

TEST_F(KingBattleJourney, TheHomeButtonHidesWhileTheGuildFightsTheKing) {
  StartGame().Wait(1);
  EXPECT_FALSE(player.CanSee("_GuildBattleKingInfoButton"));
  // The field's battle button leads into the king's battle, not to an ordinary battle's preparation.
  player.Tap("homeBattleButton");
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃");
}

// The footer turns between the log and the chat, whose stamps open from its button; a tap on a row of the log opens
// the whole of its text where it is folded, and leaves a row that holds it all as it was.
TEST_F(KingBattleJourney, TheFooterTurnsBetweenTheLogAndTheChatAndARowOfTheLogUnfolds) {
  EnterBattle().Tap("チャット").Tap("stampButton").Sees("stampGroupGrid");
  player.Back().Tap("戦況").Wait(0.5f);
  Ref<SceneObject> row;
  player.WaitFor(
      [&] {
        for (const Ref<BattleLogItemCtrl>& item :
             PageManager::GetCurrentPageObject()->GetAllInChildren<BattleLogItemCtrl>()) {
          if (player.CanTap(item->Object())) row = item->Object();
          if (row) return true;
        }
        return false;
      },
      20);
  const bool folded = row->FindById("Open")->ActiveSelf();
  player.Tap(row).Wait(0.3f);
  EXPECT_EQ(row->FindById("Close")->ActiveSelf(), folded);
}

TEST_F(KingBattleJourney, AnAssaultOnTheFirstKingCostsApHurtsTheKingAndBecomesALogRow) {
  server.PauseActors();
  EnterBattle().Shot("king/vuvevu_page");
  // The king's bar says how much of its HP is left.
  player.Sees(KingDisplayParts::HpText(State()->KingHp, State()->KingMaxHp));
  // Once by the shortcut, once by the page.
  EXPECT_EQ(server.Count("guild_battles/init"), 2);
  const int apBefore = State()->ActionPoint;
  const std::int64_t barrierBefore = State()->GuildBattleKing->BarrierHp;
  player.Tap("攻撃").Sees("攻撃スキル").Sees("紅蓮斬").Shot("king/skill_select");
  player.Tap("紅蓮斬").Wait(1.5).Shot("king/assault_effect", 0);
  EXPECT_FALSE(State()->EnableUIUpdate());
  player.WaitFor([] { return State()->EnableUIUpdate(); });
  const server::Call sent = server.Last("guild_battles/action_king");
  EXPECT_EQ(sent.Field("kind"), "Assault");
  EXPECT_EQ(sent.Field("phase"), "Default");
  EXPECT_EQ(sent.Int("skill_id"), 102);
  EXPECT_LT(State()->ActionPoint, apBefore);
  player.WaitFor([=] { return State()->GuildBattleKing->BarrierHp < barrierBefore; }, 5);
  player.WaitFor([] { return !State()->BattleLogs.empty() && State()->BattleLogs.back()->IsSelf(); }, 5);
  // The row names the level at which the deck's cards hold the skill, as in a guild battle.
  player.Wait(1).Shot("king/after_assault").Sees("紅蓮斬Lv.5");
  EXPECT_TRUE(player.CanTap("攻撃"));
}

// A mate's dragon break that waits for a sub break takes the player's as a sub break, not as a break of its own.
TEST_F(KingBattleJourney, ASubBreakOnAMatesBreakGoesOutAsASubBreak) {
  AMatesBreakWaitsForASubBreak(30);
  server.PauseActors();
  EnterBattle().Wait(1);
  // The mate's waiting break says that the player's sub break may join it, and feels like a button.
  const auto part = [](const char* id) { return PageManager::GetCurrentPageObject()->FindById(id); };
  EXPECT_TRUE(part("PlayerCanSubDragonFrame")->ActiveInHierarchy());
  EXPECT_TRUE(part("PlayerDragonActive")->Get<GUISetting>()->Enabled());
  const server::Row& match = server["guild_battle_matches"].At(21);
  const auto reactsAt = [&] { return match["heart_start_at"].Int() + match["heart_latency_secs"].Int(); };
  const std::int64_t before = reactsAt();
  player.Tap("PlayerDragonActive").Sees("サブドラ召喚").Tap("invocButton");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 5);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("kind"), "subbreak");
  // A sub break that brings the break on sooner moves the countdown beside the break's face at once, through the sub
  // break's own cut-in: it read the old moment there, seconds after the break's new one.
  ASSERT_LT(reactsAt(), before - 10) << "the sub break did not bring the break on";
  const Ref<Label> countdown = PageManager::GetCurrentPageObject()->FindById("PlayerDragonTimeLabel")->Get<Label>();
  std::string off;
  std::optional<double> offSince;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    player.Wait(1.0f / 60);
    const std::vector<std::int64_t> read = FiguresOf(countdown->PlainText());
    const std::int64_t due = reactsAt() - DateTimeUtil::UnixTime(Times::Now());
    if (read.size() != 2 || std::abs(read[0] * 60 + read[1] - due) <= 1) {
      offSince.reset();
    } else if (!offSince) {
      offSince = Clock::Time();
    } else if (off.empty() && Clock::Time() - *offSince > 1) {
      off = Format("the countdown read {0} with {1} s to the break", countdown->PlainText(), due);
    }
  }
  EXPECT_EQ(off, "");
  // The window it was picked from has gone, leaving the summoning in sight.
  for (const Ref<GuildBattleHeartPopup>& window : World::FindComponents<GuildBattleHeartPopup>()) {
    EXPECT_FALSE(window->Object()->ActiveInHierarchy()) << window->Object()->Name();
  }
  // The sub dragon that joined shows its face beside the waiting break's.
  const auto subFace = [] { return PageManager::GetCurrentPageObject()->FindById("PlayerSubDragonActive"); };
  ASSERT_TRUE(subFace());
  player.WaitFor([&] { return subFace()->ActiveInHierarchy(); }, 5);
  EXPECT_TRUE(subFace()->Get<Picture>()->GetTexture());
  player.Shot("king/sub_dragon_joined");
}

// The king's battle closes a sub break's summon as the guild battle does: a tap that reaches the server after the
// deadline says so, and at the deadline the summon goes dead under its closed face.
TEST_F(KingBattleJourney, ASubBreaksSummonClosesAtItsDeadlineAndALateOneSaysSo) {
  AMatesBreakWaitsForASubBreak(20);
  server.PauseActors();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚");
  const std::int64_t deadline = server["guild_battle_matches"].At(21)["subbreak_limit_at"].Int();
  server["guild_battle_matches"].At(21)["subbreak_limit_at"] = server.World().Now();
  player.Tap("invocButton").Sees("サブドラを召喚できる時間を過ぎました。").Tap("閉じる");
  server["guild_battle_matches"].At(21)["subbreak_limit_at"] = deadline;
  player.Tap("PlayerDragonActive").Sees("サブドラ召喚");
  const auto look = [&] { return player.Find("invocButton")->Get<Sprite>()->SpriteName(); };
  player.WaitFor([&] { return look() == "popup_button_summon_disable"; }, 30);
  EXPECT_GE(server.World().Now(), deadline);
  EXPECT_FALSE(player.CanTap("invocButton"));
  EXPECT_EQ(server.Count("guild_battles/action_king"), 1);
}

// A mate's spell asks the player to carry it on, and the balloon that says so leaves the panel's AP readable.
TEST_F(KingBattleJourney, TheMagicBalloonLeavesThePanelsApClear) {
  server["guild_battle_matches"].At(21).Set({{"magic_combos", 1},
                                             {"magic_combo_at", server.World().Now()},
                                             {"magic_combo_guild_user_id", server.Member(2).Id()}});
  server.PauseActors();
  EnterBattle();
  const Rect balloon = Placement(*player.Find("つなげて!")->Parent()).Bounds();
  player.Wait(1).Shot("king/magic_chain");
  ExpectTheComboTimeCaptioned("MagicButton");
  for (const Target& part : {Target("PlayerApBar"), Target("PlayerApValue"), Target("AP").In("PlayerPanel")}) {
    EXPECT_TRUE(balloon.Intersect(Placement(*player.Find(part)).Bounds()).Empty());
  }
}

// Against the king as in the guild battle, a kind of which the line holds no skill says so in place of an empty frame.
TEST_F(KingBattleJourney, AKindWithNoSkillOnTheLineSaysHowToSetOne) {
  server.PauseActors();
  for (const server::Row& skill : server["skills"].Where({{"kind", 3}})) {
    server["user_deck_skills"].EraseWhere({{"user_id", 1}, {"skill_id", skill.Id()}});
  }
  EnterBattle().Tap("HealButton").Sees("回復スキル").Sees("デッキに回復スキルがセットされていません。");
  player.Shot("king/heal_none");
  player.Tap("閉じる").Tap("AssaultButton").Sees("攻撃スキル");
  EXPECT_FALSE(player.CanSee("スキルがセットされていません")) << "beside the skills of a kind that has them";
}

TEST_F(KingBattleJourney, TheDailyHealRaisesApOnceAndIsRefusedAtFullAp) {
  server.PauseActors();
  server.Me()["ap"] = 10;
  // The panel's sound of AP rising plays when it rises, and only then.
  const auto rises = std::make_shared<int>(0);
  EnterBattle().Wait(1);
  AudioManager::Instance()->onEffect.Add([rises](const std::string& name) { *rises += name == "se_battle_18"; });
  player.Wait(1);
  EXPECT_EQ(*rises, 0) << "while AP stays as it is";
  player.Tap("AP回復").Sees("AP50回復").Shot("king/ap_heal").Tap("AP50回復");
  player.WaitFor([] { return State()->ActionPoint >= 60; }, 3).Sees("本日は回復済み");
  player.WaitFor([&] { return *rises > 0; }, 3);
  const int heard = *rises;
  player.Wait(1);
  EXPECT_EQ(*rises, heard) << "once AP has risen";
  EXPECT_EQ(server.Count("guild_battles/recover_ap_daily"), 1);
  EXPECT_FALSE(player.CanTap("本日は回復済み"));
  // The battle's recovery would go past the king's ceiling: the player is told what is lost, and may keep it.
  const int lost = State()->ActionPoint + 80 - State()->MaxActionPoint;
  ASSERT_GT(lost, 0);
  player.Tap("AP80回復")
      .Sees(Format("APの上限は{0}のため、\nAP80回復のうち{1}は回復されません。\n回復しますか？",
                   State()->MaxActionPoint, lost))
      .Tap("キャンセル");
  EXPECT_EQ(server.Count("guild_battles/recover_ap_battle"), 0);
  // The battle's AP is filled on the client alone, to reach the refusal at full AP: the world keeps what it gave.
  figures.Pause();
  State()->ActionPoint = State()->MaxActionPoint;
  player.Tap("AP80回復").Sees("APは現在MAXです。").Shot("king/ap_full").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/recover_ap_battle"), 0);
  // At the ceiling no AP is coming: no recovery counts down.
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanSee("TimeToRecoverApBalloon")) << "a recovery counts down at full AP";
}

// The AP heal, opened while the skills are shown, takes their place.
TEST_F(KingBattleJourney, TheApHealOpenedOverTheSkillsClosesThem) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬").Tap("AP回復").Sees("AP50回復");
  EXPECT_FALSE(player.CanSee("紅蓮斬"));
}

// A break that the player called since this battle began leaves the break button spent; one of before does not.
TEST_F(KingBattleJourney, ABreakCalledSinceTheBattleBeganSpendsTheButton) {
  server.PauseActors();
  EnterBattle().Wait(1);
  const std::int64_t start = DateTimeUtil::UnixTime(State()->GuildBattle->StartAt);
  server::Row& me = *server["guild_users"].FindBy({{"user_id", server.Me().Id()}});
  for (const auto& [at, spent] : {std::pair{start, true}, std::pair{start - 1, false}}) {
    me["last_hearted_at"] = at;
    player.Restart();
    EnterBattle().Wait(1);
    const Ref<SceneObject> buttons = player.Find("PlayerButtonRoot");
    EXPECT_EQ(buttons->Find("Button")->ActiveSelf(), !spent) << at;
    EXPECT_EQ(buttons->Find("Button_Empty")->ActiveSelf(), spent) << at;
    if (!spent) continue;
    // The spent button stands grey: a tap on it opens no break's window.
    player.TapAt(Placement(*buttons->Find("Button_Empty")).Bounds().Center()).Wait(0.5f);
    EXPECT_FALSE(PopupManager::IsPopupShowing()) << "the spent break's button opened a window";
  }
}

// On a single HP the player still stands: the panel tells of no faint.
TEST_F(KingBattleJourney, APlayerOnOneHpIsToldOfNoFaint) {
  server.PauseActors();
  EnterBattle();
  const server::Id me = server.Member(server.Me().Id()).Id();
  for (server::Row& seat : server["guild_battle_members"].Where({{"guild_user_id", me}})) seat["hp"] = 1;
  player.Restart();
  EnterBattle().Wait(1);
  ASSERT_EQ(State()->HitPoint, 1);
  player.DoesNotSee("StunBalloon");
  // Nor does the skill window say that the skills are grey for a faint.
  player.Tap("攻撃").Sees("攻撃スキル").DoesNotSee("気絶中はスキルを使えません");
}

// A skill of the deck that kings are not fought with stays off the king's windows.
TEST_F(KingBattleJourney, ASkillNotForKingsStaysOffTheirWindow) {
  server.PauseActors();
  server["skills"].At(103)["available_to_king"] = false;
  EnterBattle().Tap("攻撃").Sees("紅蓮斬").DoesNotSee("雷光突き");
}

TEST_F(KingBattleJourney, ASkillBeyondTheApLeftIsRefusedWithoutARequest) {
  server.PauseActors();
  server.Me()["ap"] = 3;
  // Nothing comes back by itself: without an interval the countdown stays away too.
  server["guild_battle_kings"].At(1)["ap_recover_interval"] = 0;
  EnterBattle().Tap("攻撃").Wait(0.5f);
  // The skill that the AP left cannot pay for looks so before it is tapped.
  const Ref<SceneObject> item = player.Find("紅蓮斬")->Parent();
  const Ref<SceneObject> disabled = item ? item->FindDeep("ButtonDisable") : nullptr;
  ASSERT_TRUE(disabled);
  EXPECT_TRUE(disabled->ActiveSelf());
  player.Tap("紅蓮斬").Sees("AP不足のため使用できません。").Shot("king/ap_short").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0);
  EXPECT_FALSE(player.CanSee("TimeToRecoverApBalloon"));
}

// A row that the AP could not pay for lights up as the minute's AP comes back while its window stays open: the row
// drawn once kept its grey and its 「◆AP不足です。」 over a skill that could be used.
TEST_F(KingBattleJourney, ASkillRowLightsUpAsTheApComesBackWhileItsWindowStaysOpen) {
  server.PauseActors();
  server.Me()["ap"] = 8;
  {
    // The minutes since the battle began have come back already: 8 is what the player has.
    server::World& world = server.World();
    const server::Row& king = world["guild_battle_kings"].At(1);
    server::Row& match = world["guild_battle_matches"].At(king["guild_battle_match_id"]);
    const std::int64_t start = server::battle::BattleOf(world, match)["start_at"].Int();
    const std::int64_t interval = king["ap_recover_interval"].Int();
    for (server::Row& seat : server::battle::SeatsOf(world, match)) {
      if (seat["user_id"] == server.Me()["id"])
        seat["_ap_recovered_at"] = start + (world.Now() - start) / interval * interval;
    }
  }
  EnterBattle().Tap("攻撃").Wait(0.5f);
  ASSERT_EQ(State()->ActionPoint, 8);
  const Ref<SceneObject> item = player.Find("紅蓮斬")->Parent();
  const Ref<SceneObject> reason = item ? item->FindDeep("LabelDisable") : nullptr;
  ASSERT_TRUE(reason);
  ASSERT_TRUE(reason->ActiveInHierarchy());
  EXPECT_EQ(reason->Get<Label>()->PlainText(), "◆AP不足です。");
  SkipTime(TimeSpan::FromSeconds(61));
  player.WaitFor([] { return State()->ActionPoint >= 10; }, 3).WaitFor([&] { return !reason->ActiveInHierarchy(); }, 3);
  EXPECT_FALSE(reason->ActiveInHierarchy()) << "at AP " << State()->ActionPoint;
  EXPECT_EQ(player.Find("紅蓮斬")->Get<Label>()->GetColor(), Color::White());
  player.Sees("攻撃スキル").Shot("king/skill_lit_by_ap_back").Tap("紅蓮斬");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 5);
}

// Each row's face says what its skill is now: bright where it can be used, in the gift's colours where the hero's blow
// has made it free, grey where it cannot be used; the default attack's row as the deck's own skills'. The default
// attack costs no AP.
struct SkillFaces {
  const char* name;
  int ap;
  int hp;
  bool blessed;
  std::set<std::string> defaultAttack, deckSkill;
};

void PrintTo(const SkillFaces& faces, std::ostream* out) { *out << faces.name; }

struct KingSkillFacesJourney : KingBattleJourney, testing::WithParamInterface<SkillFaces> {};

TEST_P(KingSkillFacesJourney, EachRowShowsWhetherItsSkillCanBeUsedAndWhetherItIsFree) {
  const SkillFaces& faces = GetParam();
  server.PauseActors();
  server.Me()["ap"] = faces.ap;
  server["guild_battle_kings"].At(1)["ap_recover_interval"] = 0;
  EnterBattle();
  if (faces.hp < 1) {
    const server::Id me = server.Member(server.Me().Id()).Id();
    for (server::Row& seat : server["guild_battle_members"].Where({{"guild_user_id", me}})) seat["hp"] = faces.hp;
    player.Restart();
    EnterBattle().Sees("気絶中");
  }
  if (faces.blessed) {
    // As the hero's blow leaves every member a free skill, and the guild's channel tells it.
    for (server::Row& seat : server["guild_battle_members"].All()) seat["_free_skill_count"] = 1;
    server.Publish(
        "dev-guild-1",
        {{"status", server::king::DescribeKingStatus(server.World(), server["guild_battle_matches"].At(21))}}, true);
    player.WaitFor([] { return State()->IsHeroBonusEnabled(); });
  }
  player.Tap("攻撃").Sees("紅蓮斬").Wait(0.5f);
  const auto shown = [&](const char* skill) {
    std::set<std::string> parts;
    const Ref<SceneObject> row = player.Find(skill)->Parent();
    for (const char* part : {"ButtonActive", "ButtonActiveOnBonus", "ButtonDisable", "DisableBackground"}) {
      if (row->FindDeep(part)->ActiveSelf()) parts.insert(part);
    }
    return parts;
  };
  EXPECT_EQ(shown("たたかう"), faces.defaultAttack);
  EXPECT_EQ(shown("紅蓮斬"), faces.deckSkill);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KingSkillFacesJourney,
    testing::Values(SkillFaces{"Standing", 120, 100, false, {"ButtonActive"}, {"ButtonActive"}},
                    SkillFaces{"Blessed", 120, 100, true, {"ButtonActiveOnBonus"}, {"ButtonActiveOnBonus"}},
                    SkillFaces{"WithoutAp", 0, 100, false, {"ButtonActive"}, {"ButtonDisable"}},
                    SkillFaces{"Fainted", 120, 0, false, {"DisableBackground"}, {"ButtonDisable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KingBattleJourney, ARefusedActionShowsItsAlertAndLeavesApAndTheScreenAsTheyWere) {
  server.PauseActors();
  EnterBattle().Tap("攻撃");
  const int apBefore = State()->ActionPoint;
  server.Next("guild_battles/action_king").Errors("ただいま混み合っています。");
  player.Tap("紅蓮斬").Sees("ただいま混み合っています。").Shot("king/action_refused").Tap("閉じる");
  EXPECT_TRUE(State()->EnableUIUpdate());
  EXPECT_EQ(State()->ActionPoint, apBefore);
  player.Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  EXPECT_EQ(server.Count("guild_battles/action_king"), 2);
}

TEST_F(KingBattleJourney, ACalledOffBattleEndsOnTheNoContestPage) {
  server.PauseActors();
  EnterBattle();
  server.Publish("dev-guild-1", {{"_cancel_guild_battle", true}});
  WaitForPage<WebViewPage>().Sees("バトル中止のお知らせ").Shot("king/no_contest");
}

TEST_F(KingBattleJourney, PushesOlderThanTheLastOrRepeatedAddNothingToTheKingBattle) {
  server.PauseActors();
  EnterBattle();
  server.RepeatNextPush("dev-guild-1");
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  player.Wait(2);
  std::set<std::int64_t> ids;
  for (const auto& log : State()->BattleLogs) EXPECT_TRUE(ids.insert(log->Id).second) << log->Id;
  const std::int64_t hp = State()->GuildBattleKing->Hp;
  server.Publish("dev-guild-1",
                 {{"sended_at", 1},
                  {"enemy_king", server::Row{{"id", 1}, {"king_id", 1}, {"hp", 1}, {"max_hp", 60000}}},
                  {"logs", server::List{server::Row{{"id", 999999}, {"kind", 1}, {"short_text", "古い"}}}}},
                 false);
  player.Wait(2);
  EXPECT_EQ(State()->GuildBattleKing->Hp, hp);
  for (const auto& log : State()->BattleLogs) EXPECT_NE(log->Id, 999999);
}

// The poll that the battle left open when the player went home answers a mate's blow while the page comes back, before
// it listens: the page shows the blow all the same, as the battle it asked for lacks it.
TEST_F(KingBattleJourney, AMatesBlowThatTheChannelBringsWhileThePageLoadsIsShown) {
  server.PauseActors();
  EnterBattle().Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(0.5f);
  // The header's shortcut asks first, then the page, whose answer is held on its way.
  server.Next("guild_battles/init");
  server.Next("guild_battles/init").Delay(2);
  player.Tap("battleButtonInBattle").WaitFor([&] { return server.Count("guild_battles/init") == 4; });
  {
    server::World& world = server.World();
    server::Row& king = world["guild_battle_kings"].At(1);
    server::Row& match = world["guild_battle_matches"].At(king["guild_battle_match_id"]);
    server::Row* mate = nullptr;
    for (server::Row& seat : server::battle::SeatsOf(world, match)) {
      if (seat["user_id"] != server.Me()["id"] && !mate) mate = &seat;
    }
    const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
    ASSERT_TRUE(mate && attack);
    const server::Row& log = server::king::Strike(world, match, *mate, *attack, 0);
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(log)});
  }
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Wait(1.5f);
  const server::Row& king = server.Peek()["guild_battle_kings"].At(1);
  ASSERT_LT(king["barrier_hp"].Int(), king["max_barrier_hp"].Int()) << "the mate's blow missed";
  EXPECT_EQ(State()->KingBarrier, king["barrier_hp"].Int());
  EXPECT_EQ(State()->KingHp, king["hp"].Int());
}

TEST_F(KingBattleJourney, AfterTheAppIsKilledTheShortcutLeadsBackIntoTheSameBattle) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  const std::int64_t barrier = State()->GuildBattleKing->BarrierHp;
  const std::int64_t seen = State()->LastBattleLogUnixTime;
  player.Restart();
  EnterBattle().Sees("バリアに");
  EXPECT_EQ(State()->GuildBattleKing->BarrierHp, barrier);
  // What was seen before stays seen.
  EXPECT_GE(State()->LastBattleLogUnixTime, seen);
}

// Back from the background, the battle is entered again as the server holds it, and plays on.
TEST_F(KingBattleJourney, ComingBackFromTheBackgroundEntersTheBattleAgain) {
  server.PauseActors();
  EnterBattle();
  ASSERT_EQ(server.Count("guild_battles/init"), 2);
  player.Minimize().Restore();
  player.WaitFor([&] { return server.Count("guild_battles/init") == 3; }, 5);
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Wait(1);
  player.Tap("攻撃").Tap("紅蓮斬");
  player.WaitFor([&] { return server.Count("guild_battles/action_king") == 1; }, 5);
}

// A battle that refuses the player on the way back from the background leaves him on the title, not on a battle that
// no longer moves.
TEST_F(KingBattleJourney, ARefusedEntryOnComingBackFromTheBackgroundGoesToTheTitle) {
  server.PauseActors();
  EnterBattle();
  server.Next("guild_battles/init").Errors("ただいま混み合っています。");
  player.Minimize().Restore();
  player.Sees("ただいま混み合っています。").Tap("閉じる");
  WaitForPage<TitlePage>();
}

// A battle that ends while the preparation it leads to is refused leaves the player in the game with the refusal, free
// to go home: only the way back from the background goes to the title.
TEST_F(KingBattleJourney, ABattleThatEndsWhileItsPreparationIsRefusedStaysOffTheTitle) {
  server.PauseActors();
  EnterBattle();
  server.Next("guild_battles/match").Errors("ただいま混み合っています。");
  SkipTime(TimeSpan::FromMinutes(15));
  player.Sees("ただいま混み合っています。").Tap("閉じる").Wait(1);
  EXPECT_FALSE(PageManager::IsCurrentPage<TitlePage>());
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(0.5f);
  // The talk holds its place in the footer: no way back stands over it.
  player.Sees("homeTalkButton").DoesNotSee("backButton").Shot("king/home_after_the_battle");
}

// A new message of the guild runs along the header, where the king's line gives way to it and comes back after it.
TEST_F(KingBattleJourney, ANewMessageRunsAlongTheHeader) {
  server.PauseActors();
  const auto kingLine = [] { return World::Find("KingLineLabel")->Get<Label>(); };
  EnterBattle();
  player.WaitFor([&] { return kingLine()->Alpha() == 1 && !kingLine()->Text().empty(); }, 5);
  EXPECT_EQ(kingLine()->Text(),
            Format("{0} Lv.{1}　HP {2}", State()->GuildBattleKing->King()->Label, State()->GuildBattleKing->Level,
                   KingDisplayParts::HpText(State()->KingHp, State()->KingMaxHp)));
  player.Tap("チャット").Type("chatInput", "王を倒そう！").Tap("送信");
  player.WaitFor(
      [] {
        const Ref<SceneObject> line = World::Find("_MarqueeAnimation");
        return line && line->Get<Label>()->PlainText().find("王を倒そう！") != std::string::npos;
      },
      30);
  player.WaitFor([&] { return kingLine()->Alpha() == 0; }, 5);
  // The running line is in sight on its dark plate while it runs; the king's line comes back only once both have
  // faded away, never over them.
  const auto running = [] { return World::Find("_MarqueeAnimation")->Get<Label>()->Alpha(); };
  const auto plate = [] { return World::Find("MarqueeSprite")->Get<Sprite>()->Alpha(); };
  player.WaitFor([&] { return running() == 1; }, 5);
  EXPECT_FLOAT_EQ(plate(), 0.5f);
  bool over = false;
  player.WaitFor(
      [&] {
        over = over || (kingLine()->Alpha() > 0 && (running() > 0 || plate() > 0));
        return kingLine()->Alpha() == 1;
      },
      60);
  EXPECT_FALSE(over) << "the king's line came back over the running line";
  EXPECT_EQ(running(), 0);
  EXPECT_EQ(plate(), 0);
}

// The header counts the battle's time down.
TEST_F(KingBattleJourney, TheHeaderCountsTheBattlesTimeDown) {
  server.PauseActors();
  EnterBattle().Wait(1);
  const auto left = [&] {
    return player.Find("TimeMinutes")->Get<SpriteLabel>()->Text() +
           player.Find("TimeSeconds")->Get<SpriteLabel>()->Text();
  };
  const std::string before = left();
  player.Wait(2);
  EXPECT_NE(left(), before);
}

// One short of the ceiling, the countdown promises the one AP that the minute gives, where it promised the king's
// five; at the ceiling it goes.
TEST_F(KingBattleJourney, TheApCountdownPromisesOnlyTheRoomUnderTheCeiling) {
  server.PauseActors();
  const std::int64_t most = server::king::ApCeiling(server.World(), server.Me());
  server.Me()["ap"] = most - 1;
  // The minutes since the battle began are given back already.
  const server::Row& member = server["guild_users"].AtBy({{"user_id", 1}});
  server::Row* match = server::king::KingMatchOf(server.World(), member["guild_id"]);
  ASSERT_TRUE(match);
  server::Row* seat = server::battle::SeatOf(server.World(), *match, 1);
  ASSERT_TRUE(seat);
  (*seat)["_ap_recovered_at"] = server.World().Now();
  EnterBattle().Sees("回復まで").Wait(1);
  ASSERT_EQ(State()->ActionPoint, most - 1);
  const Ref<Label> label = player.Find("TimeToRecoverApLabel")->Get<Label>();
  EXPECT_TRUE(label->PlainText().starts_with("1回復まで")) << label->PlainText();
  SkipTime(TimeSpan::FromSeconds(61));
  player.WaitFor([&] { return State()->ActionPoint == most; }, 5).Wait(0.5f);
  EXPECT_FALSE(player.CanSee("TimeToRecoverApBalloon")) << "a countdown at the ceiling";
}

// The battle's time left and the AP's countdown both count to whole minutes from the battle's start, and turn their
// seconds on the same instant: the clock read a second less while the AP rounded up.
TEST_F(KingBattleJourney, TheClockAndTheApCountdownReadTheSameSeconds) {
  server.PauseActors();
  EnterBattle().Sees("回復まで").Wait(1);
  const Rec<GuildBattle> battle = State()->GuildBattle;
  ASSERT_EQ(std::fmod((battle->EndAt - battle->StartAt).TotalSeconds(), 60), 0);
  const Ref<Label> ap = player.Find("TimeToRecoverApLabel")->Get<Label>();
  const Ref<SpriteLabel> clock = player.Find("TimeSeconds")->Get<SpriteLabel>();
  int frames = 0;
  std::string apart;
  player.WaitFor(
      [&] {
        const std::string count = ap->PlainText();
        if (count.size() >= 2 && count.substr(count.size() - 2) != clock->Text()) apart = count + " / " + clock->Text();
        return ++frames > 200;
      },
      10);
  EXPECT_EQ(apart, "") << "the AP's countdown and the clock stood a second apart";
}

TEST_F(KingBattleJourney, TheKingGivesApBackEachMinuteWithARowOfTheLog) {
  server.PauseActors();
  EnterBattle().Sees("回復まで");
  const int before = State()->ActionPoint;
  SkipTime(TimeSpan::FromSeconds(61));
  // The 「+5」 that rises with it crosses no text of the panel: it rose over the AP figures and the countdown's 「AP」.
  const Ref<SceneObject> panel = player.Find("PlayerPanel");
  const Ref<SceneObject> effects = panel->FindById("RecoverApEffectRoot");
  const auto texts = [](const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Label>& label : root->GetAllInChildren<Label>()) found.push_back(label->Object());
    for (const Ref<Sprite>& digit : root->GetAllInChildren<Sprite>()) {
      if (digit->SpriteName().starts_with("font_")) found.push_back(digit->Object());
    }
    return found;
  };
  bool rose = false, shot = false;
  double risesFrom = 0;
  std::string crossed;
  player.WaitFor(
      [&] {
        if (effects->ChildCount() == 0) return rose;
        if (!rose) risesFrom = Clock::Time();
        rose = true;
        if (!shot && Clock::Time() - risesFrom > 0.3) {
          shot = true;
          player.Shot("king/ap_rises", 0);
        }
        for (const Ref<SceneObject>& mine : texts(effects)) {
          if (!mine->ActiveInHierarchy() || Placement(*mine).Alpha() < 0.2f) continue;
          for (const Ref<SceneObject>& other : texts(panel)) {
            if (!other->ActiveInHierarchy() || other->IsWithin(*effects)) continue;
            if (!Placement(*mine).Bounds().Intersect(Placement(*other).Bounds()).Empty()) crossed = other->Name();
          }
        }
        return false;
      },
      5);
  EXPECT_TRUE(rose) << "no AP rose with the recovery";
  EXPECT_EQ(crossed, "") << "the AP that came back rose over " << crossed;
  player.WaitFor([=] { return State()->ActionPoint == before + 5; }, 5);
  player.Wait(1).Shot("king/ap_recovered");
  EXPECT_TRUE(State()->BattleLogs.back()->IsApRecover());
}

// The countdown never stands at 0:00 with nothing happening: its last second reads 0:01, and past the minute it counts
// the next one until the server's recovery raises the figure.
TEST_F(KingBattleJourney, TheApCountdownNeverReadsZeroWhileTheFigureWaits) {
  server.PauseActors();
  EnterBattle().Sees("回復まで").Wait(1);
  const int before = State()->ActionPoint;
  const double intoTheMinute = std::fmod((Times::Now() - State()->GuildBattle->StartAt).TotalSeconds(), 60);
  SkipTime(TimeSpan::FromSeconds(60 - intoTheMinute - 1.5));
  const Ref<Label> label = player.Find("TimeToRecoverApLabel")->Get<Label>();
  std::string stood;
  player.WaitFor(
      [&] {
        if (State()->ActionPoint > before) return true;
        if (player.CanSee("TimeToRecoverApBalloon") && label->PlainText().ends_with("0:00")) stood = label->PlainText();
        return false;
      },
      5);
  EXPECT_EQ(State()->ActionPoint, before + 5);
  EXPECT_EQ(stood, "") << "the countdown stood at 0:00 while the AP waited";
}

// While the server's recovery lags past its moment, the balloon stays up and counts on to the next minute: it neither
// hides nor stands at the moment gone by.
TEST_F(KingBattleJourney, TheApCountdownCountsOnWhileTheServersRecoveryLags) {
  server.PauseActors();
  EnterBattle().Sees("回復まで").Wait(1);
  const int before = State()->ActionPoint;
  // The recovery comes down the guild's channel: its next push, the recovery's, is held back past the moment.
  const std::int64_t guildId = (*server["guild_users"].FindBy({{"user_id", server.Me().Id()}}))["guild_id"].Int();
  server.DelayNextPush(server["guilds"].AtBy({{"id", guildId}})["secret"].Text(), 4);
  const double intoTheMinute = std::fmod((Times::Now() - State()->GuildBattle->StartAt).TotalSeconds(), 60);
  SkipTime(TimeSpan::FromSeconds(60 - intoTheMinute - 0.5));
  player.Wait(2);
  ASSERT_EQ(State()->ActionPoint, before) << "the recovery came before the moment had gone by";
  ASSERT_TRUE(player.CanSee("TimeToRecoverApBalloon")) << "the balloon hid while the recovery lagged";
  const Ref<Label> label = player.Find("TimeToRecoverApLabel")->Get<Label>();
  EXPECT_TRUE(label->PlainText().ends_with("0:59") || label->PlainText().ends_with("0:58")) << label->PlainText();
  player.WaitFor([&] { return State()->ActionPoint > before; }, 8);
  EXPECT_EQ(State()->ActionPoint, before + 5);
  EXPECT_TRUE(player.CanSee("TimeToRecoverApBalloon"));
}

// The AP that came back in the battle is the AP that the home shows once the player goes there: the header kept the
// AP of the battle's last answer, five short of the minute that the channel had brought.
TEST_F(KingBattleJourney, TheHomeShowsTheApThatCameBackInTheBattle) {
  server.PauseActors();
  server.Me()["ap"] = 40;
  const server::Id me = server.Me().Id();
  const auto serverAp = [&] { return static_cast<int>(server.Peek()["users"].At(me)["ap"].Int()); };
  EnterBattle().Sees("回復まで").Wait(1);
  const int entered = State()->ActionPoint;
  SkipTime(TimeSpan::FromSeconds(61));
  player.WaitFor([&] { return State()->ActionPoint == entered + 5; }, 5).Wait(1);
  ASSERT_EQ(State()->ActionPoint, serverAp());
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(1);
  EXPECT_EQ(User::Me()->Ap, serverAp());
  EXPECT_EQ(player.Find("apLabel")->Get<Label>()->PlainText(), std::to_string(serverAp()))
      << "the home's AP is not the AP that came back in the battle";
}

// Where the game counts the king's AP back itself, the minutes that the entry's answer holds are not counted again,
// each minute after adds the king's amount once, and a minute that comes while an action's answer is on its way stays
// counted once the answer lands. The panel reads the server's AP all along.
TEST_F(KingBattleJourney, WhereTheGameCountsTheKingsApBackEachMinuteComesOnceAndStaysPastAnAction) {
  server["global_settings"].First()["king_ap_recover_sidekiq"] = false;
  server.PauseActors();
  server.Me()["ap"] = 10;
  const server::Id me = server.Me().Id();
  const auto serverAp = [&] { return static_cast<int>(server.Peek()["users"].At(me)["ap"].Int()); };
  EnterBattle().Sees("回復まで").Wait(1);
  // The battle began five minutes ago.
  ASSERT_EQ(serverAp(), 10 + 5 * 5);
  EXPECT_EQ(State()->ActionPoint, serverAp()) << "a minute that the entry's answer holds was counted again";

  SkipTime(TimeSpan::FromSeconds(61));
  player.WaitFor([] { return State()->ActionPoint == 40; }, 5).Wait(2);
  EXPECT_EQ(State()->ActionPoint, 40) << "a minute was counted more than once";
  EXPECT_EQ(State()->ActionPoint, serverAp());

  // Sent five seconds before the next minute, the action is answered after it: the server's AP that the answer holds
  // is older than the minute that the game counted meanwhile.
  const double intoTheMinute = std::fmod((Times::Now() - State()->GuildBattle->StartAt).TotalSeconds(), 60);
  SkipTime(TimeSpan::FromSeconds(60 - intoTheMinute - 5));
  server.Next("guild_battles/action_king").Delay(12);
  player.Tap("攻撃").Tap("紅蓮斬");
  player.WaitFor([] { return State()->ActionPoint < 45; }, 20);
  player.WaitFor([] { return State()->EnableUIUpdate(); }).Wait(1);
  ASSERT_EQ(serverAp(), 40 - 10 + 5) << "no minute came while the answer was on its way";
  EXPECT_EQ(State()->ActionPoint, serverAp()) << "the minute that came while the answer was on its way was lost";

  // So is a heal's, sent five seconds before the next minute and answered after it.
  const double intoTheNext = std::fmod((Times::Now() - State()->GuildBattle->StartAt).TotalSeconds(), 60);
  SkipTime(TimeSpan::FromSeconds(60 - intoTheNext - 5));
  const int beforeHeal = serverAp();
  server.Next("guild_battles/recover_ap_daily").Delay(12);
  player.Tap("AP回復").Tap("AP50回復");
  player.WaitFor([&] { return State()->ActionPoint >= beforeHeal + 50; }, 20).Wait(1);
  ASSERT_EQ(serverAp(), beforeHeal + 50 + 5) << "no minute came while the heal's answer was on its way";
  EXPECT_EQ(State()->ActionPoint, serverAp()) << "the minute that came while the heal's answer was on its way was lost";
}

// The player's own row of the member list reads the AP of the panel above it, also when AP comes back while the list
// is open: the row kept 45 of the answer beside the panel's 50.
TEST_F(KingBattleJourney, TheOwnRowOfTheMemberListFollowsThePanelsAp) {
  server.PauseActors();
  server.Me()["ap"] = 45;
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  // A king has no member list of its own to turn to.
  EXPECT_FALSE(player.CanSee("相手を見る"));
  const auto ownRow = [] {
    for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
      if (row->Object()->ActiveInHierarchy() && row->Object()->FindDeep("youMark")->ActiveSelf()) {
        return row->Object()->Find("Status/AP/Current")->Get<Label>()->PlainText();
      }
    }
    return std::string("no own row");
  };
  EXPECT_EQ(ownRow(), std::to_string(State()->ActionPoint));
  const int before = State()->ActionPoint;
  SkipTime(TimeSpan::FromSeconds(61));
  player.WaitFor([=] { return State()->ActionPoint > before; }, 5);
  player.Wait(0.2f);
  EXPECT_EQ(ownRow(), std::to_string(State()->ActionPoint)) << "the own row kept the AP of its answer";
}

// Every row of the member list that stands open follows the AP of its member as the mates act.
TEST_F(KingBattleJourney, EveryRowOfTheMemberListFollowsItsMembersApWhileItStandsOpen) {
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  ExpectTheOpenMemberListToFollowTheMatesAp(player, server, "king/member_list_follows");
}

// A mate's skill, as the log brings it, rises in a balloon over the panel that names it.
TEST_F(KingBattleJourney, AMatesSkillFromTheLogRisesInABalloon) {
  EnterBattle();
  const auto balloon = []() -> std::string {
    for (const char* side : {"PlayerBalloon", "EnemyBalloon"}) {
      for (int at = 0; at < 3; ++at) {
        const Ref<SceneObject> slot = ::olvane::World::Find(side + std::to_string(at));
        if (slot && slot->ChildCount() > 0) return slot->Child(0)->Find("Label")->Get<Label>()->Text();
      }
    }
    return "";
  };
  // A log rises only if it is later than the last one seen, by the second.
  player.Wait(2);
  server.StepActors();
  player.WaitFor([&] { return !balloon().empty(); }, 15);
  EXPECT_TRUE(std::ranges::any_of(State()->BattleLogs, [&](const auto& log) {
    return log->SkillId && !log->IsSelf() && log->IsAlly() && log->Skill() && log->Skill()->Label == balloon();
  })) << balloon();
}

// A mate who has fallen since his row was cast raises no balloon of a skill that only the standing cast: it would show
// him acting from the floor.
TEST_F(KingBattleJourney, AFallenMateRaisesNoBalloonOfASkillThatOnlyTheStandingCast) {
  EnterBattle();
  server.StepActors();
  const auto fromAMate = [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); };
  player.WaitFor([&] { return std::ranges::any_of(State()->BattleLogs, fromAMate); });
  server.PauseActors();
  const auto mate = *std::ranges::find_if(State()->BattleLogs, fromAMate);
  ASSERT_EQ(mate->Skill()->FireStatusEnum(), Skill::FIRE_STATUS::Alive);
  server::Row* seat = server["guild_battle_members"].FindBy({{"user_id", mate->UserId}});
  ASSERT_TRUE(seat);
  seat->Set({{"hp", 0}, {"stun_at", server.World().Now()}});
  server::Row& match = server["guild_battle_matches"].At(server["guild_battle_kings"].At(1)["guild_battle_match_id"]);
  server.Publish("dev-guild-1", {{"status", server::king::DescribeKingStatus(server.World(), match)}}, true);
  player.WaitFor([&] { return State()->GuildBattle->Status->HP(mate->GuildUser()) == 0; }, 5);
  const auto raised = [] {
    int balloons = 0;
    for (const char* side : {"PlayerBalloon", "EnemyBalloon"}) {
      for (int at = 0; at < 3; ++at) {
        const Ref<SceneObject> slot = ::olvane::World::Find(side + std::to_string(at));
        balloons += slot ? slot->ChildCount() : 0;
      }
    }
    return balloons;
  };
  const int before = raised();
  ::olvane::World::FindComponent<PlayerInfoCtrlForGuildBattleEventKing>()->ShowActionBalloon(mate);
  EXPECT_EQ(raised(), before) << "a fallen mate seems to cast a standing skill";
}

// Six mates acting at once fill the panel's six balloon slots, the last three mirrored on the far side; each rises
// clear above the player's panel and its AP countdown, where nothing hides it, and none lies on another.
TEST_F(KingBattleJourney, AlliesBalloonsRiseAboveThePlayerPanel) { RaiseSixBalloonsClear({}); }

void KingBattleJourney::RaiseSixBalloonsClear(const std::vector<std::string>& keptClearOf) {
  EnterBattle();
  server.StepActors();
  player.WaitFor([] {
    return std::ranges::any_of(State()->BattleLogs,
                               [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  });
  const auto mate = *std::ranges::find_if(
      State()->BattleLogs, [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  const auto panel = ::olvane::World::FindComponent<PlayerInfoCtrlForGuildBattleEventKing>();
  ASSERT_TRUE(panel);
  const auto raised = [] {
    std::vector<Ref<SceneObject>> balloons;
    for (const char* side : {"PlayerBalloon", "EnemyBalloon"}) {
      for (int at = 0; at < 3; ++at) {
        const Ref<SceneObject> slot = ::olvane::World::Find(side + std::to_string(at));
        if (slot && slot->ChildCount() > 0) balloons.push_back(slot->Child(0));
      }
    }
    return balloons;
  };
  // A row without a skill raises none, nor the player's own skill, nor the enemy's.
  const std::size_t before = raised().size();
  panel->ShowActionBalloon(mate->With([](GuildBattleLog& log) { log.SkillId = std::nullopt; }));
  panel->ShowActionBalloon(mate->With([](GuildBattleLog& log) { log.UserId = User::Me()->Id; }));
  panel->ShowActionBalloon(mate->With([](GuildBattleLog& log) { ++log.GuildId; }));
  EXPECT_EQ(raised().size(), before);

  for (int n = 0; n < 6; ++n) panel->ShowActionBalloon(mate);
  player.Wait(0.4f).Shot(keptClearOf.empty() ? "king/ally_balloons" : "king/atlas_ally_balloons", 0);
  const Ref<SceneObject> top = panel->Object()->FindById("PlayerPanel");
  ASSERT_TRUE(top);
  const Ref<SceneObject> frame = top->Child(0);  // the panel's own picture
  const float panelTop = frame->LocalToWorld({0, frame->Size().y / 2, 0}).y;
  const Ref<SceneObject> countdown =
      top->FindById("TimeToRecoverApBalloon")->GetInChildren<Sprite>(Inactive::Include)->Object();
  ASSERT_TRUE(countdown->ActiveInHierarchy()) << "the AP countdown is not up to be kept clear of";
  std::vector<std::pair<std::string, Rect>> backs;
  for (const Ref<SceneObject>& balloon : raised()) {
    const Ref<SceneObject> back = balloon->Find("Sprite");
    EXPECT_GT(back->LocalToWorld({0, -back->Size().y / 2, 0}).y, panelTop) << balloon->Parent()->Name();
    const Rect shown = Placement(*back).Bounds();
    // The face and its frame lie on the balloon's end, in front of its back, which hid half the face.
    for (const char* part : {"Texture", "Texture/IconFrame"}) {
      EXPECT_GT(Placement(*balloon->Find(part)).Order(), Placement(*back).Order())
          << balloon->Parent()->Name() << ": the back lies over " << part;
    }
    // The words and the face read the right way round, on the far side too.
    for (const char* part : {"Label", "Texture"}) {
      const Ref<SceneObject> shownPart = balloon->Find(part);
      EXPECT_GT(shownPart->LocalToWorld({1, 0, 0}).x, shownPart->LocalToWorld({0, 0, 0}).x)
          << balloon->Parent()->Name() << ": " << part << " is mirrored";
    }
    EXPECT_TRUE(shown.Intersect(Placement(*countdown).Bounds()).Empty())
        << balloon->Parent()->Name() << " lies under the AP countdown";
    for (const auto& [name, other] : backs) {
      EXPECT_TRUE(shown.Intersect(other).Empty()) << balloon->Parent()->Name() << " lies on " << name;
    }
    backs.emplace_back(balloon->Parent()->Name(), shown);
    if (balloon->Parent()->Name().starts_with("EnemyBalloon")) continue;
    // The king's bands and badges in sight, the first king's barrier badge among them.
    for (const Ref<Sprite>& plate : World::FindComponents<Sprite>()) {
      if (!plate->SpriteName().starts_with("kd_badge") && !plate->SpriteName().starts_with("kd_purpose_band")) continue;
      EXPECT_TRUE(shown.Intersect(Placement(*plate->Object()).Bounds()).Empty())
          << balloon->Parent()->Name() << " lies on " << plate->SpriteName() << " (" << shown.min.y << ".."
          << shown.max.y << " beside " << Placement(*plate->Object()).Bounds().min.y << ".."
          << Placement(*plate->Object()).Bounds().max.y << ")";
    }
    // The bands and panels of every phase, each measured as it stands when its phase shows it.
    for (const std::string& id : keptClearOf) {
      const Ref<SceneObject> part = PageManager::GetCurrentPageObject()->FindById(id);
      ASSERT_TRUE(part) << id;
      const bool was = part->ActiveSelf();
      part->SetActive(true);
      for (const Ref<Sprite>& plate : part->GetAllInChildren<Sprite>()) {
        if (!plate->Object()->ActiveInHierarchy() ||
            (!plate->SpriteName().starts_with("kd_") && plate->SpriteName() != "panel_dark")) {
          continue;
        }
        EXPECT_TRUE(shown.Intersect(Placement(*plate->Object()).Bounds()).Empty())
            << balloon->Parent()->Name() << " lies on " << id << " (" << shown.min.y << ".." << shown.max.y
            << " beside " << Placement(*plate->Object()).Bounds().min.y << ".."
            << Placement(*plate->Object()).Bounds().max.y << ")";
      }
      part->SetActive(was);
    }
  }
  EXPECT_EQ(raised().size(), 6u);
}

// Every window that borrows the player's HP and AP shows them, and the battle's time, clear of its title.
TEST_F(KingBattleJourney, EveryWindowThatBorrowsTheGaugesKeepsThemOffItsTitle) {
  server.PauseActors();
  EnterBattle();
  for (const auto& [button, window, underTheTime] : std::vector<std::tuple<std::string, std::string, bool>>{
           {"攻撃", "GuildBattleSkillSelectPopupForEventKing", true},
           {"AP回復", "GuildBattleApHealPopupForEventKing", false},
           {"英雄", "GuildBattleEventKingHeroPopup", false}}) {
    SCOPED_TRACE(button);
    player.Tap(button).Wait(0.6f).Shot("king/borrowed_window_" + button);
    ExpectBorrowedGauges(player, window, underTheTime);
    player.Tap("閉じる").Wait(0.4f);
  }
}

TEST_F(KingBattleJourney, TheHeroAndTheDragonBreakOpenTheirPopupsOverTheBattle) {
  server.PauseActors();
  // The player's panel alone shows HP and AP; the gauges show where a popup borrows them.
  EnterBattle();
  EXPECT_FALSE(player.CanSee("HpValue"));
  player.Tap("英雄").Sees("英雄召喚").Sees("英雄を呼ぶ").Sees("HpValue");
  // It names the king's hero and says what the hero does.
  const Rec<Special> hero = King::Find(State()->GuildBattleKing->KingId)->Special();
  ASSERT_TRUE(hero);
  player.Sees(hero->Label).Sees(hero->Text).Shot("king/hero_popup").Tap("閉じる");
  player.DoesNotSee("英雄召喚").DoesNotSee("HpValue").Tap("ドラブレ").Sees("ドラゴンブレイク");
  ExpectBorrowedGauges(player, ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SINGLE);
  player.Shot("king/heart_popup");
}

// A member behind the front acts against the king too, but is not asked to carry on the front's combos: a mate's
// spell running shows neither its call nor its time there.
TEST_F(KingBattleJourney, AMemberBehindTheFrontSeesNoCombosOfTheFront) {
  server.PauseActors();
  // The player's seat is made as the player first enters.
  EnterBattle();
  server::Row& mine = *server["guild_battle_members"].FindBy({{"user_id", server.Me().Id()}});
  const server::Row& match = server["guild_battle_matches"].At(mine["guild_battle_match_id"]);
  const std::int64_t front = server["guild_battles"].At(match["guild_battle_id"])["front_count"].Int();
  server::Row* behind = server["guild_battle_members"].FindBy(
      {{"guild_battle_match_id", mine["guild_battle_match_id"]}, {"index", front}});
  ASSERT_TRUE(behind) << "no one stands behind the front";
  (*behind)["index"] = mine["index"];
  mine["index"] = front;
  server["guild_battle_matches"].At(21).Set({{"magic_combos", 1},
                                             {"magic_combo_at", server.World().Now()},
                                             {"magic_combo_guild_user_id", server.Member(2).Id()}});
  player.Restart();
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Wait(1);
  ASSERT_FALSE(State()->IsFront());
  player.DoesNotSee("つなげて!");
  for (const char* button : {"AssaultButton", "MagicButton"}) {
    const Ref<SceneObject> time = World::Find(button)->Find("Frame/ComboInfo/Time");
    EXPECT_FALSE(time && Sight::Shows(*time)) << button;
  }
}

// A player who faints, against either king, is told so as his strip, counting down, reaches 0: the balloon, and the
// count of those standing, came with the blow's first frame beside HP still falling. The hero's window then says why
// the hero cannot come, before any tap, as the skill windows do: it offered the call and refused it once tapped.
struct KingFaintJourney : KingBattleJourney, testing::WithParamInterface<const char*> {
  KingFaintJourney() : KingBattleJourney(GetParam()) {}
};

TEST_P(KingFaintJourney, TheFaintIsToldAsTheStripReachesZeroAndTheHerosWindowSaysIt) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() - 1;
  EnterBattle().Wait(1);
  const auto hp = [&] { return player.Find("PlayerHpValue")->Get<SpriteLabel>()->Text(); };
  const auto count = [&] { return player.Find("MemberCountLabel")->Get<Label>()->Text(); };
  const auto words = [] {
    const Ref<SceneObject> balloon = World::Find("StunBalloon");
    return balloon && balloon->ActiveInHierarchy();
  };
  ASSERT_FALSE(words());
  const std::string standing = count();
  // As a blow of the king's that the guild's channel tells.
  std::string zero;
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    zero = Format("0/{0:#,0}", seat["max_hp"].Int());
    seat.Set({{"hp", 0}, {"stun_at", server.World().Now()}});
  }
  server::Row& match = server["guild_battle_matches"].At(server["guild_battle_kings"].At(1)["guild_battle_match_id"]);
  server.Publish("dev-guild-1", {{"status", server::king::DescribeKingStatus(server.World(), match)}}, true);
  bool counted = false;
  player.WaitFor([&] {
    counted |= State()->HitPoint == 0 && hp() != zero;
    EXPECT_TRUE(!words() || hp() == zero) << "気絶中 beside " << hp();
    EXPECT_TRUE(count() == standing || hp() == zero) << "生存 " << count() << " beside " << hp();
    return words();
  });
  EXPECT_TRUE(counted) << "the strip counts down to 0";
  EXPECT_NE(count(), standing);
  player.Shot(std::string("king/fainted_strip_") + GetParam());

  player.Tap("英雄").Sees("気絶中のため使用できません。").Sees("気絶中");
  EXPECT_FALSE(CallOffered()) << "the window offers the call to a fainted player";
  player.Shot(std::string("king/hero_window_fainted_") + GetParam());
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0);
}

// The player's own break, waiting, opens its window from its face, as a mate's does, early in its wait and in its last
// seconds, when no sub break can join it any more.
TEST_P(KingFaintJourney, ThePlayersOwnWaitingBreakOpensItsWindowFromItsFace) {
  server.PauseActors();
  EnterBattle().Wait(1).Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 5);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20);
  const auto windowOpen = [] {
    for (const Ref<GuildBattleHeartPopup>& window : World::FindComponents<GuildBattleHeartPopup>()) {
      if (window->Object()->ActiveInHierarchy()) return true;
    }
    return false;
  };
  // Tapped at once where it stands, as the player would, early in its wait and in its last seconds.
  for (const float wait : {1.0f, 12.0f}) {
    player.Wait(wait);
    player.TapAt(Placement(*player.Find("PlayerDragonActive")).Bounds().Center());
    player.WaitFor(windowOpen, 3);
    EXPECT_TRUE(windowOpen()) << "the own break's face opened nothing after " << wait << " s";
    player.Sees("待機時間").Shot(Format("king/own_break_window_{0}_{1}", GetParam(), static_cast<int>(wait)));
    player.Tap("閉じる");
  }
}

// Against either king, as in the guild battle, an own break whose wait runs past the battle's end says so beside
// 発動する while its window stands, and one that strikes in time says nothing.
TEST_P(KingFaintJourney, AnOwnBreakThatWouldStrikeAfterTheEndSaysSoBeforeItIsFired) {
  constexpr char LATE[] = "バトル終了までに";
  server.PauseActors();
  EnterBattle().Wait(1).Tap("ドラブレ").Sees("発動する");
  EXPECT_FALSE(player.CanSee(LATE));
  const std::string shown = player.Find("TimePrepareLabel")->Get<Label>()->PlainText();
  const std::size_t colon = shown.find("：");
  ASSERT_NE(colon, std::string::npos) << shown;
  const int wait = std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + std::string("：").size()));
  const double left = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
  ASSERT_GT(left, wait + 10);
  SkipTime(TimeSpan::FromSeconds(static_cast<int>(left) - wait - 5));
  player.Wait(0.5f).Sees(LATE).Shot(std::string("king/own_break_past_the_end_") + GetParam());
}

// In the skill window too, the notice that the fainted cannot use skills comes as the window's HP strip reaches 0, also
// in a window opened while the strip still counts down.
TEST_P(KingFaintJourney, TheSkillWindowsFaintNoticeComesAsItsStripReachesZero) {
  server.PauseActors();
  EnterBattle().Wait(1);
  const Vec2 attack = Placement(*player.Find("攻撃")).Bounds().Center();
  const auto hp = [&] { return player.Find(Target("HpValue").In("Gauges"))->Get<SpriteLabel>()->Text(); };
  const auto notice = [] {
    const Ref<SceneObject> shown = World::Find("stunNotice");
    return shown && shown->ActiveInHierarchy();
  };
  ASSERT_FALSE(notice());
  std::string zero;
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    zero = Format("0/{0:#,0}", seat["max_hp"].Int());
    seat.Set({{"hp", 0}, {"stun_at", server.World().Now()}});
  }
  server::Row& match = server["guild_battle_matches"].At(server["guild_battle_kings"].At(1)["guild_battle_match_id"]);
  server.Publish("dev-guild-1", {{"status", server::king::DescribeKingStatus(server.World(), match)}}, true);
  player.WaitFor([] { return State()->HitPoint == 0; }, 5);
  player.TapAt(attack);
  player.WaitFor([&] {
    EXPECT_TRUE(!notice() || hp() == zero) << "気絶中はスキルを使えません beside " << hp();
    return notice();
  });
  player.Shot(std::string("king/skill_window_fainted_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kings, KingFaintJourney, testing::Values("king_vuvevu", "king_atlas"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(5);
                         });

// A mate calls the hero a moment before the player, whose window still offers the call: the server's refusal says
// that the hero has been called, not that he cannot be yet, and once the mate's call has played the window tells how
// long until the next.
TEST_F(KingBattleJourney, ACallThatAMateMadeAMomentBeforeIsToldAsThat) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() - 1;
  EnterBattle();
  player.Tap("英雄").Sees("英雄を呼ぶ");
  server::World& world = server.World();
  server::Row& match = world["guild_battle_matches"].At(server["guild_battle_kings"].At(1)["guild_battle_match_id"]);
  server::Row* mate = nullptr;
  for (server::Row& seat : world["guild_battle_members"].All()) {
    if (seat["user_id"] != server.Me()["id"] && !mate) mate = &seat;
  }
  ASSERT_TRUE(mate);
  const server::Row& call = server::king::CallHero(world, match, *mate);
  const server::List told{server::battle::DescribeLog(call)};
  player.Tap("英雄を呼ぶ").Sees("ギルドの仲間がすでに勇者を呼びました。").DoesNotSee("勇者はまだ呼べません。");
  player.Shot("king/hero_called_by_a_mate").Tap("閉じる");
  server::king::Publish(world, match, told);
  player.WaitFor([] { return World::Find("HeroInvokePlayer(Clone)") != nullptr; }, 15);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20).Wait(1);
  player.Tap("英雄").Sees("呼べ").Shot("king/hero_window_after_a_mates_call");
  EXPECT_FALSE(CallOffered()) << "the window offers the call that the mate has made";
  EXPECT_EQ(server.Count("guild_battles/action_king"), 1);
}

// A player who fainted under a blow that the game has not heard of yet calls the hero: the server refuses, the game
// says why, and the hero does not come; the screen is free again and the call still offered for when he stands.
TEST_F(KingBattleJourney, AHeroCallOfAPlayerTheServerKnowsFaintedIsRefusedWithTheReason) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() - 1;
  EnterBattle();
  ASSERT_GT(State()->GuildBattle->Status->HP(User::Me()->GuildUser()), 0);
  player.Tap("英雄").Sees("英雄を呼ぶ");
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) seat["hp"] = 0;
  player.Tap("英雄を呼ぶ").Sees("気絶中のため使用できません。");
  // The blow's own news comes after.
  server.Publish("dev-guild-1",
                 {{"status", server::king::DescribeKingStatus(server.World(), server["guild_battle_matches"].At(21))}},
                 true);
  player.Tap("閉じる");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 5);
  EXPECT_EQ(server.Count("guild_battles/action_king"), 1);
  EXPECT_TRUE(server["guild_battle_kings"].At(1)["special_invoked_at"].IsNull()) << "the hero came all the same";
  EXPECT_EQ(::olvane::World::Find("HeroInvokePlayer(Clone)"), nullptr);
  player.WaitFor([] { return State()->GuildBattle->Status->HP(User::Me()->GuildUser()) == 0; }, 5);
  player.Tap("英雄").Sees("英雄を呼ぶ");
}

// Played by taps to its end: the battle leaves on the dot for the battle top page, the scales come at the next visit
// of the home page, and the term's page tells the levels felled, the damage and the scales, which agree with the log
// and with what the player holds.
TEST_F(KingBattleJourney, ABattlePlayedToItsEndGivesItsResultAndItsScales) {
  server.PauseActors();
  const auto held = [&] {
    const server::Row* scales = server["user_items"].FindBy({{"user_id", 1}, {"item_id", 30000}});
    return scales ? (*scales)["amount"].Int() : 0;
  };
  const std::int64_t scalesBefore = held();
  EnterBattle().Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  // The barrier gone, the next blow fells the king.
  server["guild_battle_kings"].At(1).Set({{"barrier_hp", 0}, {"hp", 1}, {"status", 3}});
  player.Wait(1).Tap("攻撃").Tap("たたかう").WaitFor([] { return State()->EnableUIUpdate(); }, 15);
  EXPECT_EQ(server["guild_battle_kings"].At(1)["down_count"].Int(), 1);
  std::int64_t dealt = 0;
  for (const server::Row& log : server["guild_battle_logs"].Where({{"user_id", 1}})) {
    for (const char* column : {"damages", "barrier_damages"}) {
      if (log[column].IsNull()) continue;
      for (const auto& [who, amount] : log[column].Fields().Columns()) dealt += amount.Int();
    }
  }
  ASSERT_GT(dealt, 0);
  // A mate struck the king and its barrier too, so that the guild dealt more than the player.
  const server::Row& mySeat = server["guild_battle_members"].AtBy({{"user_id", 1}});
  const server::Value battle = server["guild_battle_matches"].At(mySeat["guild_battle_match_id"])["guild_battle_id"];
  const server::Row myLog = server["guild_battle_logs"].Where({{"guild_battle_id", battle}, {"user_id", 1}}).at(0);
  const server::Row& mate = server["guild_battle_members"]
                                .Where({{"guild_battle_match_id", mySeat["guild_battle_match_id"]}})
                                .Filter([](const server::Row& seat) { return seat["user_id"].Int() != 1; })
                                .at(0);
  const std::string mateSeat = mate["guild_user_id"].Text();
  server["guild_battle_logs"].Insert(myLog.With({{"id", nullptr},
                                                 {"user_id", mate["user_id"]},
                                                 {"_guild_user_id", mate["guild_user_id"]},
                                                 {"damages", server::Row{{mateSeat, 4321}}},
                                                 {"barrier_damages", server::Row{{mateSeat, 1000}}},
                                                 {"created_at", server.World().Now()}}));

  // Where the battle leaves the player, its result: the levels felled and reached, the damage and the scales.
  SkipTime(TimeSpan::FromMinutes(15));
  const std::int64_t scales = dealt / 1000 + 10;
  WaitForPage<GuildBattlePreparePage>().Sees("戦の結果").Sees("撃破した竜王").Sees("1体").Sees("Lv.2");
  // Both damages say what they add up, the blows to the barrier with those to the king.
  player.Sees(Format("{0:N0}", dealt)).Sees(Format("{0:N0}", dealt + 5321)).Sees(KING_DAMAGE_IS);
  player.Sees(std::to_string(scales) + "枚").DoesNotSee("あなたが壊したメテオ");
  player.Shot("king/end_prepare_page");
  EXPECT_GE(ExpectButtonsWholeAboveTheFooter("the king's result"), 1);
  EXPECT_FALSE(player.CanSee("label_totaling"));
  player.Tap("竜王討伐戦のページへ");
  WaitForPage<WebViewPage>().Sees("前回の討伐結果");
  player.Tap("buttonHome");
  WaitForPage<HomeQuestPage>();
  player.Sees("homeTalkButton").DoesNotSee("backButton");
  player.WaitFor([&] { return held() == scalesBefore + scales; }, 10);
  // The scales come named, without totals of gold and gacha points that the battle did not give.
  player.Sees("x" + std::to_string(scales)).Sees("竜王のウロコ").Sees("treasure_title_win");
  EXPECT_FALSE(player.CanSee("pennyNumLabel"));
  EXPECT_FALSE(player.CanSee("gachaPointNumLabel"));
  player.Shot("king/end_scales");
  player.Wait(2).Tap("treasureTouch").Wait(1).DoesNotSee("x" + std::to_string(scales)).Wait(2);

  player.Tap("_GuildBattleKingInfoButton");
  WaitForPage<WebViewPage>().Sees("前回の討伐結果").Sees("1体").Sees("Lv.2");
  player.Sees(Format("{0:N0}", dealt + 5321))
      .Sees(Format("{0:N0}", dealt))
      .ScrollTo(std::to_string(scales) + "枚")
      .Sees(std::to_string(scales) + "枚")
      // The page wraps the line.
      .Sees("ダメージは、竜王とそのバリアに与えた分の")
      .Shot("king/end_result_page");

  // The battle's log, from the result: the king's deeds and the guild's AP recoveries keep their own forms there.
  const std::int64_t battleId = server["king_battle_results"].All().back().get()["guild_battle_id"].Int();
  const server::Row mine = server["guild_battle_logs"].Where({{"guild_battle_id", battleId}, {"user_id", 1}}).at(0);
  server["guild_battle_logs"].Insert(mine.With({{"id", nullptr},
                                                {"kind", 400},
                                                {"skill_id", nullptr},
                                                {"short_text", "APが30回復"},
                                                {"created_at", server.World().Now()}}));
  player.ScrollTo("この戦いの戦況履歴").Tap("この戦いの戦況履歴");
  WaitForPage<GuildBattleLogPage>().Sees("自動AP回復が発動!!").Sees("APが30回復").DoesNotSee("絞り込み");
  EXPECT_EQ(server.Last("guild_battles/filtered_logs").Field("guild_battle_id"), std::to_string(battleId));
  EXPECT_FALSE(server.Last("guild_battles/filtered_logs").Has("magic")) << "a king battle's log has no filter";
  player.Shot("king/battle_log");
}

// An action tapped a beat before the end, which the server refuses as the battle is over by the time it comes, tells
// nothing over the result, as in a guild battle.
TEST_F(KingBattleJourney, AnActionThatTheEndOvertakesSaysNothingOverTheResult) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬");
  const Vec2 skill = player.Reach("紅蓮斬");
  server.Next("guild_battles/action_king").Errors("召喚バトルは開催されていません。").Delay(1);
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() - TimeSpan::FromSeconds(0.2));
  player.TapAt(skill);
  WaitForPage<GuildBattlePreparePage>().Sees("戦の結果");
  player.Wait(2).Shot("king/overtaken_by_the_end");
  EXPECT_EQ(server.Count("guild_battles/action_king"), 1);
  EXPECT_FALSE(player.CanSee("召喚バトルは開催されていません。"));
}

// A player who taps on at a fast beat as the king's battle ends reads what it came to: the taps, aimed at the battle,
// reach nothing on the page that its end brings (not the footer's ユニット under the finger) until the tally has stood
// to be read; the next one is the player's again.
TEST_F(KingBattleJourney, TapsAimedAtTheBattleAsItEndsLeaveItsTallyInSight) {
  server.PauseActors();
  EnterBattle().Wait(1);
  constexpr Vec2 footer{360, 100};
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() - TimeSpan::FromSeconds(0.1));
  const auto onTheTally = [&] {
    return PageManager::CurrentPageName().ends_with("GuildBattlePreparePage") && player.CanSee("戦の結果");
  };
  ExpectTheCardReadThenDismissed(TapEveryTenthThroughTheCard(player, footer, onTheTally));
  player.WaitFor([] { return PageManager::CurrentPageName().ends_with("PowerupTopPage"); });
}

// Each kind of row of the live log names who speaks it: the guild for its automatic AP recovery, under its leader's
// orb; the king, by its name and level, for each of its deeds; the member for a member's own action, a dragon break
// and a faint got up from; the player for the player's own.
TEST_F(KingBattleJourney, EachKindOfRowOfTheLiveLogNamesWhoSpeaksIt) {
  server.PauseActors();
  EnterBattle();
  const Ref<BattleLogCtrlForGuildBattleEventKing> log = World::FindComponent<BattleLogCtrlForGuildBattleEventKing>();
  ASSERT_TRUE(log);
  const std::string guild = User::Me()->JoinedGuild()->Label.Typed();
  struct Row {
    const char* what;
    const char* entry;
    std::string speaker;
    const char* frame;
    // The picture beside the name: an orb's, a dragon's (the king's own among them), or none for an entry of neither.
    enum { ORB, DRAGON, NONE } picture;
    std::string says = "";
  };
  const Row rows[] = {
      {"an AP recovery", R"("kind": 400, "short_text": "APが5回復")", guild, "FrameFriend", Row::ORB},
      {"the first king's claw", R"("kind": 999, "king_commands": 20, "king_id": 1, "card_id": 90001, "skill_id": 901)",
       "竜王ヴヴェヴLv.2", "FrameEnemy", Row::DRAGON},
      {"the first king's revival", R"("kind": 999, "king_commands": 10, "king_id": 1, "card_id": 90001)",
       "竜王ヴヴェヴLv.2", "FrameEnemy", Row::DRAGON},
      {"the king's rage", R"("kind": 999, "king_commands": 100, "king_id": 1, "card_id": 90001)", "竜王ヴヴェヴLv.2",
       "FrameEnemy", Row::DRAGON},
      {"a barrier broken", R"("kind": 999, "king_commands": 62, "king_id": 1, "card_id": 90001)", "竜王ヴヴェヴLv.2",
       "FrameEnemy", Row::DRAGON},
      {"the second king's revival",
       R"("kind": 999, "king_commands": 10, "king_id": 2, "card_id": 90002, "meteors_count": 5)", "天竜王アトラスLv.2",
       "FrameEnemy", Row::DRAGON},
      {"the second king's barrier",
       R"("kind": 999, "king_commands": 51, "king_id": 2, "card_id": 90002, "barrier_level": 2)", "天竜王アトラスLv.2",
       "FrameEnemy", Row::DRAGON},
      {"the second king's finisher", R"("kind": 500, "king_commands": 50, "king_id": 2, "card_id": 90002)",
       "天竜王アトラスLv.2", "FrameEnemy", Row::DRAGON},
      {"the second king's coming", R"("kind": 999, "king_commands": 302, "king_id": 2, "card_id": 90002)",
       "天竜王アトラスLv.2", "FrameEnemy", Row::DRAGON},
      {"a mate's skill", R"("kind": 1, "user_id": 2, "guild_id": 1, "skill_id": 1, "card_id": 10160)", "ミナモ",
       "FrameFriend", Row::ORB},
      {"the player's own skill", R"("kind": 1, "user_id": 1, "guild_id": 1, "skill_id": 1, "card_id": 10008)",
       User::Me()->Label.Typed(), "FrameSelf", Row::ORB},
      {"a mate's dragon break",
       R"("kind": 100, "user_id": 3, "guild_id": 1, "heart_id": 1, "heart_timing": 2, "level": 1, "card_id": 20001)",
       "ガロン", "FrameFriend", Row::DRAGON},
      {"a mate's hero call",
       R"("kind": 300, "user_id": 2, "guild_id": 1, "special_id": 1, "skill_id": 911, "card_id": 10092)", "ミナモ",
       "FrameFriend", Row::ORB, "英雄召喚!!"},
      {"a mate up from a faint",
       R"("kind": 999, "user_id": 4, "guild_id": 1, "short_text": "しずくが気絶から立ち上がった！")", "しずく",
       "FrameFriend", Row::NONE},
  };
  // Every row tells its moment, 9:05 in the battle's clock, and none of these one-line rows offers to unfold.
  for (const Row& row : rows) {
    const std::string json = std::string(R"({"id": 1, "king_level": 2, "created_at": 1718150700, )") + row.entry + "}";
    const Rec<GuildBattleLog> entry = JsonData(json).As<GuildBattleLog>();
    const Ref<SceneObject> made = log->BattleLogTemplate.Instantiate(log->Object());
    const Ref<BattleLogItemCtrl> item = made->Get<BattleLogItemCtrl>();
    item->InitForKing(entry, nullptr, BattleLogItemCtrl::TYPE::CurrentLogs);
    EXPECT_EQ(made->FindById("PlayerNameLabel")->Get<Label>()->PlainText(), row.speaker) << row.what;
    EXPECT_EQ(made->FindById("timeLabel")->Get<Label>()->PlainText(), "9:05") << row.what;
    EXPECT_FALSE(made->FindById("Open")->ActiveSelf()) << row.what;
    if (!row.says.empty()) EXPECT_EQ(made->FindById("ActionLabel")->Get<Label>()->PlainText(), row.says) << row.what;
    EXPECT_TRUE(made->FindById(row.frame)->ActiveSelf()) << row.what << " is not in " << row.frame;
    EXPECT_EQ(static_cast<bool>(item->GetThumbCardCtrl()), row.picture == Row::ORB) << row.what;
    EXPECT_EQ(static_cast<bool>(item->GetThumbBeastCtrl()), row.picture == Row::DRAGON) << row.what;
    made->Destroy();
  }
}

// A kind's window shows its page numbers on their pill, or no pill at all.
// Each deed of a king keeps its own form in the battle's past log, the first test that holds choosing it: an AP
// recovery before an attack, a failed finisher before a barrier; the second king's revival, barrier and appearance
// have forms of their own.
TEST_F(KingBattleJourney, EachDeedOfAKingKeepsItsOwnRowInThePastLog) {
  server.PauseActors();
  StartGame();
  struct Deed {
    int kind;
    int command;
    int king;
    server::Row more;
    std::string name;
    std::string says;
    std::string count = "";
  };
  constexpr int OTHER = 999;
  const Deed deeds[] = {
      {400, 20, 1, {}, "", "自動AP回復が発動!!"},
      {OTHER, 20, 1, {{"skill_id", 901}}, "竜王ヴヴェヴLv.2", "竜王ヴヴェヴの迅雷の爪が発動！"},
      {OTHER, 21, 2, {{"skill_id", 904}}, "天竜王アトラスLv.2", "天竜王アトラスの流星のブレスが発動！"},
      {OTHER, 10, 1, {}, "竜王ヴヴェヴLv.2", "竜王のさらなる力を呼び起こしてしまったようだ!"},
      {OTHER,
       10,
       2,
       {{"meteors_count", 3}},
       "天竜王アトラスLv.2",
       "天竜王のさらなる力を解放させてしまったようだ！",
       "隕石3個"},
      {OTHER, 100, 1, {}, "竜王ヴヴェヴLv.2", "竜王ヴヴェヴLv.2が激昂した！"},
      {OTHER, 62, 1, {}, "竜王ヴヴェヴLv.2", "竜王ヴヴェヴLv.2のバリアをブレイク！"},
      {500, 50, 2, {}, "天竜王アトラスLv.2", "バリアブレイク失敗！"},
      {OTHER,
       51,
       2,
       {{"barrier_level", 3}},
       "天竜王アトラスLv.2",
       "天竜王がバリアを張り、強力なエネルギーを溜め始めた！",
       "魔法バリアLv.3"},
      {OTHER, 302, 2, {}, "天竜王アトラスLv.2", "天竜王自ら襲いかかってきた！"},
      // A member's own action has the common form, on the second page.
      {1, 0, 0, {{"user_id", 1}, {"guild_id", 1}, {"king_commands", nullptr}, {"king_id", nullptr}}, "", ""},
  };
  // A battle without a log says so instead of opening an empty page; one of a single entry opens it.
  server["guild_battle_logs"].EraseWhere({{"guild_battle_id", 21}});
  const auto openLog = [] { PageLinkUtil::Open(IPageLink{"guild_battle_log_king", "guild_battle_id=21"}); };
  openLog();
  player.Sees("戦況履歴がありません。").Tap("閉じる");
  const auto now = server.World().Now();
  for (std::size_t i = 0; i < std::size(deeds); ++i) {
    const Deed& deed = deeds[i];
    server::Row row{{"guild_battle_id", 21},
                    {"guild_id", nullptr},
                    {"user_id", 0},
                    {"kind", deed.kind},
                    {"king_commands", deed.command},
                    {"king_id", deed.king},
                    {"king_level", 2},
                    {"card_id", 90000 + deed.king},
                    {"short_text", deed.kind == 400 ? "APが30回復" : ""},
                    {"text", ""},
                    {"created_at", now - static_cast<std::int64_t>(i)}};
    server["guild_battle_logs"].Insert(row.Set(deed.more));
    if (i > 0) continue;
    player.Wait(1);
    openLog();
    WaitForPage<GuildBattleLogPage>().Sees("自動AP回復が発動!!");
    player.Back();
    WaitForPage<HomeQuestPage>().Wait(1);
  }
  openLog();
  WaitForPage<GuildBattleLogPage>().Sees("自動AP回復が発動!!").DoesNotSee("絞り込み").Shot("king/past_log_deeds");
  for (std::size_t i = 0; i + 1 < std::size(deeds); ++i) {
    const std::string row = Format("log_{0:000}", i);
    player.ScrollTo(row);
    EXPECT_EQ(player.Find(Target("ActionLabel").In(row))->Get<Label>()->PlainText(), deeds[i].says) << row;
    if (deeds[i].name.empty()) continue;
    EXPECT_EQ(player.Find(Target("PlayerNameLabel").In(row))->Get<Label>()->PlainText(), deeds[i].name) << row;
    // What the king has (its meteors, its barrier's level) stands on a tag after the king's name, not as one who
    // speaks; a row that counts nothing has no tag.
    const Ref<SceneObject> badge = player.Find(row)->FindById("KingCountBadge");
    EXPECT_EQ(badge->ActiveSelf(), !deeds[i].count.empty()) << row;
    if (deeds[i].count.empty()) continue;
    EXPECT_EQ(badge->FindById("KingCountLabel")->Get<Label>()->PlainText(), deeds[i].count) << row;
    // The name's box is wider than its words: the tag begins after the words.
    const Ref<SceneObject> name = player.Find(Target("PlayerNameLabel").In(row));
    const Rect box = Placement(*name).Bounds();
    const float scale = (box.max.x - box.min.x) / name->Get<Label>()->Size().x;
    EXPECT_GT(Placement(*badge).Bounds().min.x, box.min.x + name->Get<Label>()->PrintedSize().x * scale)
        << row << ": the tag lies on the king's name";
  }
  player.Tap(Target("2").In("pagerFooterAnchor")).Sees("log_000").DoesNotSee("log_001");
  EXPECT_EQ(player.Find(Target("PlayerNameLabel").In("log_000"))->Get<Label>()->PlainText(), User::Me()->Label.Typed());
}

TEST_F(KingBattleJourney, EachSkillWindowShowsItsPageNumbersOrNoPill) {
  server.PauseActors();
  EnterBattle();
  for (const char* kind : {"攻撃", "魔法", "回復"}) {
    player.Tap(kind).Sees(std::string(kind) + "スキル").Shot(std::string("king/skill_select_") + kind);
    int pills = 0;
    for (const Ref<GalleryView>& gallery : World::FindComponents<GalleryView>()) {
      const Ref<SceneObject> pill = gallery->Object()->FindById("pageIndicator");
      if (!pill || !pill->ActiveInHierarchy()) continue;
      ++pills;
      EXPECT_TRUE(pill->Find("Current")->ActiveInHierarchy()) << "an empty pill under the " << kind << " skills";
    }
    EXPECT_LE(pills, 1);
    // Only the magic says why its costs stand below the skills' own AP.
    EXPECT_EQ(player.CanSee("竜王戦では魔法の消費APが10少なくなる！"), std::string(kind) == "魔法") << kind;
    player.Tap("閉じる");
  }
}

// A kind of two skills on the line, the default attack and one more, shows its page numbers over them.
TEST_F(KingBattleJourney, AKindOfTwoSkillsShowsItsPageNumbers) {
  server.PauseActors();
  server["user_deck_skills"].EraseWhere({{"user_id", 1}, {"skill_id", 103}});
  EnterBattle().Tap("攻撃").Sees("攻撃スキル").Wait(0.5f).Shot("king/skill_select_two");
  const auto shownPills = [] {
    std::vector<Ref<SceneObject>> pills;
    for (const Ref<GalleryView>& gallery : World::FindComponents<GalleryView>()) {
      const Ref<SceneObject> pill = gallery->Object()->FindById("pageIndicator");
      if (pill && pill->ActiveInHierarchy()) pills.push_back(pill);
    }
    return pills;
  };
  ASSERT_EQ(shownPills().size(), 1u);
  EXPECT_TRUE(shownPills().front()->Find("Current")->ActiveInHierarchy()) << "an empty pill over two skills";
  EXPECT_TRUE(shownPills().front()->Find("Max")->ActiveInHierarchy());
}

// The king strikes on the clock, whatever window the player has open: what it takes from the player plays over the
// stage and the panels, under the window.
TEST_F(KingBattleJourney, TheDamageOfTheKingsStrikeDrawsUnderAnOpenWindow) {
  server.PauseActors();
  EnterBattle().Tap("英雄").Sees("英雄を呼ぶ");
  server.StepActors("king attacks");
  const auto damage = [] {
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (label->Text() == "あなたへのダメージ" && label->Object()->ActiveInHierarchy()) return label;
    }
    return Ref<Label>();
  };
  player.WaitFor([&] { return damage() != nullptr; }, 8);
  player.Wait(0.4f).Shot("king/hero_popup_under_strike", 0);
  const Ref<SceneObject> window = player.Find("英雄を呼ぶ");
  // The strike holds the window's buttons too.
  player.TapAt(Placement(*window).Bounds().Center()).Wait(0.5f);
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0);
  EXPECT_LT(Placement(*damage()->Object()).Order(), Placement(*window).Order());
  EXPECT_LT(Placement(*player.Find("攻撃")).Order(), Placement(*window).Order()) << "the panels stay under it too";
}

// The hero's window says what the battle does with a skill of no AP while the hero's gift lasts: it spends a use of
// the gift too.
TEST_F(KingBattleJourney, TheHerosWindowSaysWhatASkillOfNoApSpendsOfTheGift) {
  server.PauseActors();
  EnterBattle();
  // As the hero's blow leaves every member his free skills, and the guild's channel tells it.
  for (server::Row& seat : server["guild_battle_members"].All()) seat["_free_skill_count"] = 2;
  server.Publish("dev-guild-1",
                 {{"status", server::king::DescribeKingStatus(server.World(), server["guild_battle_matches"].At(21))}},
                 true);
  player.WaitFor([] { return State()->HeroBonusCountSelf() == 2; }, 15);
  player.Tap("英雄").Sees("英雄を呼ぶ");
  std::string says;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->Object()->ActiveInHierarchy() && label->PlainText().find("AP0のスキル") != std::string::npos)
      says = label->PlainText();
  }
  EXPECT_THAT(says, testing::HasSubstr("もともとAP0のスキルも、使うたびに回数が1回減ります")) << says;
  player.Tap("閉じる").DoesNotSee("英雄を呼ぶ");
  ASSERT_EQ(Skill::Find(1)->Ap, 0) << "たたかう costs AP";
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor([] { return State()->HeroBonusCountSelf() == 1; }, 5);
  player.WaitFor([] { return State()->EnableUIUpdate(); }, 20).Wait(1);
  EXPECT_EQ(State()->HeroBonusCountSelf(), 1);
}

struct AtlasBattleJourney : KingBattleJourney {
  AtlasBattleJourney() : KingBattleJourney("king_atlas") {}
};

// Against the second king they also keep clear of the aim under the king and of the panels over it, in each phase:
// the third lay half under 「バリアブレイク！攻撃で大ダメージ！」, its skill's name unreadable.
TEST_F(AtlasBattleJourney, AlliesBalloonsRiseClearOfTheKingsBandsAndPanels) {
  RaiseSixBalloonsClear({"meteoritePurposeDescriptionRoot", "barrierPurposeDescriptionRoot",
                         "barrierBreakDescriptionRoot", "meteoriteInfoRoot", "barrierInfoRoot", "kingHeartInfoRoot",
                         "kingInfoRoot"});
}

// The AP that came back while the player was away reads the same in the home's header and in the battle.
TEST_F(AtlasBattleJourney, TheHeaderAndTheBattleShowOneAp) {
  StartGame().Wait(2);
  const std::string header = player.Find("apLabel")->Get<Label>()->Text();
  const int ap = static_cast<int>(server["users"].At(1)["ap"].Int());
  EXPECT_GT(ap, 20);
  EXPECT_EQ(header, std::to_string(ap));
  player.Tap("battleButtonInBattle");
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃");
  EXPECT_EQ(State()->ActionPoint, ap);
}

// The AP that comes back on the king's minutes reads alike in the battle, in the header once the player has gone home,
// and in the world: a minute that comes while the player is away is given with the next answer he is sent, so that no
// header holds less than the world while nothing is asked.
TEST_F(AtlasBattleJourney, TheApThatComesBackReadsAlikeInTheBattleInTheHeaderAndInTheWorld) {
  const auto held = [this] { return static_cast<int>(server["users"].At(1)["ap"].Int()); };
  const auto header = [this] { return player.Find("apLabel")->Get<Label>()->Text(); };
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃");
  const int entered = State()->ActionPoint;
  ASSERT_EQ(entered, held());
  SkipTime(TimeSpan::FromSeconds(60));
  player.WaitFor([=] { return State()->ActionPoint > entered; }, 5);
  const int recovered = State()->ActionPoint;
  EXPECT_EQ(recovered, held()) << "the battle counted a minute that the world did not give";

  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(2);
  EXPECT_EQ(header(), std::to_string(held())) << "the header kept the AP from before the battle's minute";
  // A minute passes on the home page, where nothing tells the game of it.
  SkipTime(TimeSpan::FromSeconds(60));
  player.Wait(2);
  EXPECT_EQ(held(), recovered);
  EXPECT_EQ(header(), std::to_string(recovered));
  // Any request of the home page, such as the field's, brings it.
  HomeApi::RecoverAp(0);
  player.Wait(2);
  EXPECT_GT(held(), recovered) << "the minute that passed at home was lost";
  EXPECT_EQ(header(), std::to_string(held()));

  player.Tap("battleButtonInBattle");
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃");
  EXPECT_EQ(State()->ActionPoint, held());
}

// Between two chat messages the head is not left empty: it names the king and its level, also in the phases whose
// panels show no HP of the king; the king's HP, which no panel of those phases shows, it leaves out there.
TEST_F(AtlasBattleJourney, TheHeadNamesTheKingBetweenMessages) {
  server.PauseActors();
  EnterBattle();
  const Rec<GuildBattleKing> king = State()->GuildBattleKing;
  ASSERT_TRUE(king && king->King());
  const std::string line = Format("{0} Lv.{1}", king->King()->Label, king->Level);
  // The meteors' phase, whose panel comes with the meteors as the king has appeared and shows no HP of the king.
  player.WaitFor([] {
    const Ref<SceneObject> meteors = World::Find("meteoriteInfoRoot");
    return meteors && meteors->ActiveInHierarchy();
  });
  player.Sees(line).Shot("king/head_between_messages");
  EXPECT_EQ(player.Find("KingLineLabel")->Get<Label>()->PlainText(), line);
}

// Against the second king a meteor knocked out earns its scale too, and the term's page counts it.
TEST_F(AtlasBattleJourney, AMeteorKnockedOutBeforeTheEndEarnsItsScale) {
  server.PauseActors();
  const auto held = [&] {
    const server::Row* scales = server["user_items"].FindBy({{"user_id", 1}, {"item_id", 30000}});
    return scales ? (*scales)["amount"].Int() : 0;
  };
  const std::int64_t before = held();
  EnterBattle().Wait(4).Tap("攻撃").Wait(0.5f);
  // Among the meteors the default attack costs nothing, and its button says so.
  const Ref<SceneObject> item = player.Find("たたかう")->Parent();
  ASSERT_TRUE(item && item->FindDeep("ButtonActiveOnBonus"));
  EXPECT_TRUE(item->FindDeep("ButtonActiveOnBonus")->ActiveSelf());
  EXPECT_FALSE(item->FindDeep("ButtonActive")->ActiveSelf());
  player.Tap("たたかう").WaitFor([] { return State()->EnableUIUpdate(); }, 15);
  EXPECT_EQ(server["guild_battle_kings"].At(1)["shield_count"].Int(), 4);
  SkipTime(TimeSpan::FromMinutes(15));
  // The king is named as its own lines name it, and the meteor that the player broke counts in the result.
  WaitForPage<GuildBattlePreparePage>().Sees("天竜王アトラス戦の結果").Sees("あなたが壊したメテオ").Sees("1個");
  // The result's title stands clear below the header, inside its panel: it sat under the header's edge.
  const Rect title = Placement(*player.Find("天竜王アトラス戦の結果")).Bounds();
  const Rect header = Placement(*player.Find("header_bar")).Bounds();
  EXPECT_LE(title.max.y, header.min.y - 24) << "the title's top against the header's foot";
  EXPECT_LE(title.max.y, Placement(*player.Find("countBg")).Bounds().max.y - 16) << "and inside its panel";
  player.Shot("king/atlas_end_prepare_page");
  EXPECT_GE(ExpectButtonsWholeAboveTheFooter("the atlas king's result"), 1);
  player.Tap("buttonHome");
  // Without a king felled the guild has taken part rather than won.
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Sees("treasure_title_join").Shot("king/atlas_end_scale");
  EXPECT_EQ(held(), before + 1);
  player.Wait(2).Tap("treasureTouch").Wait(1).DoesNotSee("タップして閉じる").Wait(2).Tap("_GuildBattleKingInfoButton");
  WaitForPage<WebViewPage>().Sees("竜王アトラス戦").Sees("あなたが壊したメテオ").Sees("1個");
  player.ScrollTo("1枚").Sees("1枚");
  player.Shot("king/atlas_end_result_page");
}

// The player's blow on the last meteor is a row of the log like any other, under the row of the barrier it raised.
TEST_F(AtlasBattleJourney, TheBlowOnTheLastMeteorIsALogRow) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["shield_count"] = 1;
  EnterBattle().Wait(4).Tap("攻撃").Wait(0.5f);
  player.Tap("たたかう").WaitFor([] { return State()->EnableUIUpdate(); }, 15);
  EXPECT_EQ(server["guild_battle_kings"].At(1)["shield_count"].Int(), 0);
  player.WaitFor([] {
    return std::ranges::any_of(World::FindComponents<Label>(), [](const Ref<Label>& label) {
      return label->PlainText().find("メテオをすべて破壊した！") != std::string::npos;
    });
  });
  player.Sees("天竜王がバリアを張り").Shot("king/last_meteor_row");
}

// The gauges that a window borrows come home when every window is taken away at once while the page stays, as the
// benchmark of the popups does: they went down with the member list, and each tick of the page followed them.
TEST_F(KingBattleJourney, TheBorrowedGaugesOutliveTheWindowsTakenAway) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  PopupManager::DestroyAllPopup();
  player.Wait(1);
  const Ref<SceneObject> gauges = World::Find("Gauges");
  ASSERT_TRUE(gauges) << "the gauges went down with the window";
  EXPECT_TRUE(gauges->IsWithin(*World::Find("GaugesHome"))) << "the gauges did not come home";
  player.Tap("攻撃").Wait(0.6f);
  ExpectBorrowedGauges(player, "GuildBattleSkillSelectPopupForEventKing", true);
}

// The member list names the power that it shows, the power that the battle counts: a rookie's counts double, which his
// row says, beside the plain power that the raid names. A dragon break that a member has not set says so.
TEST_F(KingBattleJourney, TheMemberListNamesThePowerItCountsAndARookiesDouble) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  std::map<std::string, std::pair<bool, std::int64_t>> rows;
  for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
    if (!row->Object()->ActiveInHierarchy() || !row->guildUser) continue;
    const std::string name = row->Object()->FindDeep("nameLabel")->Get<Label>()->PlainText();
    EXPECT_TRUE(row->Object()->FindDeep("atkDfnSumSprite")->ActiveInHierarchy()) << name;
    const std::vector<std::int64_t> shown =
        FiguresOf(row->Object()->FindDeep("atkDfnSumLabel")->Get<Label>()->PlainText());
    rows[name] = {row->Object()->FindDeep("rookieBonus")->ActiveInHierarchy(), shown.empty() ? -1 : shown.front()};
  }
  for (const server::Row& member : server.Peek()["guild_users"].Where({{"guild_id", 1}})) {
    const std::string name = member["label"].Text();
    if (!rows.contains(name)) continue;
    const bool doubled = member["is_rookie"].Bool();
    EXPECT_EQ(rows[name].first, doubled) << name;
    EXPECT_EQ(rows[name].second, member["atk_dfn_sum"].Int() * (doubled ? 2 : 1)) << name;
  }
  ASSERT_TRUE(rows.contains("トウマ")) << "the rookie is not on the list";
  player.ScrollTo(Target("エール").Beside("トウマ")).Shot("king/member_list_power");
  player.Tap("ドラゴン").Sees("仲間のドラゴンを確認").DoesNotSee("-").Shot("king/member_list_dragons");
  // Against a king a dragon break lasts no time of its own: its window says so by a dash.
  player.Tap("詳細").Sees("待機");
  const Ref<SceneObject> breaks = player.Find("HeartsTableRoot");
  ASSERT_GT(breaks->Children().size(), 0u);
  for (const Ref<SceneObject>& row : breaks->Children()) {
    EXPECT_EQ(row->Find("TimeEffect/Time")->Get<Label>()->PlainText(), "-") << row->Name();
  }
}

// The member list lies over the page's interface, on the popups' own layer: the join notice still opens over it, and
// while it is open the list under it takes no tap.
TEST_F(KingBattleJourney, TheJoinNoticeOpensOverTheMemberListAndAloneTakesTaps) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  player.Tap("battleJoinNotificationButtonSprite")
      .Sees("以下の通知をギルドメンバーに送ります")
      .Shot("king/join_notice");
  EXPECT_FALSE(player.CanTap("battleJoinNotificationButtonSprite"));
  EXPECT_FALSE(player.CanTap("エール"));
  player.Tap("送る").Sees("通知を送りました").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/notify"), 1);
}

// The list reads the world each time it opens: a mate who has struck since it was last open is in the battle, where
// the list kept him 未参加 beside the log's rows of his blows.
TEST_F(KingBattleJourney, AMateWhoStrikesIsInTheBattleWhenTheListOpensAgain) {
  server.PauseActors();
  const auto joined = [] {
    std::map<std::string, bool> rows;
    for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
      if (!row->Object()->ActiveInHierarchy()) continue;
      const Ref<SceneObject> name = row->Object()->FindDeep("nameLabel");
      const bool in = row->Object()->Find("Status/Joined/Joined")->ActiveSelf();
      // Each row says one of the two: 参加中 or 未参加.
      EXPECT_NE(row->Object()->Find("Status/Joined/NotJoined")->ActiveSelf(), in) << name->Get<Label>()->PlainText();
      rows[name->Get<Label>()->PlainText()] = in;
    }
    return rows;
  };
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  const std::map<std::string, bool> before = joined();
  ASSERT_TRUE(std::ranges::any_of(before, [](const auto& row) { return !row.second; })) << "every mate is in already";
  player.Tap("閉じる");
  for (int step = 0; step < 12; ++step) server.StepActors();
  player.Wait(1).Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  const std::map<std::string, bool> after = joined();
  int struck = 0;
  for (const server::Row& seat : server["guild_battle_members"].All()) {
    const std::string name = server["guild_users"].At(seat["guild_user_id"])["label"].Text();
    if (!before.contains(name) || before.at(name)) continue;
    const bool hasStruck = server["guild_battle_logs"].Count({{"_guild_user_id", seat["guild_user_id"]}}) > 0;
    struck += hasStruck ? 1 : 0;
    EXPECT_EQ(after.at(name), hasStruck) << name;
  }
  EXPECT_GT(struck, 0) << "no mate who was out struck";
  player.Shot("king/member_list_after_blows");
}

// A cheer against a king adds its 5 AP to both sides up to the term's ceiling, above the player's own most: it took 83
// of 120 down to the 20 that his home holds, and left the mate at 100.
TEST_F(KingBattleJourney, ACheerRaisesBothSidesToTheTermsCeiling) {
  server.PauseActors();
  server.Me().Set({{"ap", 83}, {"max_ap", 20}});
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  // With what came back on entering.
  const std::int64_t ap = server.Me()["ap"].Int();
  const std::int64_t mate = 2;
  // The mate's seat in the battle now running, the newest of the mate's seats.
  const auto seatAp = [&] {
    std::int64_t newest = 0, ap = -1;
    for (const server::Row& seat : server["guild_battle_members"].Where({{"user_id", mate}})) {
      if (seat.Id() > newest) newest = seat.Id(), ap = seat["ap"].Int();
    }
    return ap;
  };
  const std::int64_t mateBefore = seatAp();
  player.Tap(Target("エール").Beside(server["users"].At(mate)["label"].Text()));
  player.WaitFor([this] { return server.Count("guild_battles/cheer") == 1; }, 3).Sees("済み");
  EXPECT_EQ(server.Me()["ap"].Int(), std::min<std::int64_t>(ap + 5, 120));
  EXPECT_EQ(seatAp(), std::min<std::int64_t>(mateBefore + 5, 120));
  player.WaitFor([&] { return State()->ActionPoint == server.Me()["ap"].Int(); }, 3);
}

// The hero's free skills are the first king's: against it the panel counts them, against the second it does not.
TEST_F(KingBattleJourney, ThePanelCountsTheHerosFreeSkills) {
  EXPECT_TRUE(ShowsHeroBonus());
  EXPECT_EQ(World::Find("HeroBonusInfoLabel")->Get<SpriteLabel>()->Text(), "[1]");
  // The assaults' list counts them too.
  player.Tap("攻撃").Sees("攻撃スキル").Wait(0.5f);
  const Ref<SceneObject> listed = World::Find("heroBonusInfo");
  ASSERT_TRUE(listed);
  EXPECT_TRUE(listed->ActiveInHierarchy());
  EXPECT_EQ(World::Find("heroBonusInfoLabel")->Get<SpriteLabel>()->Text(), "[1]");
}

// With the hero's free skills counted beside its title, each kind's window still keeps every text clear of the others
// (the magic's note of its lower cost once ran under 「英雄ボーナス」).
TEST_F(KingBattleJourney, EachSkillWindowKeepsItsTextsApartBesideTheHeroBonus) {
  ASSERT_TRUE(ShowsHeroBonus());
  for (const char* kind : {"攻撃", "魔法", "回復"}) {
    player.Tap(kind)
        .Sees(std::string(kind) + "スキル")
        .Wait(0.5f)
        .Shot(std::string("king/skills_beside_bonus_") + kind);
    const Ref<SceneObject> window = World::Find("heroBonusInfo")->Parent();
    std::vector<Ref<SceneObject>> texts;
    for (const Ref<Label>& label : window->GetAllInChildren<Label>()) {
      if (label->Object()->ActiveInHierarchy() && !label->PlainText().empty()) texts.push_back(label->Object());
    }
    for (const Ref<SpriteLabel>& figure : window->GetAllInChildren<SpriteLabel>()) {
      if (figure->Object()->ActiveInHierarchy()) texts.push_back(figure->Object());
    }
    EXPECT_TRUE(World::Find("heroBonusInfo")->ActiveInHierarchy()) << kind;
    for (std::size_t at = 0; at < texts.size(); ++at) {
      for (std::size_t other = at + 1; other < texts.size(); ++other) {
        if (texts[at]->IsWithin(*texts[other]) || texts[other]->IsWithin(*texts[at])) continue;
        EXPECT_TRUE(Placement(*texts[at]).Bounds().Intersect(Placement(*texts[other]).Bounds()).Empty())
            << kind << ": " << texts[at]->Name() << " crosses " << texts[other]->Name();
      }
    }
    player.Tap("閉じる").Wait(0.4f);
  }
}

TEST_F(AtlasBattleJourney, ThePanelCountsNoFreeSkillsOfAHero) { EXPECT_FALSE(ShowsHeroBonus()); }

// Each king's battle plays its own music.
TEST_F(KingBattleJourney, TheFirstKingsBattlePlaysItsOwnMusic) {
  EnterBattle().Wait(1);
  EXPECT_EQ(AudioManager::CurrenBGMName(), "bgm_15");
}

TEST_F(AtlasBattleJourney, TheSecondKingsBattlePlaysItsOwnMusic) {
  EnterBattle().Wait(1);
  EXPECT_EQ(AudioManager::CurrenBGMName(), "bgm_27");
}

// The detail is made once and shown again: each showing gives its rows what their skills cost now, free once the
// hero's blow has left a free skill.
TEST_F(KingBattleJourney, TheDetailShowsWhatEachSkillCostsNow) {
  EnterBattle();
  const auto cost = [&] {
    return player.Find(Target("LabelNumCost").Beside("紅蓮斬").In("assaultGridObj"))->Get<Label>()->Text();
  };
  player.Tap("攻撃").Tap("詳細").Sees("スキル詳細");
  EXPECT_EQ(cost(), "10");
  player.Tap("閉じる").Wait(0.4f).Tap("閉じる").Wait(0.4f);
  GiveFreeSkills();
  player.Tap("攻撃").Tap("詳細").Sees("スキル詳細");
  EXPECT_EQ(cost(), "0");
}

TEST_F(AtlasBattleJourney, ThePreparationPageOpensTheSecondKingInItsOwnScene) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattlePreparePage>();
  WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Sees("天竜王アトラス").Shot("king/atlas_page");
  EXPECT_EQ(Scenes::ActiveName(), "GuildBattleEventKing2");
  EXPECT_TRUE(State()->GuildBattleKing->IsAtlas());
}

}  // namespace
}  // namespace olvane
