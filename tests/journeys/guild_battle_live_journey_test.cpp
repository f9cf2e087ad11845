#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/controls/table.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/date_time_util.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "framework/transform_util.h"
#include "guild/screens.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/heart_ctrl.h"
#include "guildbattle/live/marquee_animation.h"
#include "guildbattle/live/member_hearts_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/player_enemies_ctrl.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/live/skill_item_view.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/items/item_amount.h"
#include "model/livebattle/guild_battle_enemy.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "shell/labels/gui_setting.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "tests/support/borrowed_gauges.h"
#include "tests/support/combo_plate.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/json_data.h"
#include "tests/support/member_list_ap.h"
#include "tests/support/revive_time.h"
#include "tests/support/tables.h"
#include "tests/support/text_bounds.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

class GuildBattleLiveJourney : public JourneyTest {
 protected:
  GuildBattleLiveJourney() : JourneyTest("guild_battle_running") {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団");
  }

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }
  // The battle's page entered, once it has stood for `seconds`, with the other players still: our match.
  server::Row& EnterOurMatchWithTheOthersStill(float seconds) {
    server.PauseActors();
    EnterBattle().Wait(seconds);
    return server["guild_battle_matches"].At(11);
  }
  // A front seat of a match: the player's own, or the nth of the others'.
  server::Row& FrontSeat(server::Row& match, bool mine, int nth = 0) {
    for (server::Row& seat : server::battle::SeatsOf(server.World(), match)) {
      if (!server::battle::IsFrontSeat(server.World(), seat) || (seat["user_id"].Int() == server.Me().Id()) != mine) {
        continue;
      }
      if (nth-- == 0) return seat;
    }
    throw std::runtime_error("no such seat");
  }
  // A mate's dragon break, begun 5 s ago, goes off after `latencySecs` and counts for `reactionSecs` more; the other
  // players hold still.
  void MateBreakGoesOffSoon(int latencySecs = 12, int reactionSecs = 60);
  // A lasting break of a mate strikes as the player enters the battle; the server tells how long it lasts `seconds`
  // after the strike. Returns once the cut-in has given the screen back.
  void StrikeWhoseLengthIsToldAfter(int seconds, bool enemys = false);
  void TapTheBandOverAStrikeWhoseLengthIsToldAfter(int seconds, bool toldBeforeTheTap);
  // What a strike left alone did, in seconds from the screen given back: when its length was told and when it went
  // (-1 for never), and whether it played the break's effect.
  struct LeftAlone {
    float toldAt = -1, goneAt = -1;
    bool effect = false;
  };
  LeftAlone LeaveAStrikeWhoseLengthIsToldAfter(int seconds, bool enemys = false);
  void ExpectTheEffectOnceTheLengthIsTold(bool enemys);
  // Of the side whose break strikes.
  bool strikesForTheEnemy = false;
  bool LengthUntold() const {
    return (strikesForTheEnemy ? State()->GuildBattle->EnemyStatus : State()->GuildBattle->Status)
        ->isUnknownHeartReaction();
  }
  const char* StrikesCutin() const { return strikesForTheEnemy ? "DragonInvokeEnemy" : "DragonInvokePlayer"; }
  std::set<std::string> BalloonsRisingFor(server::Row& match, const server::Row& log);

  // No text of a log row runs under a badge of its own: its combo or chain at the right, its dragon breaks' below the
  // pictures. Gives how many badges it saw.
  static int ExpectLogTextsClearOfBadges() {
    int badges = 0;
    for (const Ref<BattleLogItemCtrl>& row : World::FindComponents<BattleLogItemCtrl>()) {
      for (const char* badge : {"combo", "chain", "draLabel", "draLabelSub"}) {
        const Ref<SceneObject> shown = row->Object()->FindById(badge);
        if (!shown || !shown->ActiveInHierarchy()) continue;
        ++badges;
        const Rect box = Placement(*shown->GetInChildren<Sprite>()->Object()).Bounds();
        for (const char* text : {"ActionLabel", "ShortTextLabel", "TextLabel"}) {
          const Ref<SceneObject> label = row->Object()->FindById(text);
          if (!label || !label->ActiveInHierarchy() || label->Get<Label>()->Text().empty()) continue;
          EXPECT_TRUE(Placement(*label).Bounds().Intersect(box).Empty()) << text << " under " << badge;
        }
      }
    }
    return badges;
  }

  // A row of the live log in sight, of an entry after `afterLog`, whose words, whole or folded as it stands, hold
  // `words`.
  static Ref<BattleLogItemCtrl> RowInSightSaying(const std::string& words, std::int64_t afterLog = 0) {
    for (const Ref<BattleLogItemCtrl>& row : World::FindComponents<BattleLogItemCtrl>()) {
      // A row is named for its entry, newest first.
      if (std::numeric_limits<std::int64_t>::max() - std::stoll(row->Object()->Name()) <= afterLog) continue;
      for (const char* id : {"TextLabel", "ShortTextLabel"}) {
        const Ref<SceneObject> text = row->Object()->FindById(id);
        if (text->ActiveInHierarchy() && Sight::Shows(*text) &&
            text->Get<Label>()->Text().find(words) != std::string::npos) {
          return row;
        }
      }
    }
    return nullptr;
  }
  static bool RowInSightSays(const std::string& words, std::int64_t afterLog = 0) {
    return RowInSightSaying(words, afterLog) != nullptr;
  }
  // Whether the row shows the face of the orb or the dragon that its entry names.
  static bool ShowsAFace(const Ref<BattleLogItemCtrl>& row) {
    const auto shows = [](const auto& thumb) { return thumb && thumb->Object()->ActiveInHierarchy(); };
    return row && (shows(row->GetThumbCardCtrl()) || shows(row->GetThumbBeastCtrl()));
  }

  // The skill's button within that part wears the skill's icon and the sprite of that colour.
  void ExpectDressed(const char* skill, const char* within, const char* colour) {
    SCOPED_TRACE(skill);
    const Ref<SceneObject> icon = player.Find(Target("IconActive").Beside(skill).In(within));
    player.WaitFor([&] { return icon->Get<Picture>()->GetTexture() != nullptr; }, 5);
    EXPECT_TRUE(icon->Get<Picture>()->GetTexture());
    EXPECT_EQ(player.Find(Target("ButtonActive").Beside(skill).In(within))->Get<Sprite>()->SpriteName(), colour);
  }

  static bool LogsHold(const std::string& shortText) {
    for (const auto& log : State()->BattleLogs) {
      if (log->ShortText == shortText) return true;
    }
    return false;
  }
};

TEST_F(GuildBattleLiveJourney, BothGuildsFightOnByThemselvesAndEveryActionReachesTheLogByPush) {
  EnterBattle().Sees("蒼穹騎士団");
  EXPECT_EQ(server.Count("guild_battles/init"), 1);
  player.Wait(40);
  ASSERT_TRUE(State());
  EXPECT_GE(State()->BattleLogs.size(), 2u);
  EXPECT_GT(State()->GuildBattle->Status->BattleP + State()->GuildBattle->EnemyStatus->BattleP, 184200 + 152900);
  player.Shot("guildbattle/live_mid_fight");
  EXPECT_GT(ExpectLogTextsClearOfBadges(), 0);
  // A row of one who acts from the back line, whose face the front rows do not show, says so beside the name.
  std::set<std::string> backLine;
  for (const Rec<GuildBattleMatch>& match :
       {Rec<GuildBattleMatch>(State()->GuildBattle), EnemyExt::AsMatch(State()->GuildBattle->Enemy)}) {
    for (int no = match->FrontCount; no < match->UsersCount; ++no) {
      if (const Rec<GuildUser> member = match->GuildUser(no)) backLine.insert(member->Label.Escaped());
    }
  }
  int tagged = 0;
  for (const Ref<BattleLogItemCtrl>& row : World::FindComponents<BattleLogItemCtrl>()) {
    const Ref<Label> name = row->Object()->FindById("PlayerNameLabel")->Get<Label>();
    const Ref<SceneObject> tag = row->Object()->FindById("BackLineTag");
    const bool back = backLine.contains(name->Text());
    EXPECT_EQ(tag->ActiveSelf(), back) << name->Text();
    if (!back) continue;
    ++tagged;
    EXPECT_GT(tag->LocalPosition().x, name->Object()->LocalPosition().x + name->PrintedSize().x) << "over the name";
  }
  EXPECT_GT(tagged, 0) << "no member of the back lines acted";
}

// Every front member of both guilds has a panel with its name, the first of each front too; the place of one who is
// missing from a front stands empty, the first place as the last.
// Joining a match is reported with its own event once, however often the player comes into it again.
TEST_F(GuildBattleLiveJourney, JoiningAMatchIsReportedOnceWithItsEvent) {
  const auto reports = [] {
    return Split(ReadAllBytes(AnalyticsLogFile()), "attribution event w7bd2x user_id=1").size() - 1;
  };
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").WaitFor([&] { return reports() > 0; }, 2);
  EXPECT_EQ(reports(), 1u) << ReadAllBytes(AnalyticsLogFile());
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").Wait(2);
  EXPECT_EQ(reports(), 1u);
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), testing::Not(testing::HasSubstr("attribution event  ")));
}

TEST_F(GuildBattleLiveJourney, EachFrontMemberOfBothGuildsHasItsPanel) {
  const server::Value mine =
      (*server["guild_battle_members"].FindBy({{"user_id", server.Me().Id()}}))["guild_battle_match_id"];
  for (const int index : {0, 4}) {
    std::vector<server::Id> gone;
    for (const server::Row& seat : server["guild_battle_members"].Where({{"index", index}})) {
      if (seat["guild_battle_match_id"] != mine) gone.push_back(seat.Id());
    }
    ASSERT_EQ(gone.size(), 1u) << index;
    server["guild_battle_members"].Erase(gone[0]);
  }
  EnterBattle().Sees("蒼穹騎士団").Wait(0.5f);
  for (const char* empty : {"Enemy0", "Enemy4"}) {
    EXPECT_FALSE(PageManager::GetCurrentPageObject()->FindById(empty)->ActiveInHierarchy()) << "a panel for no one";
  }
  int shown = 0;
  for (const bool enemy : {false, true}) {
    const RecList<GuildUser>& front = enemy ? State()->EnemyFrontGuildUsers() : State()->AllyFrontGuildUsers();
    for (const Rec<GuildUser>& member : front) {
      if (!member || State()->DisplayNo(member) < 0) continue;
      const Ref<SceneObject> panel = PageManager::GetCurrentPageObject()->FindById(
          Format("{0}{1}", enemy ? "Enemy" : "Player", State()->DisplayNo(member)));
      ASSERT_TRUE(panel) << member->Label.Typed();
      EXPECT_TRUE(panel->ActiveInHierarchy()) << member->Label.Typed();
      EXPECT_EQ(panel->Find("Name")->Get<Label>()->PlainText(), member->Label.Typed());
      ++shown;
    }
  }
  EXPECT_GE(shown, 4);
}

// A knocked-out member of either front wears the knocked mark on its panel, and the standing ones do not.
TEST_F(GuildBattleLiveJourney, AKnockedOutMemberOfEitherFrontIsMarkedOnItsPanel) {
  server.PauseActors();
  // The first two of each front, the enemy's first panel among them; the player stands.
  for (server::Row& seat : server["guild_battle_members"].All()) {
    if (seat["index"].Int() <= 1) seat["hp"] = 0;
  }
  ASSERT_GT((*server["guild_battle_members"].FindBy({{"user_id", server.Me().Id()}}))["hp"].Int(), 0);
  EnterBattle().Sees("蒼穹騎士団").Wait(1);
  int knocked = 0, standing = 0;
  for (const bool enemy : {false, true}) {
    const RecList<GuildUser>& front = enemy ? State()->EnemyFrontGuildUsers() : State()->AllyFrontGuildUsers();
    const auto& status = enemy ? State()->GuildBattle->EnemyStatus : State()->GuildBattle->Status;
    for (const Rec<GuildUser>& member : front) {
      if (!member || State()->DisplayNo(member) < 0) continue;
      const Ref<SceneObject> panel = PageManager::GetCurrentPageObject()->FindById(
          Format("{0}{1}", enemy ? "Enemy" : "Player", State()->DisplayNo(member)));
      const bool down = status->HP(member) == 0;
      EXPECT_EQ(panel->Find("Knocked")->ActiveInHierarchy(), down) << member->Label.Typed();
      ++(down ? knocked : standing);
    }
  }
  EXPECT_EQ(knocked, 4) << "two of each front";
  EXPECT_GE(standing, 4);
  player.Shot("guildbattle/knocked_out");
}

// Under the rule that puts every member in front, the panel counts each side's standing members out of all of them, one
// who would stand behind the five of an ordinary front as well.
TEST_F(GuildBattleLiveJourney, UnderTheAllFrontRuleThePanelCountsEachSidesStandingMembersOutOfAll) {
  server.PauseActors();
  server["guild_battle_special_rule_schedules"].At(1)["guild_battle_special_rule1_id"] = 1;
  const server::Id me = server.Me().Id();
  for (server::Row& seat : server["guild_battle_members"].Where({{"index", 7}})) {
    if (seat["user_id"].Int() != me) seat["hp"] = 0;
  }
  // The enemy fights one short, so that each side is counted out of its own.
  const server::Value mine = (*server["guild_battle_members"].FindBy({{"user_id", me}}))["guild_battle_match_id"];
  std::vector<server::Id> gone;
  for (const server::Row& seat : server["guild_battle_members"].Where({{"index", 9}})) {
    if (seat["guild_battle_match_id"] != mine) gone.push_back(seat.Id());
  }
  for (const server::Id seat : gone) server["guild_battle_members"].Erase(seat);
  EnterBattle().Wait(1);
  ASSERT_TRUE(State()->IsAllFront());
  EXPECT_TRUE(player.Find("stautsAllFront")->ActiveInHierarchy());
  EXPECT_EQ(player.Find("playerStatusLabel")->Get<Label>()->PlainText(), "9/10");
  EXPECT_EQ(player.Find("enemyStatusLabel")->Get<Label>()->PlainText(), "8/9");
  player.Shot("guildbattle/all_front_counts");

  // The player's own faint is counted off as his strip reaches 0, as his panel shows it.
  server::Row& seat = *server["guild_battle_members"].FindBy({{"user_id", me}});
  seat.Set({{"hp", 0}, {"stun_at", server.World().Now()}});
  server::battle::PublishLogs(server.World(), server["guild_battle_matches"].At(seat["guild_battle_match_id"]),
                              server::List{});
  const auto strip = [&] { return player.Find(Target("HpValue").In("Gauges"))->Get<SpriteLabel>()->Text(); };
  const std::string zero = Format("0/{0:#,0}", seat["max_hp"].Int());
  const auto count = [&] { return player.Find("playerStatusLabel")->Get<Label>()->PlainText(); };
  player.WaitFor([&] {
    EXPECT_TRUE(count() == "9/10" || strip() == zero) << count() << " beside " << strip();
    return count() == "8/10";
  });
}

// The header's numbers follow both sides' points as the battle goes on.
TEST_F(GuildBattleLiveJourney, TheHeaderCountsBothSidesPoints) {
  EnterBattle().Sees("蒼穹騎士団");
  const auto shows = [&](const char* id, std::int64_t points) {
    return player.Find(id)->Get<SpriteLabel>()->Text() == Extentions::ToCommaString(points);
  };
  player.WaitFor([&] { return shows("AsyncPlayerBP", State()->GuildBattle->Status->BattleP); });
  player.WaitFor([&] { return shows("AsyncEnemyBP", State()->GuildBattle->EnemyStatus->BattleP); });
  EXPECT_GT(State()->GuildBattle->EnemyStatus->BattleP, 0);
}

// Points only rise in a battle: coming back from the guild page, the header starts from what the battle holds.
TEST_F(GuildBattleLiveJourney, ComingBackFromTheGuildPageNeverShowsLowerPoints) {
  EnterBattle().Sees("蒼穹騎士団");
  const auto shown = [&](const char* id) {
    const std::string text = player.Find(id)->Get<SpriteLabel>()->Text();
    std::string digits;
    for (char c : text)
      if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? std::int64_t{0} : static_cast<std::int64_t>(std::stoll(digits));
  };
  player.Wait(30);
  const std::int64_t own = shown("AsyncPlayerBP"), enemy = shown("AsyncEnemyBP");
  ASSERT_GT(own, 0);
  player.Tap("ギルド");
  WaitForPage<GuildPage>().Wait(2);
  player.Back();
  std::int64_t lowestOwn = own, lowestEnemy = enemy;
  for (float waited = 0; waited < 4; waited += 1.0f / 30) {
    if (PageManager::IsCurrentPage<GuildBattlePage>() && !PageManager::IsLoading()) {
      lowestOwn = std::min(lowestOwn, shown("AsyncPlayerBP"));
      lowestEnemy = std::min(lowestEnemy, shown("AsyncEnemyBP"));
    }
    player.Wait(1.0f / 30);
  }
  player.Shot("guildbattle/back_from_guild");
  EXPECT_EQ(lowestOwn, own);
  EXPECT_EQ(lowestEnemy, enemy);
}

// Coming back to the battle, the player's AP counts up to what the battle holds (from 0, as the page opens) and only
// up: no older figure shows on the way, as the one it stood at before the spending.
TEST_F(GuildBattleLiveJourney, ComingBackFromTheGuildPageCountsTheApUpToTheBattlesOwn) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("攻撃スキル").Sees("紅蓮斬");
  player.Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  const auto shownAp = [] {
    return PageManager::GetCurrentPageObject()->FindById("PlayerApValue")->Get<AsyncChanger>()->ValueInt();
  };
  player.WaitFor([&] { return shownAp() == 55; }, 3);
  player.Tap("ギルド");
  WaitForPage<GuildPage>().Wait(2);
  player.Back();
  // Read from the first frame of the page, while its doors still open, as the player sees it.
  std::vector<int> shown;
  for (float waited = 0; waited < 4; waited += 1.0f / 60) {
    if (PageManager::IsCurrentPage<GuildBattlePage>() &&
        PageManager::GetCurrentPageObject()->FindById("PlayerApValue")) {
      if (shown.empty() || shown.back() != shownAp()) shown.push_back(shownAp());
    }
    player.Wait(1.0f / 60);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
  EXPECT_EQ(shown.back(), 55) << testing::PrintToString(shown);
  EXPECT_EQ(State()->ActionPoint, 55);
}

// A chat line that fits the running line stands whole in it, its sender's name in sight, for most of its run, and then
// slides off: a player who glances up reads who spoke rather than a line cut at the edge.
TEST_F(GuildBattleLiveJourney, TheRunningLineShowsAShortLineWholeForMostOfItsRun) {
  server.PauseActors();
  EnterBattle().Wait(1);
  const Ref<MarqueeAnimation> marquee = World::FindComponent<MarqueeAnimation>();
  const Ref<Label> line = marquee->Object()->Get<Label>();
  player.Tap("チャット").Type("chatInput", "ありがとう").Tap("送信");
  player.WaitFor([&] { return marquee->isMoving && line->PlainText().ends_with("：ありがとう"); }, 60);
  const Rect clip = Placement(*marquee->Object()->Parent()).Bounds();
  int whole = 0, looks = 0, cut = 0;
  for (; marquee->isMoving && looks < 400; ++looks) {
    const Rect shown = Placement(*marquee->Object()).Bounds();
    if (shown.min.x >= clip.min.x && shown.max.x <= clip.max.x) ++whole;
    // Leaving, the line has faded by the time the box's edge has cut half its first glyph: what the edge cuts reads
    // as going, not as a name short of its first letter.
    const float glyph = shown.max.y - shown.min.y;  // a glyph is about as wide as the line is high
    if (clip.min.x - shown.min.x > glyph / 2) {
      ++cut;
      EXPECT_LT(line->GetColor().a, 0.5f) << "a line cut at the edge by " << clip.min.x - shown.min.x;
    }
    player.Wait(0.05f);
  }
  EXPECT_FALSE(marquee->isMoving) << "the run ends";
  EXPECT_GT(whole * 2, looks) << whole << " of " << looks << " looks saw the whole line";
  EXPECT_GT(cut, 0) << "the line left by the box's left edge";
  EXPECT_EQ(line->GetColor().a, 1) << "the next line shows at full strength";
}

// Between the mates' lines the header's marquee runs its cycle: the battle's special rule, then the combo counts of
// both sides, the magic chain (which the settings turn on) after the assaults, then the cheers and the shots.
TEST_F(GuildBattleLiveJourney, TheMarqueeRunsTheRuleThenEachComboInTurn) {
  EnterBattle().Sees("蒼穹騎士団");
  std::vector<std::string> cycle;
  for (int i = 0; i < 400 && cycle.size() < 10; ++i) {
    player.Wait(0.25f);
    const std::string text = World::FindComponent<MarqueeAnimation>()->Object()->Get<Label>()->PlainText();
    std::string kind;
    for (const char* each : {"攻撃コンボ", "魔法連舞", "応援コンボ", "遠距離コンボ"}) {
      if (text.starts_with(each)) kind = each;
    }
    if (text.ends_with("ルール中")) kind = "ルール";
    if (!kind.empty() && (cycle.empty() || cycle.back() != kind)) cycle.push_back(kind);
  }
  EXPECT_THAT(cycle, testing::ElementsAre("ルール", "攻撃コンボ", "魔法連舞", "応援コンボ", "遠距離コンボ", "ルール",
                                          "攻撃コンボ", "魔法連舞", "応援コンボ", "遠距離コンボ"));
}

// The mates fight by themselves, but nobody plays the player: before the player enters, their seat spends nothing and
// does nothing that the result would count as theirs.
TEST_F(GuildBattleLiveJourney, NoMateActsInThePlayersSeatBeforeThePlayerEnters) {
  const auto own = [&] { return server["guild_battle_logs"].Where({{"user_id", 1}}).size(); };
  const std::size_t before = own();
  const std::int64_t othersBefore = server["guild_battle_logs"].All().size();
  StartGame().Wait(300);
  EXPECT_GT(static_cast<std::int64_t>(server["guild_battle_logs"].All().size()), othersBefore) << "the mates fought";
  EXPECT_EQ(own(), before);
  const server::Row* seat = server["guild_battle_members"].FindBy({{"user_id", 1}});
  ASSERT_TRUE(seat);
  EXPECT_EQ((*seat)["total_used_ap"].Int(), 0);
  EXPECT_EQ((*seat)["magic_count"].Int() + (*seat)["assault_count"].Int(), 0);
}

// The AP heal, opened while the skills are shown, takes their place.
TEST_F(GuildBattleLiveJourney, TheApHealOpenedOverTheSkillsClosesThem) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬").Tap("AP回復").Sees("AP50回復");
  EXPECT_FALSE(player.CanSee("紅蓮斬"));
}

// The AP that a skill costs is spent as its answer comes, not when a later push of the battle says so.
TEST_F(GuildBattleLiveJourney, AnAssaultsAnswerSpendsItsApBeforeAnyPushComes) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬");
  ASSERT_EQ(State()->ActionPoint, 60);
  server.Next("guild_battles/action").HoldPushes(8);
  player.Tap("紅蓮斬").WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  player.WaitFor([] { return State()->ActionPoint == 55; }, 4);
}

TEST_F(GuildBattleLiveJourney, AnAssaultCostsApShortensTheEnemyAndComesBackAsALogRow) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("攻撃スキル").Sees("紅蓮斬").Shot("guildbattle/skill_select");
  const std::int64_t pointsBefore = State()->GuildBattle->Status->BattleP;
  player.Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  const server::Call sent = server.Last("guild_battles/action");
  EXPECT_EQ(sent.Field("kind"), "Assault");
  EXPECT_EQ(sent.Int("skill_id"), 102);
  // The day's special rule halves its 10 AP.
  EXPECT_EQ(User::Me()->Ap, 55);
  EXPECT_EQ(State()->ActionPoint, 55);
  // The player's panel counts down to it.
  player.WaitFor(
      [] {
        return PageManager::GetCurrentPageObject()->FindById("PlayerApValue")->Get<AsyncChanger>()->ValueInt() == 55;
      },
      3);
  EXPECT_GT(State()->GuildBattle->Status->BattleP, pointsBefore);
  player.WaitFor([] { return !State()->BattleLogs.empty() && State()->BattleLogs.back()->IsSelf(); }, 3);
  // The row names the level at which the deck's cards hold the skill.
  EXPECT_EQ(State()->BattleLogs.back()->Level, 5);
  player.Wait(1).Shot("guildbattle/after_assault").Sees("紅蓮斬Lv.5");
  // The player's own row stands unfolded, its close arrow at the row's foot.
  player.WaitFor([&] { return player.CanSee("Close"); }, 3);
  const Ref<SceneObject> close = player.Find("Close");
  const Ref<SceneObject> row = close->Parent()->Parent();
  EXPECT_GT(row->Size().y, 160);
  EXPECT_FLOAT_EQ(close->Parent()->LocalPosition().y + close->LocalPosition().y, 40 - row->Size().y);
}

// While the player's skill plays, the battle's buttons take no tap: a tap anywhere cuts the presentation short instead.
TEST_F(GuildBattleLiveJourney, ASkillsPresentationKeepsTheBattlesButtonsFromTapsAndATapCutsItShort) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬").Tap("紅蓮斬");
  player.WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  player.WaitFor("タップでスキップ ▶▶", 3).Wait(0.5f);
  ASSERT_FALSE(State()->EnableUIUpdate()) << "the presentation plays for seconds yet";
  for (const char* button : {"攻撃", "魔法", "回復", "ドラブレ", "ギルド"}) {
    EXPECT_FALSE(player.CanTap(button)) << button;
  }
  player.TapAt({360, 640}).WaitFor([&] { return State()->EnableUIUpdate() && player.CanTap("魔法"); }, 0.5f);
}

// A balloon at any anchor, risen as far as it rises, covers neither the header's running line nor the far side's names
// and bars.
TEST_F(GuildBattleLiveJourney, BalloonsStandClearOfTheRunningLineAndTheFarSidesNames) {
  server.PauseActors();
  EnterBattle().Wait(1);
  constexpr float RISE = 12;
  const Rect line = Placement(*player.Find("_MarqueeAnimation")->Parent()).Bounds();
  std::vector<Rect> farSide;
  for (int at = 0; at < 5; ++at) {
    for (const char* part : {"Name", "Bar"}) {
      farSide.push_back(Placement(*player.Find(Target(part).In(fmt::format("Enemy{}", at)))).Bounds());
    }
  }
  for (const char* side : {"Player", "Enemy"}) {
    for (const auto& [kind, count, half] :
         {std::tuple{"Balloon", 5, Vec2(80, 24)}, std::tuple{"BalloonBack", 3, Vec2(100, 28)}}) {
      for (int at = 0; at < count; ++at) {
        const std::string id = fmt::format("{}{}{}", side, kind, at);
        const Vec2 centre = Placement(*player.Find(id)).Bounds().Center();
        const Rect risen{centre - half + Vec2(0, RISE), centre + half + Vec2(0, RISE)};
        EXPECT_TRUE(risen.Intersect(line).Empty()) << id << " over the running line";
        if (std::string(side) != "Player") continue;
        for (const Rect& far : farSide) EXPECT_TRUE(risen.Intersect(far).Empty()) << id << " over the far side";
      }
    }
  }
}

// The balloons that the others' skills raise, each as wide as its skill's name, stand whole on the screen with the
// face of a back member inside, and cover neither the running line, nor the far side's names and bars, nor its dragon
// break.
TEST_F(GuildBattleLiveJourney, TheOthersBalloonsStandWholeAndClearOfWhatTheyRiseBy) {
  EnterBattle().Wait(1);
  const Rect line = Placement(*player.Find("_MarqueeAnimation")->Parent()).Bounds();
  std::vector<std::pair<std::string, Rect>> farSide;
  for (int at = 0; at < 5; ++at) {
    for (const char* part : {"Name", "Bar"}) {
      farSide.emplace_back(part, Placement(*player.Find(Target(part).In(fmt::format("Enemy{}", at)))).Bounds());
    }
  }
  std::vector<std::pair<std::string, Rect>> enemyBreak;
  // Where the enemy's break shows once one runs, as well as the words while none does.
  const Ref<SceneObject> page = World::FindComponent<GuildBattlePage>()->Object();
  for (const char* part : {"EnemyDragonActive", "EnemyDragonName", "EnemyDragonTimeLabel", "EnemyDragonReactionBadge",
                           "EnemyDragonPrepareBadge"}) {
    enemyBreak.emplace_back(part, Placement(*page->FindById(part)).Bounds());
  }
  enemyBreak.emplace_back("相手のドラブレ待ち", Placement(*player.Find("相手のドラブレ待ち")).Bounds());
  std::set<std::string> seen, faults;
  const auto look = [&] {
    for (const char* side : {"Player", "Enemy"}) {
      for (const auto& [kind, count] : {std::pair{"Balloon", 5}, std::pair{"BalloonBack", 3}}) {
        for (int at = 0; at < count; ++at) {
          const Ref<SceneObject> anchor = player.Find(fmt::format("{}{}{}", side, kind, at));
          for (const Ref<SceneObject>& balloon : anchor->Children()) {
            const std::string name = balloon->Find("Label")->Get<Label>()->Text();
            seen.insert(name);
            const Rect body = Placement(*balloon->Find("Sprite")).Bounds();
            const auto fault = [&](const std::string& what) { faults.insert(fmt::format("{} {}", name, what)); };
            if (body.min.x < 0 || body.max.x > 720) fault("off the screen");
            if (!body.Intersect(line).Empty()) fault("over the running line");
            for (const auto& [part, rect] : std::string(side) == "Player" ? farSide : enemyBreak) {
              if (!body.Intersect(rect).Empty()) fault("over " + part);
            }
            if (const Ref<SceneObject> face = balloon->Find("Texture")) {
              const Rect picture = Placement(*face).Bounds();
              if (picture.min.x < body.min.x || picture.max.x > body.max.x) fault("with its face outside");
            }
          }
        }
      }
    }
  };
  for (int step = 0; step < 800; ++step) {
    player.Wait(0.05f);
    look();
    if (step % 100 == 50) player.Shot(fmt::format("guildbattle/balloons_{}", step / 100), 0);
  }
  EXPECT_GE(seen.size(), 4u) << "too few balloons to tell";
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A mate's skill rises in a balloon over his own face, an enemy's over the enemy's: never on the other side.
TEST_F(GuildBattleLiveJourney, EachBalloonRisesOnTheSideOfTheMemberWhoActed) {
  EnterBattle().Wait(1);
  // What each front member did, by the anchor over his face: the names of his skills.
  std::set<std::pair<std::string, std::string>> acted, wrong;
  std::set<std::string> sides;
  // Of the entries of one second only the first raises a balloon, and here the enemy acts in the guild's seconds: the
  // first balloon that rises, on either side, tells.
  player.WaitFor(
      [&] {
        for (const auto& log : State()->BattleLogs) {
          if (!log->Skill() || log->IsSelf() || !log->GuildUser()) continue;
          const int no = State()->DisplayNo(log->GuildUser());
          if (no >= 0 && no < 5) {
            acted.emplace(Format("{0}Balloon{1}", log->IsEnemy() ? "Enemy" : "Player", no), log->Skill()->Label);
          }
        }
        for (const char* side : {"Player", "Enemy"}) {
          for (int no = 0; no < 5; ++no) {
            const std::string anchor = Format("{0}Balloon{1}", side, no);
            for (const Ref<SceneObject>& balloon : player.Find(anchor)->Children()) {
              const std::pair<std::string, std::string> seen{anchor, balloon->Find("Label")->Get<Label>()->Text()};
              if (acted.contains(seen)) {
                sides.insert(side);
              } else {
                wrong.insert(seen);
              }
            }
          }
        }
        return !sides.empty() || !wrong.empty();
      },
      60);
  EXPECT_THAT(wrong, testing::IsEmpty()) << "a balloon rose over one who did not act";
}

// An enemy's skill, alone in its second, rises in a balloon over his own face, and over none of the player's side.
TEST_F(GuildBattleLiveJourney, AnEnemysBalloonRisesOverHisOwnFace) {
  namespace battle = server::battle;
  server.PauseActors();
  EnterBattle().Wait(2);
  server::Row& theirs = server["guild_battle_matches"].At(12);
  const server::Row& skill = server["skills"].At(101);
  const server::Row& log = battle::FireSkill(server.World(), theirs, battle::SeatsOf(server.World(), theirs)[2], skill);
  battle::PublishLogs(server.World(), theirs, server::List{battle::DescribeLog(log)});
  const std::int64_t id = log.Id();
  player.WaitFor([&] { return !State()->BattleLogs.empty() && State()->BattleLogs.back()->Id == id; });
  const int no = State()->DisplayNo(State()->BattleLogs.back()->GuildUser());
  ASSERT_TRUE(no >= 0 && no < 5) << no;
  const auto risen = [&](const std::string& anchor) {
    int count = 0;
    for (const Ref<SceneObject>& balloon : player.Find(anchor)->Children()) {
      count += balloon->Find("Label")->Get<Label>()->Text() == skill["label"].Text();
    }
    return count;
  };
  player.WaitFor([&] { return risen(Format("EnemyBalloon{0}", no)) > 0; }, 5);
  for (int other = 0; other < 5; ++other) EXPECT_EQ(risen(Format("PlayerBalloon{0}", other)), 0) << other;
}

// Balloons tell what the others' skills were: the player's own skill raises none over his face, and a mate's row of no
// skill (getting up from a faint) no empty one over the mate's; the mate's next skill rises over his face.
// Each row comes alone in a second of its own, as only a second's first row raises a balloon; gives the balloons that
// rose on the player's side in the two seconds after it came.
std::set<std::string> GuildBattleLiveJourney::BalloonsRisingFor(server::Row& match, const server::Row& log) {
  server::battle::PublishLogs(server.World(), match, server::List{server::battle::DescribeLog(log)});
  const std::int64_t id = log.Id();
  player.WaitFor([&] { return !State()->BattleLogs.empty() && State()->BattleLogs.back()->Id == id; }, 5);
  std::set<std::string> risen;
  for (int step = 0; step < 40; ++step) {
    player.Wait(0.05f);
    for (const auto& [kind, count] : {std::pair{"Balloon", 5}, std::pair{"BalloonBack", 3}}) {
      for (int at = 0; at < count; ++at) {
        for (const Ref<SceneObject>& balloon : player.Find(Format("Player{0}{1}", kind, at))->Children()) {
          risen.insert(Format("{0}{1} {2}", kind, at, balloon->Find("Label")->Get<Label>()->Text()));
        }
      }
    }
  }
  return risen;
}

TEST_F(GuildBattleLiveJourney, OnlyTheOthersSkillsRaiseBalloons) {
  namespace battle = server::battle;
  server::Row& ours = EnterOurMatchWithTheOthersStill(2);
  server::World& world = server.World();
  const server::Row& skill = server["skills"].At(101);
  server::Row* mine = battle::SeatOf(world, ours, User::Me()->Id);
  ASSERT_TRUE(mine);
  server::Row* const mate = &FrontSeat(ours, false);
  const auto publish = [&](const server::Row& log) { return BalloonsRisingFor(ours, log); };
  EXPECT_THAT(publish(battle::FireSkill(world, ours, *mine, skill)), testing::IsEmpty())
      << "the player's own skill rose in a balloon";
  server::Row up = battle::NewLog(world, ours, *mate, battle::kKindOther);
  up["short_text"] = "立ち上がった！";
  EXPECT_THAT(publish(server["guild_battle_logs"].Insert(std::move(up))), testing::IsEmpty())
      << "a row of no skill rose in a balloon";
  const std::set<std::string> risen = publish(battle::FireSkill(world, ours, *mate, skill));
  const Rec<GuildUser> acted = State()->BattleLogs.back()->GuildUser();
  ASSERT_TRUE(acted);
  const int no = State()->DisplayNo(acted);
  ASSERT_TRUE(no >= 0 && no < 5) << no;
  EXPECT_THAT(risen, testing::ElementsAre(Format("Balloon{0} {1}", no, skill["label"].Text())));
}

// A balloon says what a member does now. A skill that only the standing cast, whose row comes as its caster has
// fallen, was cast before the fall: it rises in no balloon over his fallen face. One that the fallen may cast does.
TEST_F(GuildBattleLiveJourney, AFallenMateRaisesNoBalloonOfASkillThatOnlyTheStandingCast) {
  namespace battle = server::battle;
  server["skills"].At(102)["fire_status"] = 0;
  server::Row& ours = EnterOurMatchWithTheOthersStill(2);
  server::World& world = server.World();
  server::Row& mate = FrontSeat(ours, false);
  const server::Row& cast = battle::FireSkill(world, ours, mate, server["skills"].At(101));
  mate["hp"] = 0;
  mate["stun_at"] = world.Now();
  EXPECT_THAT(BalloonsRisingFor(ours, cast), testing::IsEmpty()) << "a fallen mate seems to cast a standing skill";
  const server::Row& fromTheFloor = battle::FireSkill(world, ours, mate, server["skills"].At(102));
  const int no = State()->DisplayNo(State()->BattleLogs.back()->GuildUser());
  EXPECT_THAT(BalloonsRisingFor(ours, fromTheFloor),
              testing::ElementsAre(Format("Balloon{0} {1}", no, server["skills"].At(102)["label"].Text())));
}

// What the others do shows in balloons over their faces, under any window that the player has open.
TEST_F(GuildBattleLiveJourney, TheOthersBalloonsDrawUnderAnOpenWindow) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("攻撃スキル");
  const auto balloon = [&]() -> Ref<SceneObject> {
    for (const char* side : {"Player", "Enemy"}) {
      for (const auto& [kind, count] : {std::pair{"Balloon", 5}, std::pair{"BalloonBack", 3}}) {
        for (int at = 0; at < count; ++at) {
          const Ref<SceneObject> anchor = player.Find(fmt::format("{}{}{}", side, kind, at));
          if (anchor->ChildCount() > 0) return anchor->Child(0)->Find("Label");
        }
      }
    }
    return nullptr;
  };
  player.WaitFor(
      [&] {
        server.StepActors();
        return balloon() != nullptr;
      },
      10);
  EXPECT_LT(Placement(*balloon()).Order(), Placement(*player.Find("攻撃スキル")).Order());
}

TEST_F(GuildBattleLiveJourney, TheDetailShowsEverySkillOfTheLineAndTheDescriptionOfTheOneTapped) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Tap("詳細").Sees("スキル詳細").Tap("雷光突き").Sees("敵1体に特大の物理ダメージを与える。");
  // Today's rule halves the cost, and the card says so beside the skill's own AP.
  player.Sees("※本日のルールで消費APは6(通常12)").Shot("guildbattle/skill_detail");
  EXPECT_EQ(player.Find(Target("apLabel").In("skillDetailRoot"))->Get<Label>()->PlainText(), "6");
  player.Tap("魔法").Sees("アイスランス");
  player.Tap("回復").Sees("ヒール");
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
}

// A kind of two, たたかう and one skill, shows its page numbers, 1 / 1, in the skill window and in the detail: only a
// kind of one shows none.
TEST_F(GuildBattleLiveJourney, AKindOfTwoShowsItsPageNumbersInTheWindowAndTheDetail) {
  server.PauseActors();
  server["user_deck_skills"].EraseWhere({{"user_id", 1}, {"skill_id", 103}});
  const auto numbered = [](const char* pill) {
    const Ref<SceneObject> shown = World::Find(pill);
    return shown && shown->ActiveInHierarchy() && shown->Find("Current")->ActiveInHierarchy() &&
           shown->Find("Max")->ActiveInHierarchy();
  };
  EnterBattle().Tap("攻撃").Sees("攻撃スキル").Sees("紅蓮斬").Wait(0.5f);
  EXPECT_TRUE(numbered("assaultPageLabel")) << "the window";
  player.Tap("詳細").Sees("スキル詳細").Wait(0.5f).Shot("guildbattle/skill_detail_two");
  EXPECT_TRUE(numbered("assaultPageLabelRoot")) << "the detail";
}

// The detail opens on the kind's first skill, and each skill's uses are those left, as its button in the list says.
TEST_F(GuildBattleLiveJourney, TheDetailOpensOnTheKindsFirstSkillWithTheUsesLeftOfItsButton) {
  server.PauseActors();
  EnterBattle().Tap("攻撃");
  const std::string onButton = player.Find(Target("LabelNumUsageCount").Beside("雷光突き"))->Get<Label>()->Text();
  const std::string costOnButton = player.Find(Target("LabelNumCost").Beside("雷光突き"))->Get<Label>()->Text();
  player.Tap("詳細").Sees("スキル詳細").Sees("敵2体に炎の物理ダメージを与える。").Sees("残り回数");
  player.Tap("雷光突き").Sees("敵1体に特大の物理ダメージを与える。").Shot("guildbattle/skill_detail_uses");
  EXPECT_EQ(player.Find("availableNumLabel")->Get<Label>()->Text(), onButton);
  EXPECT_EQ(onButton, "3");
  // The deck's total of uses does not count in the battle: only those left stand on the card.
  player.DoesNotSee("合計回数");
  // Each row of the detail shows its own uses left and its cost now, as the buttons do.
  std::vector<std::string> rowsUses, rowsCosts;
  for (const Ref<Label>& label :
       World::FindComponent<GuildBattleSkillDetailPopup>()->Object()->GetAllInChildren<Label>()) {
    if (label->Object()->Name() == "LabelNumUsageCount") rowsUses.push_back(label->Text());
    if (label->Object()->Name() == "LabelNumCost") rowsCosts.push_back(label->Text());
  }
  EXPECT_THAT(rowsUses, testing::Contains(onButton));
  EXPECT_THAT(rowsCosts, testing::Contains(costOnButton));
  EXPECT_THAT(rowsUses, testing::Not(testing::Contains("")));
  EXPECT_THAT(rowsCosts, testing::Not(testing::Contains("")));
  player.Tap("魔法").Sees("敵2体に氷の魔法ダメージを与える。");
}

// Each skill's button wears the skill's own icon and the colour of the player's line, in the list and in the detail.
TEST_F(GuildBattleLiveJourney, EachSkillsButtonWearsItsIconAndTheColourOfTheFrontLine) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("雷光突き");
  ExpectDressed("雷光突き", "assaultPagesRoot", "popup_button_front");
  player.Tap("詳細").Sees("スキル詳細");
  ExpectDressed("雷光突き", "assaultGridObj", "popup_button_front");
}

// On the front line a shoot is listed with the magic, and its row of the detail counts its uses left as its button
// does.
TEST_F(GuildBattleLiveJourney, AShootAmongTheMagicCountsItsUsesInTheDetailAsOnItsButton) {
  server.PauseActors();
  server["user_card_skills"].Insert(
      {{"id", 900}, {"user_id", 1}, {"user_card_id", 1}, {"skill_id", 501}, {"inherited", true}});
  server["user_deck_skills"].Insert({{"id", 900}, {"user_id", 1}, {"user_deck_id", 1}, {"skill_id", 501}, {"line", 1}});
  EnterBattle().Tap("魔法").Sees("ねらい撃ち");
  const std::string onButton = player.Find(Target("LabelNumUsageCount").Beside("ねらい撃ち"))->Get<Label>()->Text();
  player.Tap("詳細")
      .Sees("スキル詳細")
      .Tap(Target("魔法").In("frontTabs"))
      .Sees(Target("ねらい撃ち").In("magicGridObj"));
  EXPECT_EQ(player.Find(Target("LabelNumUsageCount").Beside("ねらい撃ち").In("magicGridObj"))->Get<Label>()->Text(),
            onButton);
}

// A skill used counts its uses down on its button, and the kind opened again lists each of its skills once.
TEST_F(GuildBattleLiveJourney, ASkillsButtonCountsItsUsesDownAndTheKindOpenedAgainListsItOnce) {
  server.PauseActors();
  EnterBattle().Tap("攻撃");
  const auto uses = [&] { return player.Find(Target("LabelNumUsageCount").Beside("雷光突き"))->Get<Label>()->Text(); };
  const auto items = [] {
    int named = 0;
    for (const Ref<Label>& label :
         World::FindComponent<GuildBattleSkillSelectPopup>()->Object()->GetAllInChildren<Label>(Inactive::Include)) {
      named += label->Object()->Name() == "LabelSkillName" && label->PlainText() == "雷光突き";
    }
    return named;
  };
  ASSERT_EQ(uses(), "3");
  player.Tap("雷光突き").WaitFor([] { return State()->EnableUIUpdate(); }).Wait(2);
  EXPECT_EQ(server.Count("guild_battles/action"), 1);
  player.Tap("攻撃").Wait(1.2f);
  EXPECT_EQ(uses(), "2");
  EXPECT_EQ(items(), 1);
}

// A kind of more skills than a page holds shows them a page at a time, numbered: one page, then the other.
TEST_F(GuildBattleLiveJourney, ALongListOfSkillsShowsOnePageAtATimeAndItsNumber) {
  server.PauseActors();
  // With 紅蓮斬 and 雷光突き, all seven assaults: six on a page and one. The leader holds those it lacked.
  std::int64_t id = 900;
  for (const std::int64_t skill : {101, 104, 105, 106, 801}) {
    server["user_card_skills"].Insert(
        {{"id", id}, {"user_id", 1}, {"user_card_id", 1}, {"skill_id", skill}, {"inherited", true}});
    server["user_deck_skills"].Insert(
        {{"id", id++}, {"user_id", 1}, {"user_deck_id", 1}, {"skill_id", skill}, {"line", 1}});
  }
  EnterBattle();
  player.Tap("攻撃").Sees("攻撃スキル");
  const auto shown = [&] {
    const Ref<SceneObject> label = player.Find("assaultPageLabel");
    std::string number;
    for (const char* part : {"Current", "Separator", "Max"}) number += label->Find(part)->Get<Label>()->Text();
    int pages = 0;
    for (const Ref<SceneObject>& page : TransformExt::GetChildren(player.Find("assaultPagesRoot"), false)) {
      pages += page->ActiveSelf() ? 1 : 0;
    }
    return std::pair{number, pages};
  };
  player.WaitFor([&] { return TransformExt::GetChildren(player.Find("assaultPagesRoot"), false).size() == 2; });
  EXPECT_EQ(shown(), std::pair(std::string("1/2"), 1));
  player.Tap("pageRightButton").Wait(0.3f);
  EXPECT_EQ(shown(), std::pair(std::string("2/2"), 1));
  // Both arrows stand beside a kind of two pages, and neither beside a kind of one.
  EXPECT_TRUE(player.CanSee("pageLeftButton"));
  EXPECT_TRUE(player.CanSee("pageRightButton"));
  player.Tap("閉じる").Tap("魔法").Sees("アイスランス").Wait(0.3f);
  EXPECT_FALSE(player.CanSee("pageLeftButton"));
  EXPECT_FALSE(player.CanSee("pageRightButton"));

  // The detail numbers the assaults' two pages too, with the arrows beside them; the magic's one page has none.
  player.Tap("閉じる").Tap("攻撃").Tap("詳細").Sees("スキル詳細").Wait(0.3f);
  const Ref<SceneObject> detailPages = player.Find("assaultPageLabelRoot");
  for (const char* part : {"Current", "Separator", "Max"}) {
    EXPECT_TRUE(detailPages->Find(part)->ActiveInHierarchy()) << part;
  }
  EXPECT_TRUE(player.CanSee("detailPageLeftButton"));
  EXPECT_TRUE(player.CanSee("detailPageRightButton"));
  player.Tap(Target("魔法").In("frontTabs")).Wait(0.3f);
  EXPECT_FALSE(player.CanSee("detailPageLeftButton"));
  EXPECT_FALSE(player.CanSee("detailPageRightButton"));
}

// A player on the back line finds the back line's skills in the detail, each under the tab of its kind.
TEST_F(GuildBattleLiveJourney, OnTheBackLineTheDetailShowsTheBackLinesSkillsByKind) {
  server.PauseActors();
  server["guild_battles"].At(11)["front_count"] = 4;  // the player stands fifth
  // The back line shoots from afar too, with the skills of that kind that its deck holds.
  server["user_card_skills"].Insert(
      {{"id", 900}, {"user_id", 1}, {"user_card_id", 1}, {"skill_id", 501}, {"inherited", true}});
  server["user_deck_skills"].Insert({{"id", 900}, {"user_id", 1}, {"user_deck_id", 1}, {"skill_id", 501}, {"line", 2}});
  EnterBattle().Tap("ShootButton").Sees("遠距離スキル").Sees("ねらい撃ち").Shot("guildbattle/shoot_select");
  ExpectDressed("ねらい撃ち", "shootPagesRoot", "popup_button_back");
  player.Tap("閉じる");
  player.Tap("援護").Tap("詳細").Sees("スキル詳細");
  for (const auto& [tab, grid, skill, text] :
       std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
           {"援護", "backupGridObj", "守りの陣", "味方1体の物防と魔防を上げる。"},
           {"応援", "yellGridObj", "勇気の歌", "味方前衛の物攻を上げる。"}}) {
    SCOPED_TRACE(tab);
    player.Tap(Target(tab).In("backTabs")).Tap(Target(skill).In(grid)).Sees(text);
    ExpectDressed(skill.c_str(), grid.c_str(), "popup_button_back");
  }
  EXPECT_FALSE(player.CanSee("frontTabs"));
}

// A kind of which the player's line holds no skill says so and how to get one, in place of an empty frame; a kind that
// has skills says nothing of the kind.
TEST_F(GuildBattleLiveJourney, AKindWithNoSkillOnTheLineSaysHowToSetOne) {
  server.PauseActors();
  server["guild_battles"].At(11)["front_count"] = 4;  // the player stands fifth
  EnterBattle().Tap("BackupButton").Sees("援護スキル").Sees("守りの陣");
  EXPECT_FALSE(player.CanSee("スキルがセットされていません")) << "beside the skills of a kind that has them";
  player.Tap("閉じる").Tap("ShootButton").Sees("遠距離スキル").Sees("デッキに遠距離スキルがセットされていません。");
  player.Shot("guildbattle/shoot_none");
  for (const char* part : {"Current", "Separator", "Max"}) {
    EXPECT_FALSE(player.CanSee(Target(part).In("shootPageLabel"))) << part << " of a kind with no page";
  }
  // The detail says the same, and shows no other kind's skill under the tab; the tab of a kind that has skills says
  // nothing of the kind.
  player.Tap("詳細").Sees("スキル詳細").Sees("デッキにセットされていません。");
  player.Shot("guildbattle/shoot_none_detail");
  EXPECT_FALSE(player.CanSee(Target("守りの陣").In("skillDetailRoot")));
  for (const char* part : {"Current", "Separator", "Max"}) {
    EXPECT_FALSE(player.CanSee(Target(part).In("shootPageLabelRoot"))) << part << " of a kind with no page";
  }
  player.Tap(Target("援護").In("backTabs")).Sees(Target("守りの陣").In("backupGridObj"));
  EXPECT_FALSE(player.CanSee("デッキにセットされていません。"));
}

// The deck holds a default skill for assaults but none for magic or healing: those lists show no empty slot above them.
// With no combo running, each kind's banner says what that kind is for.
TEST_F(GuildBattleLiveJourney, OnlyAKindWithADefaultSkillShowsItsSlot) {
  server.PauseActors();
  // Nor does any banner promise a combo or a chain that is not there.
  const auto promisesNothing = [&] {
    for (const char* balloon : {"comboChanceBalloon", "chainChanceBalloon", "chainChanceBalloonWait"}) {
      EXPECT_FALSE(player.CanSee(balloon)) << balloon;
    }
  };
  EnterBattle().Tap("攻撃").Sees("たたかう").Sees("攻撃を繋いでコンボを極めよう！");
  EXPECT_TRUE(player.CanSee("assaultDefaultItem"));
  promisesNothing();
  player.Tap("閉じる").Tap("魔法").Sees("アイスランス").Shot("guildbattle/magic_select");
  player.Sees("仲間と協力して連携魔法のチャンス！");
  EXPECT_FALSE(player.CanSee("magicDefaultItem"));
  promisesNothing();
  player.Tap("閉じる").Tap("回復").Sees("ヒール").Sees("HPを回復しよう");
  EXPECT_FALSE(player.CanSee("healDefaultItem"));
  promisesNothing();
}

// The player's own magic chain and assault combo run: only the magic's banner shows the wait for a mate's chain; the
// assault's, whose combo is the player's own too, and the heal's, which has none, promise nothing.
TEST_F(GuildBattleLiveJourney, OnlyTheMagicBannerWaitsForAMatesChainOnThePlayersOwn) {
  const std::int64_t now = server.World().Now();
  const std::int64_t me = server.Member(1).Id();
  server["guild_battle_matches"].At(11).Set({{"magic_combos", 1},
                                             {"magic_combo_at", now - 5},
                                             {"magic_combo_guild_user_id", me},
                                             {"assault_combos", 2},
                                             {"assault_combo_at", now - 5},
                                             {"assault_combo_guild_user_id", me}});
  server.PauseActors();
  const auto balloons = [&] {
    std::vector<bool> shown;
    for (const char* balloon : {"comboChanceBalloon", "chainChanceBalloon", "chainChanceBalloonWait"}) {
      shown.push_back(player.CanSee(balloon));
    }
    return shown;
  };
  EnterBattle().Tap("魔法").Sees("アイスランス").Sees("仲間の魔法を待とう！").Wait(0.3f);
  EXPECT_EQ(balloons(), (std::vector<bool>{false, false, true}));
  player.Tap("閉じる").Tap("回復").Sees("ヒール").Sees("HPを回復しよう").Wait(0.3f);
  EXPECT_EQ(balloons(), (std::vector<bool>{false, false, false}));
  player.Tap("閉じる").Tap("攻撃").Sees("紅蓮斬").Sees("仲間の攻撃を待とう！").Wait(0.3f);
  EXPECT_EQ(balloons(), (std::vector<bool>{false, false, false}));
}

// A mate's assault combo or magic chain shows its chance in a balloon, the banner's words clear of it, for as long as
// it runs; once it has run out in an open window, the balloon goes and the banner says what the kind is for.
TEST_F(GuildBattleLiveJourney, AMatesComboOrChainShowsItsChanceUntilItRunsOut) {
  const std::int64_t now = server.World().Now();
  const std::int64_t mate = server.Member(2).Id();
  const std::int64_t began = now - GuildBattleStatus::COMBO_ENABLE_SECS;
  server["guild_battle_matches"].At(11).Set({{"magic_combos", 1},
                                             {"magic_combo_at", began + 5},
                                             {"magic_combo_guild_user_id", mate},
                                             {"assault_combos", 2},
                                             {"assault_combo_at", began + 12},
                                             {"assault_combo_guild_user_id", mate}});
  server.PauseActors();
  struct Kind {
    const char *button, *balloon, *chance, *hint;
  };
  const Kind kinds[] = {{"魔法", "chainChanceBalloon", "以内に魔法で連携発動！", "仲間と協力して連携魔法のチャンス！"},
                        {"攻撃", "comboChanceBalloon", "以内に攻撃でコンボ発生！", "攻撃を繋いでコンボを極めよう！"}};
  const auto wordsAt = [&] { return player.Find("comboInfoLabel")->LocalPosition().x; };
  EnterBattle();
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.button);
    player.Tap(kind.button).Sees(kind.chance).Wait(0.3f);
    EXPECT_TRUE(player.CanSee(kind.balloon));
    EXPECT_EQ(wordsAt(), SkillItemView::BANNER_X_WITH_BALLOON);
    player.WaitFor([&] { return player.CanSee(kind.hint); }, 12);
    EXPECT_FALSE(player.CanSee(kind.balloon));
    EXPECT_EQ(wordsAt(), 0);
    player.Tap("閉じる");
  }
}

// The gauges that a popup borrows come back to their own place, under the action buttons' combo balloons.
TEST_F(GuildBattleLiveJourney, TheBorrowedGaugesComeBackUnderTheActionButtons) {
  server.PauseActors();
  EnterBattle();
  const Ref<SceneObject> gauges = player.Find("Gauges");
  const Ref<SceneObject> home = gauges->Parent();
  const int index = gauges->SiblingIndex();
  ASSERT_LT(index, player.Find("FrontRoot")->SiblingIndex());
  player.Tap("攻撃").Sees("攻撃スキル").Tap("閉じる");
  player.WaitFor([&] { return gauges->Parent() == home; }, 3);
  EXPECT_EQ(gauges->SiblingIndex(), index);
}

// A window keeps the time in sight in the header's own place: one time shows, not a second one beside the dimmed.
TEST_F(GuildBattleLiveJourney, AWindowShowsTheTimeInTheHeadersPlace) {
  server.PauseActors();
  EnterBattle().Tap("攻撃").Sees("攻撃スキル").Sees("PopupTimeMinutes");
  for (const char* part : {"Minutes", "Seconds"}) {
    const Vec3 own = player.Find(std::string("Time") + part)->LocalToWorld({0, 0, 0});
    const Vec3 shown = player.Find(std::string("PopupTime") + part)->LocalToWorld({0, 0, 0});
    EXPECT_NEAR(shown.x, own.x, 1) << part;
    EXPECT_NEAR(shown.y, own.y, 1) << part;
  }
  player.Shot("guildbattle/window_time");
}

// A battle with hours left counts them among its minutes, as the home's banner does: the clock said 13 minutes where
// three hours and thirteen minutes were left.
TEST_F(GuildBattleLiveJourney, ABattleWithHoursLeftCountsThemAmongItsMinutes) {
  server.PauseActors();
  server["guild_battles"].At(11)["end_at"] = server.World().Now() + 3 * 3600 + 13 * 60 + 35;
  EnterBattle().Wait(1);
  EXPECT_EQ(player.Find("TimeMinutes")->Get<SpriteLabel>()->Text(), "193:");
  player.Tap("攻撃").Sees("攻撃スキル").Wait(0.5f).Shot("guildbattle/window_hours_left");
  EXPECT_EQ(player.Find("PopupTimeMinutes")->Get<SpriteLabel>()->Text(), "193:");
}

// The player's own spell waits for a mate, and the balloon that says so leaves the AP gauge readable above it.
TEST_F(GuildBattleLiveJourney, TheMagicBalloonLeavesTheApGaugeClear) {
  server.PauseActors();
  EnterBattle().Tap("魔法").Tap("アイスランス").WaitFor([] { return State()->EnableUIUpdate(); });
  const Rect balloon = Placement(*player.Find("仲間を待とう")->Parent()).Bounds();
  player.Wait(1).Shot("guildbattle/magic_wait");
  for (const Target& part : {Target("ApProgress"), Target("ApValue"), Target("AP").In("Gauges")}) {
    EXPECT_TRUE(balloon.Intersect(Placement(*player.Find(part)).Bounds()).Empty());
  }
}

TEST_F(GuildBattleLiveJourney, ASkillBeyondTheApLeftIsRefusedWithoutARequest) {
  server.Me()["ap"] = 3;
  // No mate's cheer gives AP meanwhile.
  server.PauseActors();
  // The row says so before the skill is tapped, and its button looks disabled.
  EnterBattle().Tap("攻撃").Sees("◆AP不足です。");
  const Ref<SceneObject> item = player.Find("紅蓮斬")->Parent();
  ASSERT_TRUE(item && item->FindDeep("ButtonDisable"));
  EXPECT_TRUE(item->FindDeep("ButtonDisable")->ActiveSelf());
  EXPECT_FALSE(item->FindDeep("ButtonActive")->ActiveSelf());
  // The refusal stands while its reason holds.
  player.Tap("紅蓮斬")
      .Sees("AP不足のため使用できません。")
      .Wait(1.5f)
      .Sees("AP不足のため使用できません。")
      .Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
  // A refusal left open goes with the popup that it answers, as when the battle ends under it.
  player.Tap("紅蓮斬").Sees("AP不足のため使用できません。");
  World::FindComponent<PopupCtrl>()->AllPopupClose();
  player.Wait(0.5f).DoesNotSee("AP不足のため使用できません。");
}

TEST_F(GuildBattleLiveJourney, ARefusedActionLeavesTheScreenFreeAndUpdating) {
  server.PauseActors();
  EnterBattle().Tap("攻撃");
  server.Next("guild_battles/action").Errors("ただいま混み合っています。");
  player.Tap("紅蓮斬").Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_TRUE(State()->EnableUIUpdate());
  player.Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  EXPECT_EQ(server.Count("guild_battles/action"), 2);
  EXPECT_EQ(User::Me()->Ap, 55);
  // The combo that the player began waits for a mate, as the window's banner says.
  player.Tap("攻撃").Sees("仲間の攻撃を待とう！");
}

TEST_F(GuildBattleLiveJourney, TheDailyRecoveryCountsApUpAndIsThenUsedUp) {
  server.PauseActors();
  // The recoveries are the battle's own and free, and the window says so: no gem is shown or taken.
  EnterBattle().Tap("AP回復").Sees("1日1回・無料").Sees("バトル中1回・無料").Shot("guildbattle/ap_heal");
  // The window counts the cheers still to be had beside its recoveries.
  EXPECT_EQ(player.Find("remainYellNumLabel")->Get<Label>()->Text(), std::to_string(State()->RemainCheers));
  const std::int64_t gems = User::Me()->Amount(Item::Types::Jewel);
  // From 60 of 100, what goes past the ceiling is lost, and the player is asked first.
  player.Tap("AP50回復").Tap("決定");
  player.WaitFor([] { return State()->ActionPoint == 100; }, 3).Sees("本日は回復済み");
  EXPECT_EQ(server.Count("guild_battles/recover_ap_daily"), 1);
  EXPECT_EQ(User::Me()->Amount(Item::Types::Jewel), gems);
  EXPECT_FALSE(player.CanTap("本日は回復済み"));
}

// A recovery that would go past the ceiling says what is lost before it is spent, and the player may keep it: at 60 of
// 100, AP80回復 was spent at once and 40 of it went with no word.
TEST_F(GuildBattleLiveJourney, ARecoveryPastTheCeilingSaysWhatIsLostBeforeItIsSpent) {
  const struct {
    const char* button;
    const char* path;
    const char* used;
    const char* says;
  } recoveries[] = {
      {"AP80回復", "guild_battles/recover_ap_battle", "回復済み",
       "APの上限は100のため、\nAP80回復のうち40は回復されません。\n回復しますか？"},
      {"AP50回復", "guild_battles/recover_ap_daily", "本日は回復済み",
       "APの上限は100のため、\nAP50回復のうち10は回復されません。\n回復しますか？"},
  };
  server.PauseActors();
  for (const auto& [button, path, used, says] : recoveries) {
    server.Me()["ap"] = 60;
    player.Restart();
    EnterBattle().Tap("AP回復");
    ASSERT_EQ(State()->ActionPoint, 60);
    player.Tap(button).Sees(says).Shot("guildbattle/ap_past_the_ceiling").Tap("キャンセル");
    player.Wait(1);
    EXPECT_EQ(server.Count(path), 0) << "kept: " << button;
    EXPECT_TRUE(player.CanTap(button));
    player.Tap(button).Sees(says).Tap("決定");
    player.WaitFor([] { return State()->ActionPoint == 100; }, 3).Sees(used);
    EXPECT_EQ(server.Count(path), 1) << button;
  }
}

// The AP window opened again tells each recovery as the player's record holds it: the day's, had today, and the
// battle's, had in this battle, are spent; had yesterday and never, they are offered. At full AP an offered one is
// refused with its reason, and nothing is asked.
TEST_F(GuildBattleLiveJourney, TheApWindowOffersEachRecoveryAsThePlayersRecordHoldsIt) {
  server.PauseActors();
  for (const bool spent : {true, false}) {
    SCOPED_TRACE(spent ? "spent" : "offered");
    server.Me().Set({{"ap", spent ? 60 : 100},
                     {"last_recovered_daily_ap_at", spent ? server::Value(TestServer::START - 60)
                                                          : server::Value(TestServer::START - 2 * 24 * 60 * 60)},
                     {"last_recovered_battle_ap_at", spent ? server::Value(TestServer::START) : server::Value()}});
    player.Restart();
    EnterBattle().Tap("AP回復").Sees("1日1回・無料").Wait(0.5f);
    for (const auto& [button, used] : {std::pair{"AP50回復", "本日は回復済み"}, std::pair{"AP80回復", "回復済み"}}) {
      EXPECT_EQ(player.CanTap(button), !spent) << button;
      EXPECT_EQ(player.CanSee(used), spent) << used;
      if (spent) continue;
      player.Tap(button).Sees("APは現在MAXです。").Tap("閉じる");
    }
  }
  EXPECT_EQ(server.Count("guild_battles/recover_ap_daily") + server.Count("guild_battles/recover_ap_battle"), 0);
}

// A skill that carries the side's combo on says on its row how long the combo has grown; the one that began it wears
// no count.
TEST_F(GuildBattleLiveJourney, ASkillsRowCountsTheComboItCarriesOn) {
  namespace battle = server::battle;
  server::Row& ours = EnterOurMatchWithTheOthersStill(1);
  server::World& world = server.World();
  ours.Set({{"assault_combos", 0}, {"assault_combo_at", nullptr}});
  const server::Row& strike = server["skills"].At(101);
  struct Fired {
    std::int64_t log;
    const char* combo;
  };
  std::vector<Fired> fired;
  server::List published;
  for (int nth = 0; nth < 3; ++nth) {
    const server::Row& log = battle::FireSkill(world, ours, FrontSeat(ours, false, nth), strike);
    fired.push_back({log.Id(), nth == 0 ? "" : nth == 1 ? "2" : "3"});
    published.push_back(battle::DescribeLog(log));
  }
  battle::PublishLogs(world, ours, published);
  const auto row = [](std::int64_t log) -> Ref<BattleLogItemCtrl> {
    for (const Ref<BattleLogItemCtrl>& one : World::FindComponents<BattleLogItemCtrl>()) {
      if (std::numeric_limits<std::int64_t>::max() - std::stoll(one->Object()->Name()) == log) return one;
    }
    return nullptr;
  };
  player.WaitFor([&] { return std::ranges::all_of(fired, [&](const Fired& one) { return bool(row(one.log)); }); }, 15);
  for (const Fired& one : fired) {
    SCOPED_TRACE(one.combo);
    const Ref<SceneObject> item = row(one.log)->Object();
    const bool counted = *one.combo != 0;
    EXPECT_EQ(item->FindById("combo")->ActiveSelf(), counted);
    const Ref<SceneObject> count = item->FindById("comboNum");
    EXPECT_EQ(count->ActiveSelf(), counted);
    if (counted) EXPECT_EQ(count->Get<Label>()->PlainText(), one.combo);
  }
  player.Shot("guildbattle/combo_rows", 0);
}

// The attack button carries the side's running combo: a mate's combo of three reads 3 on it.
TEST_F(GuildBattleLiveJourney, TheAttackButtonCountsTheSidesRunningCombo) {
  server.PauseActors();
  server["guild_battle_matches"].At(11).Set({{"assault_combos", 3},
                                             {"assault_combo_at", server.World().Now() - 5},
                                             {"assault_combo_guild_user_id", server.Member(7).Id()}});
  EnterBattle().Wait(1.5f);
  const Ref<SceneObject> count = World::Find("AssaultButton")->Find("Frame/ComboInfo/ComboCount");
  ASSERT_TRUE(count);
  EXPECT_TRUE(Sight::Shows(*count));
  std::string shown;
  for (const Ref<ComboDigit>& group : count->GetAllInChildren<ComboDigit>()) {
    if (!group->Object()->ActiveInHierarchy()) continue;
    for (const Ref<Label>& digit : group->ComboLabels()) shown += digit->PlainText();
  }
  EXPECT_EQ(shown, "3");
  ExpectTheComboTimeCaptioned("AssaultButton");
  player.Shot("guildbattle/combo_button");
  // The skill list's line tells of the same window as the button's time.
  player.Tap("攻撃").Sees("以内に攻撃でコンボ発生！").Shot("guildbattle/combo_window").Wait(2);
}

// The enemy's button opens the member list on the enemy guild: its name and its members, with no cheer to give.
TEST_F(GuildBattleLiveJourney, TheEnemysButtonOpensTheMemberListOnTheEnemyGuild) {
  server.PauseActors();
  EnterBattle().Tap("相手").Sees(Target("蒼穹騎士団").In("EnemyGuildNameLabelRoot"));
  const server::Rows enemies = server.Peek()["guild_users"].Where({{"guild_id", 2}});
  ASSERT_FALSE(enemies.empty());
  const std::string first = server.Peek()["users"].At(enemies.front().get()["user_id"])["label"].Text();
  player.ScrollTo(Target(first).In("EnemyListRoot")).DoesNotSee("エール").Shot("guildbattle/enemy_member_list");
  // With no tabs on the enemy's side, the list begins right under the guild's name.
  const float name = Placement(*player.Find("EnemyGuildNameLabel")).Bounds().min.y;
  const float top = Placement(*player.Find("EnemyListRoot")).Bounds().max.y;
  EXPECT_LT(name - top, 40) << "a band stands empty between the guild's name and its list";
  // Back on the own side, the enemy's name and list give way to the guild's own.
  player.Tap("味方を見る").Sees(Target("暁の旅団").In("AllyGuildNameLabelRoot"));
  EXPECT_FALSE(player.CanSee(Target("蒼穹騎士団").In("EnemyGuildNameLabelRoot")));
  EXPECT_FALSE(player.CanSee("EnemyListRoot"));
  // And the own side's list leads to the enemy's again.
  player.Tap("相手を見る").Sees(Target("蒼穹騎士団").In("EnemyGuildNameLabelRoot"));
}

// Every row of the member list that stands open follows the AP of its member as the mates act, as against a king.
TEST_F(GuildBattleLiveJourney, EveryRowOfTheMemberListFollowsItsMembersApWhileItStandsOpen) {
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  ExpectTheOpenMemberListToFollowTheMatesAp(player, server, "guildbattle/member_list_follows");
}

TEST_F(GuildBattleLiveJourney, ACheerMarksTheMateAndTheCallGoesOutOnce) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復").Shot("guildbattle/member_list");
  player.Tap("エール").WaitFor([this] { return server.Count("guild_battles/cheer") == 1; }, 3).Sees("済み");
  EXPECT_EQ(User::Me()->Ap, 65);
  player.Tap("ドラゴン").Sees("仲間のドラゴンを確認").Shot("guildbattle/member_dragons");
  player.Tap("battleJoinNotificationButtonSprite").Sees("以下の通知をギルドメンバーに送ります").Tap("送る");
  player.Sees("通知を送りました").Shot("guildbattle/join_notified").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/notify"), 1);
  EXPECT_FALSE(player.CanTap("battleJoinNotificationButtonSprite"));
}

// Cheers that the player gave elsewhere since entering are counted off the AP window's once the member list has told
// them: the window kept the count of the battle's entry.
TEST_F(GuildBattleLiveJourney, CheersGivenElsewhereAreCountedOffOnceTheMemberListComes) {
  server.PauseActors();
  EnterBattle();
  const int before = State()->RemainCheers;
  ASSERT_GT(before, 0);
  std::set<std::int64_t> battles;
  for (const server::Row& match : server["guild_battle_matches"].All()) battles.insert(match["guild_battle_id"].Int());
  for (const std::int64_t battle : battles) {
    server["guild_battle_cheers"].Insert({{"guild_battle_id", battle}, {"user_id", 1}, {"target_user_id", 0}});
  }
  player.Tap("味方").Sees("エールでお互いにAP5回復").Tap("閉じる").DoesNotSee("エールでお互いにAP5回復");
  player.Tap("AP回復").Sees("1日1回・無料");
  EXPECT_EQ(player.Find("remainYellNumLabel")->Get<Label>()->Text(), std::to_string(before - 1));
}

// Each row of the member list wears the badge of its member's line, front or back, and only that one.
TEST_F(GuildBattleLiveJourney, EachRowOfTheMemberListWearsTheBadgeOfItsLine) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  int front = 0, back = 0;
  for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
    if (!row->Object()->ActiveInHierarchy()) continue;
    const bool isFront = row->Object()->FindDeep("frontBadge")->ActiveSelf();
    EXPECT_NE(isFront, row->Object()->FindDeep("backBadge")->ActiveSelf()) << row->Object()->Name();
    ++(isFront ? front : back);
  }
  EXPECT_EQ(front, 5);
  EXPECT_GT(back, 0);
}

// An answer of the member list naming a mate twice lists each member once, in the order that the right answer gives.
TEST_F(GuildBattleLiveJourney, AMemberListNamingAMateTwiceKeepsItsOrder) {
  server.PauseActors();
  const auto listed = [] {
    std::map<const SceneObject*, std::map<std::string, std::string>> byTable;
    for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
      if (!row->Object()->ActiveInHierarchy()) continue;
      byTable[row->Object()->ParentPointer()][row->Object()->Name()] =
          row->Object()->FindDeep("nameLabel")->Get<Label>()->PlainText();
    }
    std::vector<std::string> names;
    for (const auto& [table, rows] : byTable) {
      for (const auto& [order, name] : rows) names.push_back(name);
    }
    return names;
  };
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  const std::vector<std::string> right = listed();
  ASSERT_GT(right.size(), 4u);
  player.Tap("閉じる").DoesNotSee("エールでお互いにAP5回復");
  server.Next("guild_battles/users").Repeat();
  player.Tap("味方").Sees("エールでお互いにAP5回復").Wait(0.5f);
  EXPECT_EQ(listed(), right);
}

// A mate sent the guild's one call while the list stood open: the server turns the second down, and the button then
// says it was sent, as it would have once the list came again.
TEST_F(GuildBattleLiveJourney, ACallAMateSentFirstLeavesTheButtonSent) {
  server.PauseActors();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  for (server::Row& match : server["guild_battle_matches"].All()) match["_notified"] = true;
  player.Tap("battleJoinNotificationButtonSprite").Tap("送る").Sees("通知はすでに送られています。").Tap("閉じる");
  player.WaitFor([this] { return !player.CanTap("battleJoinNotificationButtonSprite"); }, 3);
  EXPECT_EQ(server.Count("guild_battles/notify"), 1);
}

TEST_F(GuildBattleLiveJourney, ADragonBreakWaitsWithItsBadgeAndThenActs) {
  server.PauseActors();
  server["hearts"].At(6).Set({{"flavor_text_popup",
                               "効果中、味方の物理ダメージが増える。\n前衛の攻撃ほど大きく増え、コンボが続くほど"
                               "さらに増える。\n効果は発動したギルドの全員にかかる。\n効果時間が終わるまで、"
                               "同じドラゴンブレイクは重ねて発動できない。\n後衛の味方には半分の効果がかかる。"}});
  EnterBattle().Tap("ドラブレ").Sees("ドラゴンブレイク").Sees("DragonSkillDetailLabelScrollBG");
  ExpectBorrowedGauges(player, ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SINGLE);
  // Its wait and its effect, in minutes and seconds.
  EXPECT_EQ(player.Find("TimePrepareLabel")->Get<Label>()->PlainText(), "0：45")
      << "the day's rule halves the wait of 1：30";
  EXPECT_EQ(player.Find("TimeEffectLabel")->Get<Label>()->PlainText(), "3：00");
  EXPECT_FALSE(player.CanSee("activeHeartRoot")) << "the player's own break names no mate who summoned it";
  player.Shot("guildbattle/heart_popup");
  player.Drag("DragonSkillDetailLabelScrollView", {0, 80}).Wait(0.5f).Shot("guildbattle/heart_popup_scrolled");
  player.Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "heart");
  player.WaitFor("待機中", 8).Shot("guildbattle/heart_waiting");
  EXPECT_FALSE(player.CanSee("まもなく発動")) << "a break without a sub break's help waits as long as it said";
  player.Wait(40).Sees("発動中").Shot("guildbattle/heart_acting");
  EXPECT_FALSE(player.CanSee("待機中"));
  EXPECT_FALSE(player.CanSee("まもなく発動"));
  EXPECT_EQ(State()->AllyHeartForReactive()->Id, 6);
}

// A deck that brings two breaks lists both, each with its own button: the second row's fires the second break.
TEST_F(GuildBattleLiveJourney, EachBreakOfADeckWithTwoFiresFromItsOwnRow) {
  server["user_deck_hearts"].Insert(
      {{"id", 100}, {"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 2}, {"heart_id", 3}});
  server.PauseActors();
  EnterBattle().Tap("ドラブレ").Sees("雷帝の咆哮").Shot("guildbattle/heart_popup_two");
  // The second row lies under the first, in the list that scrolls.
  player.ScrollTo("紅蓮の竜陣").Wait(0.5f).Shot("guildbattle/heart_popup_two_scrolled");
  // Scrolled to its end, the list shows the second row's button whole, not cut by the list's edge.
  player.Drag("heartScrollView", {0, 500}).Wait(1).Shot("guildbattle/heart_popup_two_end");
  // The list ends at its last row: no empty stretch lies under it.
  const std::vector<Ref<SceneObject>> lastFrame = Target("frameSprite").In("heart_00006").Matches();
  ASSERT_EQ(lastFrame.size(), 1u);
  EXPECT_NEAR(Placement(*lastFrame.front()).Bounds().min.y, Placement(*player.Find("heartScrollView")).Bounds().min.y,
              12)
      << "the list scrolls on past its last row";
  const std::vector<Ref<SceneObject>> second = Target("発動する").Beside("紅蓮の竜陣").Matches();
  ASSERT_EQ(second.size(), 1u);
  const Rect bounds = Placement(*second.front()).Bounds();
  const Vec2 shown = Placement(*second.front()).Clip().Intersect(bounds).Size();
  EXPECT_GE(shown.y, bounds.Size().y - 1) << "the list's edge cuts the second break's 発動する";
  EXPECT_GE(shown.x, bounds.Size().x - 1);
  player.Tap(Target("発動する").Beside("紅蓮の竜陣"));
  player.WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "heart");
  EXPECT_EQ(server.Last("guild_battles/action").Field("heart_id"), "6");
}

// The skill window's corner tells each side's dragon break as the page does: the player's side waits, the enemy's
// acts, each with its own word and its time left.
TEST_F(GuildBattleLiveJourney, TheSkillWindowsCornerTellsEachSidesDragonBreak) {
  const std::int64_t now = server.World().Now();
  const std::int64_t enemy = (*server["guild_users"].FindBy({{"guild_id", 2}}))["id"].Int();
  const server::Row running{{"heart_id", 1},
                            {"heart_boot_beast_id", 20001},
                            {"heart_level", 1},
                            {"_heart_finished", false},
                            {"subbreak_limit_at", now - 1},
                            {"subbreak_boot_guild_user_id", 0}};
  server["guild_battle_matches"].At(11).Set(running).Set({{"heart_start_at", now - 5},
                                                          {"heart_latency_secs", 60},
                                                          {"heart_reaction_secs", 120},
                                                          {"heart_boot_guild_user_id", server.Member(7).Id()},
                                                          {"_heart_fired", false}});
  server["guild_battle_matches"].At(12).Set(running).Set({{"heart_start_at", now - 10},
                                                          {"heart_latency_secs", 2},
                                                          {"heart_reaction_secs", 120},
                                                          {"heart_boot_guild_user_id", enemy},
                                                          {"_heart_fired", true}});
  server.PauseActors();
  EnterBattle().Wait(1);
  ASSERT_TRUE(State()->AllyHeartForLatency());
  ASSERT_TRUE(State()->EnemyHeartForReactive());
  player.Tap("攻撃").Sees("攻撃スキル").Wait(1.2f).Shot("guildbattle/skill_window_breaks");
  const Ref<SceneObject> window = World::FindComponent<GuildBattleSkillSelectPopup>()->Object();
  const auto on = [&](const std::string& id) { return window->FindById(id)->ActiveInHierarchy(); };
  // Of the three words, only the side's own: 待機中 while it waits, 発動中 while it acts, 準備 for a wait that a sub
  // break makes count, which neither has.
  const std::pair<const char*, std::array<bool, 3>> sides[] = {{"ally", {false, true, false}},
                                                               {"enemy", {true, false, false}}};
  for (const auto& [side, words] : sides) {
    const std::string prefix = side;
    EXPECT_TRUE(on(prefix + "HeartTextRoot")) << side;
    EXPECT_EQ(
        (std::array<bool, 3>{on(prefix + "HeartActive"), on(prefix + "HeartPrepare"), on(prefix + "HeartEffective")}),
        words)
        << side;
    const std::string time = window->FindById(prefix + "HeartTime")->Get<Label>()->PlainText();
    EXPECT_THAT(time, testing::MatchesRegex("[0-9]+:[0-9][0-9]")) << side;
    // The break's picture is lit; that of a sub break, which neither side has running, is dimmed.
    const auto colour = [&](const char* part) { return window->FindById(prefix + part)->Get<Sprite>()->GetColor(); };
    EXPECT_EQ(colour("MainHeart"), Color::White()) << side;
    EXPECT_LT(colour("Subbreak").r, 1) << side;
  }
}

// Coming back to a running battle: from its first frame the page shows the AP and the dragon break as they stand
// now, not as the last visit left them.
TEST_F(GuildBattleLiveJourney, ComingBackShowsTheFreshApAndDragonBreakFromTheFirstFrame) {
  server.PauseActors();
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団");
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); }).Wait(2);
  ASSERT_EQ(State()->ActionPoint, 55);
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(1);
  server.Me()["ap"] = 90;
  server["guild_battle_matches"].At(11).Set({{"heart_id", 6},
                                             {"heart_start_at", server.World().Now() - 5},
                                             {"heart_latency_secs", 60},
                                             {"heart_reaction_secs", 120},
                                             {"heart_boot_guild_user_id", server.Member(1).Id()},
                                             {"heart_boot_beast_id", 20001},
                                             {"heart_level", 1},
                                             {"_heart_fired", false},
                                             {"_heart_finished", false}});
  std::vector<std::string> shown;
  bool buttonShown = false;
  player.Tap("battleButtonInBattle");
  for (float waited = 0; waited < 6; waited += 1.0f / 60) {
    if (PageManager::IsCurrentPage<GuildBattlePage>() && !PageManager::IsLoading()) {
      const Ref<SceneObject> gauges = PageManager::GetCurrentPageObject()->FindById("Gauges");
      if (gauges && gauges->ActiveInHierarchy())
        shown.push_back(gauges->FindById("ApValue")->Get<SpriteLabel>()->Text());
      buttonShown = buttonShown || player.CanTap("ドラブレ");
    }
    player.Wait(1.0f / 60);
  }
  player.Shot("guildbattle/come_back", 0);
  ASSERT_FALSE(shown.empty());
  EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("55/")))) << "the last visit's AP";
  EXPECT_THAT(shown.back(), testing::StartsWith("90/"));
  EXPECT_FALSE(buttonShown) << "the dragon break button of the last visit";
}

// A dragon break of the player's side, by the player of that id, that waits for a sub break for another 30 s.
void MatesBreakTakesASub(TestServer& server, std::int64_t booter = 7) {
  const std::int64_t now = server.World().Now();
  server["guild_battle_matches"].At(11).Set({{"heart_id", 1},
                                             {"heart_start_at", now - 5},
                                             {"heart_latency_secs", 60},
                                             {"heart_reaction_secs", 0},
                                             {"heart_boot_guild_user_id", server.Member(booter).Id()},
                                             {"heart_boot_beast_id", 20001},
                                             {"heart_level", 3},
                                             {"subbreak_limit_at", now + 30},
                                             {"subbreak_boot_guild_user_id", 0},
                                             {"subbreak_beast_id", 0},
                                             {"_heart_fired", false},
                                             {"_heart_finished", false}});
}

TEST_F(GuildBattleLiveJourney, AMatesDragonBreakTakesASubBreakFromItsFace) {
  MatesBreakTakesASub(server);
  server["subbreaks"].At(2).Set({{"tag", "短縮:強化"}});
  server.PauseActors();
  // The header names the day's rule that shortens the waits, which makes the deadline 15 seconds, as the popup says.
  EnterBattle().Sees("「AP軽減・ドラブレ短縮」ルール中").Shot("guildbattle/rules_of_the_day");
  player.Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚").Sees("短縮").Sees("強化");
  // The break that the sub break joins, who called it, and until when a sub break can come.
  player.Sees("ファイアブレス").Sees("ユズリハが召喚!!").Sees("までしか召喚できないから注意してね！");
  EXPECT_EQ(State()->SubDragonBrakeLimitTimeForEventSchedule(), 15);
  ExpectBorrowedGauges(player, ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SUB_SELECT);
  player.DoesNotSee("DragonSkillDetailLabelScrollBG").Shot("guildbattle/subbreak_select");
  player.Tap("invocButton").WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "subbreak");
  player.WaitFor([] { return State()->AllySubbreakForLatency() != nullptr; }, 10);
  player.Wait(6).Shot("guildbattle/subbreak_added");
  player.Tap("PlayerDragonActive").Sees("が召喚!!").Sees("短縮").Shot("guildbattle/heart_running_with_sub");
  // The running break lends the gauges no room, and shows no empty plate for them.
  EXPECT_FALSE(player.Find("skill_02")->Parent()->Parent()->FindDeep("gaugeRoot")->ActiveSelf());
}

// Strangers' names, as long as they like and with the game's colour marks typed into them, keep to their boxes and show
// as typed in every window of the battle that names a member or a guild: both sides' member lists, a mate's dragons,
// and the window of a mate's running break, which names who called it.
TEST_F(GuildBattleLiveJourney, StrangersNamesKeepToTheBattlesWindowsAsTyped) {
  // A right to left mark first, which shows as the mark of a character drawn as nothing.
  const std::string typed = "[FFF9AD]\u30E8\u30EB[-]";
  const std::string marked(12, 'W');
  MatesBreakTakesASub(server);
  server.PauseActors();
  server.MakeStrangers("\u202E" + typed + std::string(300, 'W'));
  const auto keeps = [&](const std::string& where) {
    player.Wait(0.8f);
    EXPECT_TRUE(ShowsText(marked)) << where << " names no stranger";
    const std::string running = TextRunningOutOfItsBox(marked);
    const std::string notAsTyped = TextNotShownAsTyped(marked, std::string(HIDDEN_MARK) + typed);
    player.Shot("guildbattle/strangers_" + where);
    EXPECT_EQ(running, "") << where;
    EXPECT_EQ(notAsTyped, "") << where;
  };
  SignIn();
  OpenPage<GuildBattlePage>({}, "GuildBattle").Wait(2);
  keeps("page");
  // The mates act, and the log's lines that the channel brings name them.
  server.StepActors();
  player.Wait(1.5f);
  keeps("mates_acting");
  player.Tap("味方");
  keeps("allies");
  player.Tap("ドラゴン").Tap(Target("詳細").Nth(2));
  keeps("mates_dragons");
  player.Tap("閉じる").Wait(0.4f).Tap("閉じる").Wait(0.4f).Tap("相手");
  keeps("enemies");
  player.Tap("閉じる").Wait(0.4f).Tap("PlayerDragonActive");
  keeps("running_break");
}

// Every window that borrows the player's HP and AP shows them, and the battle's time, clear of its title.
TEST_F(GuildBattleLiveJourney, EveryWindowThatBorrowsTheGaugesKeepsThemOffItsTitle) {
  server.PauseActors();
  EnterBattle();
  for (const auto& [button, window, underTheTime] : std::vector<std::tuple<std::string, std::string, bool>>{
           {"攻撃", "GuildBattleSkillSelectPopup", true},
           {"AP回復", "GuildBattleApHealPopup", false},
           {"味方", "MemberListPopup", false},
           {"ドラブレ", ScreenOf<GuildBattleHeartPopup>::HEART_POPUP_SINGLE, true}}) {
    SCOPED_TRACE(button);
    player.Tap(button).Wait(0.6f).Shot("guildbattle/borrowed_window_" + button);
    ExpectBorrowedGauges(player, window, underTheTime);
    player.Tap("閉じる").Wait(0.4f);
  }
}

// The battle's information lists its rules, then each count a row below the last, all inside its window: the
// resonance counts stood 170 below the magic chain's, and the window ran as far again below them.
TEST_F(GuildBattleLiveJourney, TheBattlesInformationListsItsCountsRowByRowInsideItsWindow) {
  server.PauseActors();
  EnterBattle().Tap("情報").Sees("バトル情報").Sees("ドラブレ待機短縮").Shot("guildbattle/information");
  const auto box = [&](const Target& target) { return Placement(*player.Find(target)).Bounds(); };
  const Rect window = box("flameSprite"), rules = box("ruleUI");
  const std::vector<std::string> rows = {"攻撃コンボ", "応援コンボ", "遠距離コンボ", "魔法連舞",
                                         "全属性",     "天",         "地",           "闇"};
  float above = box("味方").min.y;
  EXPECT_TRUE(box("味方").Intersect(rules).Empty()) << "the heads lie on the rules";
  for (const std::string& row : rows) {
    const Rect shown = box(row);
    EXPECT_LT(above - shown.max.y, 40) << row << " stands far below the row above it";
    above = shown.min.y;
  }
  const Rect close = box("閉じる");
  EXPECT_LT(above - close.max.y, 140) << "the close button stands far below the counts";
  EXPECT_GT(close.min.y, window.min.y);
  EXPECT_LT(close.min.y - window.min.y, 80) << "the window runs on below its close button";
}

// A sub break that shortens the wait brings the break on sooner, and its line in the log says by how much: 追い風
// changed nothing that a player could see.
TEST_F(GuildBattleLiveJourney, ASubBreakThatShortensTheWaitBringsTheBreakOnAndSaysSo) {
  MatesBreakTakesASub(server);
  server.PauseActors();
  const server::Row& match = server["guild_battle_matches"].At(11);
  const std::int64_t reactsAt = match["heart_start_at"].Int() + match["heart_latency_secs"].Int();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚");
  player.Tap("invocButton").WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  const std::int64_t summonedAt = server.World().Now();
  const std::int64_t sooner = reactsAt - (match["heart_start_at"].Int() + match["heart_latency_secs"].Int());
  EXPECT_NEAR(static_cast<double>(sooner), static_cast<double>(reactsAt - summonedAt) / 2, 1);
  ASSERT_GT(sooner, 10);
  const std::string said = Format("追い風でドラブレの発動が{0}秒早まった！", sooner);
  // The break's countdown beside its face counts to the new moment on every frame, through the sub break's cut-in
  // too, which holds the rest of the sides: it read the old time there, twelve seconds ahead of the break's going off.
  const Ref<Label> countdown = player.Find("PlayerDragonTimeLabel")->Get<Label>();
  std::string off;
  bool heldByACutIn = false;
  std::optional<double> offSince;
  player.WaitFor(
      [&] {
        heldByACutIn |= !State()->EnableUIUpdate();
        const std::vector<std::int64_t> read = FiguresOf(countdown->PlainText());
        const std::int64_t due = reactsAt - sooner - DateTimeUtil::UnixTime(Times::Now());
        // The answer that brings the new moment is a moment on its way.
        if (read.size() != 2 || std::abs(read[0] * 60 + read[1] - due) <= 1) {
          offSince.reset();
        } else if (!offSince) {
          offSince = Clock::Time();
        } else if (off.empty() && Clock::Time() - *offSince > 1) {
          off = Format("the countdown read {0} with {1} s to the break", countdown->PlainText(), due);
          player.Shot("guildbattle/subbreak_countdown_off", 0);
        }
        return heldByACutIn && State()->EnableUIUpdate() && State()->AllySubbreakForLatency() != nullptr;
      },
      15);
  EXPECT_TRUE(heldByACutIn) << "the sub break played no cut-in";
  EXPECT_EQ(off, "");
  player.Sees(said);
  player.Wait(6).Shot("guildbattle/subbreak_sooner");
  // The battle counts down to the break's new moment, not its old one.
  const std::optional<DateTime> shown = State()->GuildBattle->Status->HeartReactAt();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(DateTimeUtil::UnixTime(*shown), reactsAt - sooner);
}

// The summon that the player's own dragon break offers adds the sub break to it, as to a mate's.
TEST_F(GuildBattleLiveJourney, ThePlayersOwnDragonBreakTakesTheirSubBreak) {
  MatesBreakTakesASub(server, 1);
  server.PauseActors();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚").Sees("アルトが召喚!!");
  player.Tap("invocButton").WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 3);
  player.WaitFor([] { return State()->AllySubbreakForLatency() != nullptr; }, 10);
  player.DoesNotSee("自分のドラゴンブレイクには召喚できません。");
}

// The summon counts down to the deadline of a sub break, and goes grey and dead when it has passed.
TEST_F(GuildBattleLiveJourney, TheSubBreakSummonClosesAtItsDeadline) {
  MatesBreakTakesASub(server);
  const std::int64_t deadline = server["guild_battle_matches"].At(11)["subbreak_limit_at"].Int();
  server.PauseActors();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚");
  const auto timer = [&] { return player.Find("limitTimer")->Get<Label>()->Text(); };
  const auto look = [&] { return player.Find("invocButton")->Get<Sprite>()->SpriteName(); };
  player.WaitFor([&] { return !timer().empty(); }, 2);
  EXPECT_THAT(timer(), testing::MatchesRegex("0:2[0-9]"));
  EXPECT_EQ(look(), "popup_button_summon");
  // Once the window has stood a moment, its summon takes a tap.
  player.Wait(0.5f);
  EXPECT_TRUE(player.CanTap("invocButton"));

  player.WaitFor([&] { return look() == "popup_button_summon_disable"; }, 40);
  EXPECT_GE(server.World().Now(), deadline);
  EXPECT_LE(server.World().Now(), deadline + 1);
  EXPECT_EQ(timer(), "0:00");
  player.Shot("guildbattle/subbreak_too_late");
  EXPECT_FALSE(player.CanTap("invocButton"));
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
}

// A summon tapped in the deadline's last moment that reaches the server after it says that it came too late.
TEST_F(GuildBattleLiveJourney, ASummonThatReachesTheServerAfterItsDeadlineSaysSo) {
  MatesBreakTakesASub(server);
  server.PauseActors();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚");
  server["guild_battle_matches"].At(11)["subbreak_limit_at"] = server.World().Now();
  player.Tap("invocButton").Sees("サブドラを召喚できる時間を過ぎました。").Shot("guildbattle/subbreak_arrived_late");
  EXPECT_EQ(server.Count("guild_battles/action"), 1);
}

// The wait of a mate's break turns red once no sub break can join it any more.
TEST_F(GuildBattleLiveJourney, ABreaksCountdownTurnsRedWhenASubBreakCanNoLongerJoin) {
  MatesBreakTakesASub(server);
  server.PauseActors();
  EnterBattle().Wait(1).Sees("PlayerDragonActive");
  const Ref<Label> left = player.Find("PlayerDragonTimeLabel")->Get<Label>();
  const int limit = State()->SubDragonBrakeLimitTimeForEventSchedule();
  ASSERT_GT(limit, 0);
  // The glow of a break's last moments comes once the sub break's deadline has passed.
  const Ref<SceneObject> lastMoments =
      World::FindComponent<HeartCtrl>()->Object()->FindById("PlayerDragonPrepareEffect");
  EXPECT_FALSE(lastMoments->ActiveSelf());
  std::vector<std::pair<std::string, bool>> shown;
  player.WaitFor(
      [&] {
        const bool red = left->GetColor() != Color::White();
        if (shown.empty() || shown.back().first != left->Text()) shown.emplace_back(left->Text(), red);
        return red;
      },
      60);
  ASSERT_GE(shown.size(), 2u);
  const auto seconds = [](const std::string& text) { return std::stoi(text.substr(text.find(':') + 1)); };
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_FALSE(shown[i].second) << shown[i].first;
    EXPECT_GE(seconds(shown[i].first), limit) << shown[i].first;
  }
  EXPECT_EQ(seconds(shown.back().first), limit - 1);
  EXPECT_TRUE(lastMoments->ActiveSelf());
  player.Shot("guildbattle/heart_countdown_late");

  // The frame of the dragon's rarity, and the badge of a break that waits.
  const auto shows = [&](const char* id) {
    return World::FindComponent<HeartCtrl>()->Object()->FindById(id)->ActiveSelf();
  };
  const Beast::RARITY rarity = Beast::Find(20001)->RarityEnum();
  EXPECT_EQ(shows("PlayerDragonFrameR"), rarity == Beast::RARITY::R);
  EXPECT_EQ(shows("PlayerDragonFrameSR"), rarity == Beast::RARITY::SR);
  EXPECT_EQ(shows("PlayerDragonFrameUR"), rarity == Beast::RARITY::UR || rarity == Beast::RARITY::LG);
  EXPECT_TRUE(shows("PlayerDragonPrepareBadge"));
  EXPECT_FALSE(shows("PlayerDragonReactionBadge") || shows("PlayerDragonActiveEffect"));
}

// A break that the player called since this battle began leaves the break button spent; one of an earlier battle
// does not.
TEST_F(GuildBattleLiveJourney, ABreakCalledSinceTheBattleBeganSpendsTheButton) {
  const std::int64_t start = server["guild_battles"].At(11)["start_at"].Int();
  server::Row& me = *server["guild_users"].FindBy({{"user_id", server.Me().Id()}});
  me["last_hearted_at"] = start;
  server.PauseActors();
  EnterBattle().Wait(1);
  const Ref<SceneObject> buttons = player.Find("PlayerButtonRoot");
  EXPECT_FALSE(buttons->Find("Button")->ActiveSelf());
  EXPECT_TRUE(buttons->Find("Button_Empty")->ActiveSelf());
  player.Shot("guildbattle/heart_button_spent");
  // It stands grey: a tap on it opens no break's window.
  player.TapAt(Placement(*buttons->Find("Button_Empty")).Bounds().Center()).Wait(0.5f);
  EXPECT_FALSE(PopupManager::IsPopupShowing()) << "the spent break's button opened a window";

  me["last_hearted_at"] = start - 1;
  player.Restart();
  EnterBattle().Wait(1);
  EXPECT_TRUE(player.Find("PlayerButtonRoot")->Find("Button")->ActiveSelf());
  EXPECT_FALSE(player.Find("PlayerButtonRoot")->Find("Button_Empty")->ActiveSelf());
}

// A stunned player is told so on the emptied HP bar over the grey skills, with the time until the server stands him up,
// and why a skill is refused; the words go once the player is back on his feet.
TEST_F(GuildBattleLiveJourney, AStunnedPlayerIsToldWhyEverySkillIsGreyUntilRevived) {
  constexpr char STUNNED[] = "気絶中　あと";
  server.PauseActors();
  // Fainted a while before the player comes in: the count takes the faint's moment from the battle's record.
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    seat["hp"] = 0;
    seat["stun_at"] = server.Peek().Now() - 15;
  }
  server["skills"].At(103)["fire_status"] = 0;  // 雷光突き, which a fainted player may use as well
  EnterBattle().Wait(1);
  const auto words = [&] { return player.Find("GaugeStunLabel")->Get<Label>()->Text(); };
  ExpectTheServersTimeToRevive(server, words());
  // Each window of skills says why they are grey and when the player gets up, in place of the hint that asks for them;
  // where a skill may still be used, the notice is kept to the others. The window of that skill opens first, so that
  // the windows after it are told of their own skills alone, and again last, for the tap below.
  const struct {
    const char* window;
    const char* notice;
    bool closed;
  } windows[] = {{"攻撃", "一部のスキルは気絶中使えません", true},
                 {"魔法", "気絶中はスキルを使えません", true},
                 {"回復", "気絶中はスキルを使えません", true},
                 {"攻撃", "一部のスキルは気絶中使えません", false}};
  for (const auto& [window, notice, closed] : windows) {
    player.Tap(window).Wait(0.4f).Sees(notice).DoesNotSee("comboInfoLabel");
    ExpectTheServersTimeToRevive(server, player.Find("stunNoticeWhen")->Get<Label>()->Text());
    if (window == std::string_view("回復")) player.Shot("guildbattle/stunned_heal");
    if (closed) player.Tap("閉じる").Wait(0.4f);
  }
  player.Sees(STUNNED).Shot("guildbattle/stunned_skills");
  ExpectBorrowedGauges(player, "GuildBattleSkillSelectPopup", true);
  player.Tap("たたかう").Sees("気絶中のため使用できません。").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
  SkipTime(TimeSpan::FromSeconds(20));
  player.Wait(0.5f);
  ExpectTheServersTimeToRevive(server, words());
  SkipTime(TimeSpan::FromSeconds(26));
  server.StepActors();
  player.DoesNotSee(STUNNED).DoesNotSee("stunNotice").Sees("comboInfoLabel").Tap("閉じる");
  EXPECT_GT(State()->HitPoint, 0);
  // The log says who got up, and how.
  const std::string up = server.Me()["label"].Text() + "が気絶から立ち上がった！";
  player.WaitFor([&] { return LogsHold(up); });
  // Its row, which shows its whole text, names who got up.
  player.WaitFor([&] {
    for (const Ref<BattleLogItemCtrl>& row : World::FindComponents<BattleLogItemCtrl>()) {
      const Ref<SceneObject> text = row->Object()->FindById("TextLabel");
      if (text->ActiveSelf() && text->Get<Label>()->Text().starts_with(up)) return true;
    }
    return false;
  });
  player.Shot("guildbattle/revived_by_itself");
}

// A blow that knocks the player out opens its row in the log, which says so.
TEST_F(GuildBattleLiveJourney, TheRowOfTheBlowThatKnocksThePlayerOutSaysSo) {
  server.PauseActors();
  for (server::Row& seat : server["guild_battle_members"].All()) {
    if (seat["index"].Int() < 5) seat["hp"] = 1;
  }
  EnterBattle().Wait(1);
  // A while on the last HP is no part of the faint that follows: the time to stand up runs from the blow.
  SkipTime(TimeSpan::FromSeconds(20));
  const auto fainted = [&] {
    for (const server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
      if (seat["hp"].Int() == 0) return true;
    }
    return false;
  };
  for (int step = 0; step < 200 && !fainted(); ++step) server.StepActors();
  ASSERT_TRUE(fainted()) << "nobody struck the player";
  const std::string line = server.Me()["label"].Text() + "は気絶した！";
  player.WaitFor(
      [&] {
        for (const Ref<BattleLogItemCtrl>& row : World::FindComponents<BattleLogItemCtrl>()) {
          const Ref<SceneObject> text = row->Object()->FindById("TextLabel");
          if (text->ActiveSelf() && text->Get<Label>()->Text().find(line) != std::string::npos) return true;
        }
        return false;
      },
      15);
  player.Shot("guildbattle/knocked_out_row");
  const auto words = [&] { return player.Find("GaugeStunLabel")->Get<Label>()->Text(); };
  player.WaitFor([&] { return words().starts_with("気絶中　あと"); });
  ExpectTheServersTimeToRevive(server, words());
}

// Without the server's rule of how long a faint lasts, the words promise no time: a count to a moment the rule does not
// give would say "まもなく" for the whole faint.
TEST_F(GuildBattleLiveJourney, AStunnedPlayerIsPromisedNoTimeWithoutTheServersRule) {
  server.PauseActors();
  server["global_settings"].First()["guild_battle_revive_seconds"] = 0;
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    seat["hp"] = 0;
    seat["stun_at"] = server.Peek().Now() - 15;
  }
  EnterBattle().Wait(1);
  EXPECT_EQ(player.Find("GaugeStunLabel")->Get<Label>()->Text(), "気絶中");
}

// A mate's heal that raises the fainted player opens its row in the log, which names who got up and by how much: the
// HP bar is back at half and the countdown gone, and the player reads why.
TEST_F(GuildBattleLiveJourney, TheRowOfTheHealThatRaisesThePlayerSaysSo) {
  server.PauseActors();
  // The mates raise the fainted only by their heals, whose rows say more than a line.
  for (server::Row& skill : server["skills"].Where({{"tag", "復活"}})) skill["tag"] = "防御";
  const auto standing = [&] {
    for (const server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
      if (seat["hp"].Int() == 0) return false;
    }
    return true;
  };
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    seat["hp"] = 0;
    seat["stun_at"] = server.Peek().Now();
  }
  EnterBattle().Wait(1).Sees("気絶中　あと");
  for (int step = 0; step < 400 && !standing(); ++step) server.StepActors();
  ASSERT_TRUE(standing()) << "no mate healed the player";
  // The rows of what the mates did after the heal come after it, and push it down the log: the shot is of the moment
  // the heal's row stands in sight.
  const std::string line = server.Me()["label"].Text() + "が立ち上がった！";
  player.WaitFor([&] { return RowInSightSays(line); }, 15).Shot("guildbattle/raised_by_a_mate", 0);
  player.DoesNotSee("気絶中　あと");
}

// Every way the fainted player gets up puts a row in sight that says so: a mate's heal of one or of the whole front, a
// mate's call to rise, a mate's dragon break that makes the front whole, and the faint running out.
TEST_F(GuildBattleLiveJourney, EveryWayThePlayerGetsUpFromAFaintPutsARowThatSaysSoInSight) {
  namespace battle = server::battle;
  server.PauseActors();
  EnterBattle().Wait(1);
  const std::string me = server.Me()["label"].Text();
  server::Row& match = server["guild_battle_matches"].At(11);
  const auto seat = [&](bool mine, int nth = 0) -> server::Row& {
    for (server::Row& one : battle::SeatsOf(server.World(), match)) {
      if (one["index"].Int() >= battle::kFrontCount || (one["user_id"].Int() == server.Me().Id()) != mine) continue;
      if (nth-- == 0) return one;
    }
    throw std::runtime_error("no such seat");
  };
  const auto publish = [&](const server::Row& log) {
    battle::PublishLogs(server.World(), match, server::List{battle::DescribeLog(log)});
  };
  const auto skill = [&](server::Id id) {
    return [&, id] { publish(battle::FireSkill(server.World(), match, seat(false), server["skills"].At(id))); };
  };
  struct Way {
    const char* how;
    std::function<void()> raise;
    std::string says;
    const char* shot = nullptr;
  };
  const std::vector<Way> ways{
      {"a mate's heal", skill(301), me + "が立ち上がった！"},
      {"a mate's heal of the whole front", skill(302), me + "が立ち上がった！"},
      {"a mate's call to rise", skill(402), me + "が立ち上がった！"},
      {"a mate's dragon break that makes the front whole",
       [&] {
         publish(battle::InvokeHeart(server.World(), match, seat(false, 1), 2));
         match["heart_latency_secs"] = 2;
         SkipTime(TimeSpan::FromSeconds(3));
         battle::Advance(server.World(), match, server.World().Now());
       },
       me + "が立ち上がった！", "guildbattle/raised_by_a_break"},
      {"the faint running out",
       [&] {
         SkipTime(TimeSpan::FromSeconds(battle::ReviveSeconds(server.Peek()) + 1));
         battle::Advance(server.World(), match, server.World().Now());
       },
       me + "が気絶から立ち上がった！", "guildbattle/revived_by_itself_row"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.how);
    server::Row& mine = seat(true);
    mine["hp"] = 0;
    mine["stun_at"] = server.World().Now();
    battle::PublishLogs(server.World(), match, server::List{});
    player.WaitFor([] { return State()->HitPoint == 0; }).Sees("気絶中　あと");
    const std::int64_t lastLog = State()->BattleLogs.empty() ? 0 : State()->BattleLogs.back()->Id;
    way.raise();
    ASSERT_GT(server.Peek()["guild_battle_members"].At(mine.Id())["hp"].Int(), 0) << "nothing raised the player";
    player.WaitFor([&] { return RowInSightSays(way.says, lastLog); }, 15);
    EXPECT_TRUE(ShowsAFace(RowInSightSaying(way.says, lastLog))) << "a row with no face beside its words";
    if (way.shot) player.Shot(way.shot, 0);
    player.DoesNotSee("気絶中　あと");
    // The HP that the player stands up with is the server's: on the panel, and in the row of a faint that ran out.
    const server::Row& stood = server.Peek()["guild_battle_members"].At(mine.Id());
    const std::string hp = Format("{0:#,0}/{1:#,0}", stood["hp"].Int(), stood["max_hp"].Int());
    player.WaitFor([&] { return player.Find(Target("HpValue").In("Gauges"))->Get<SpriteLabel>()->Text() == hp; }, 5);
    if (way.says.ends_with("気絶から立ち上がった！")) {
      EXPECT_EQ(stood["hp"].Int(), stood["max_hp"].Int() / 2) << "a faint that runs out leaves half the HP";
      EXPECT_TRUE(RowInSightSays(Format("HPが{0:#,0}まで戻った。", stood["hp"].Int()), lastLog));
    }
  }
}

// The other guild's fainted front gets up with a row in sight that names each one raised and says by whom: a member's
// heal of one or of the whole front, a call to rise, a dragon break that makes the front whole, and the faints
// running out. All five fainted came back in the loss time with nothing on the screen that said why.
TEST_F(GuildBattleLiveJourney, EveryWayTheOtherGuildGetsUpFromAFaintPutsARowThatSaysSoInSight) {
  namespace battle = server::battle;
  server.PauseActors();
  EnterBattle().Wait(1);
  server::Row& theirs = server["guild_battle_matches"].At(12);
  const auto front = [&] {
    std::vector<std::reference_wrapper<server::Row>> seats;
    for (server::Row& one : battle::SeatsOf(server.World(), theirs)) {
      if (one["index"].Int() < battle::kFrontCount) seats.emplace_back(one);
    }
    return seats;
  };
  // A back member acts, so that no fainted one raises the front.
  server::Row& back = battle::SeatsOf(server.World(), theirs).back();
  const auto publish = [&](const server::Row& log) {
    battle::PublishLogs(server.World(), theirs, server::List{battle::DescribeLog(log)});
  };
  const auto skill = [&](server::Id id) {
    return [&, id] { publish(battle::FireSkill(server.World(), theirs, back, server["skills"].At(id))); };
  };
  struct Way {
    const char* how;
    std::function<void()> raise;
    std::string says;
  };
  const std::vector<Way> ways{
      {"a heal", skill(301), "が立ち上がった！"},
      {"a heal of the whole front", skill(302), "が立ち上がった！"},
      {"a call to rise", skill(402), "が立ち上がった！"},
      {"a dragon break that makes the front whole",
       [&] {
         publish(battle::InvokeHeart(server.World(), theirs, back, 2));
         theirs["heart_latency_secs"] = 2;
         SkipTime(TimeSpan::FromSeconds(3));
         battle::Advance(server.World(), theirs, server.World().Now());
       },
       "が立ち上がった！"},
      {"the faints running out",
       [&] {
         SkipTime(TimeSpan::FromSeconds(battle::ReviveSeconds(server.Peek()) + 1));
         battle::Advance(server.World(), theirs, server.World().Now());
       },
       "が気絶から立ち上がった！"},
  };
  const auto name = [&](const server::Row& seat) { return server["users"].At(seat["user_id"])["label"].Text(); };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.how);
    for (server::Row& seat : front()) {
      seat["hp"] = 0;
      seat["stun_at"] = server.World().Now();
    }
    theirs.Set(
        {{"heart_id", nullptr}, {"heart_start_at", nullptr}, {"_heart_fired", false}, {"_heart_finished", false}});
    battle::PublishLogs(server.World(), theirs, server::List{});
    player.WaitFor([] { return State()->EnemyAllStun(); });
    const std::int64_t lastLog = State()->BattleLogs.empty() ? 0 : State()->BattleLogs.back()->Id;
    way.raise();
    std::vector<std::string> raised;
    for (const server::Row& seat : front()) {
      if (seat["hp"].Int() > 0) raised.push_back(name(seat));
    }
    ASSERT_FALSE(raised.empty()) << "nothing raised the other guild";
    // The log paces its rows in: each raised one is in sight at some frame.
    std::set<std::string> seen;
    player.WaitFor(
        [&] {
          for (const std::string& one : raised) {
            const Ref<BattleLogItemCtrl> row = RowInSightSaying(one + way.says, lastLog);
            if (row && seen.insert(one).second) {
              EXPECT_TRUE(ShowsAFace(row)) << "the row of " << one << " shows no face beside its words";
            }
          }
          return seen.size() == raised.size();
        },
        15);
  }
  player.Shot("guildbattle/enemy_raised_by_their_faint_running_out", 0);
}

// Each kind of row of the live log names who speaks it, with the frame of the side that acted and the picture of what
// acted: a member's skill under the orb of the card that fired it, framed as the player's own, a mate's or the other
// guild's; a dragon break called, summoned to and gone off under its dragon; a faint got up from under no picture.
TEST_F(GuildBattleLiveJourney, EachKindOfRowOfTheLiveLogNamesWhoSpeaksIt) {
  namespace battle = server::battle;
  server::Row& ours = EnterOurMatchWithTheOthersStill(1);
  server::World& world = server.World();
  server::Row& theirs = server["guild_battle_matches"].At(12);
  const auto name = [&](const server::Row& one) { return server["users"].At(one["user_id"])["label"].Text(); };
  enum Picture { ORB, DRAGON, NONE };
  struct Kind {
    const char* what;
    std::int64_t log;
    std::string speaker;
    const char* frame;
    Picture picture;
  };
  std::vector<Kind> kinds;
  server::List published;
  const auto add = [&](const char* what, const server::Row& log, const server::Row& by, const char* frame,
                       Picture picture) {
    kinds.push_back({what, log.Id(), name(by), frame, picture});
    published.push_back(battle::DescribeLog(log));
  };
  const server::Row& strike = server["skills"].At(101);
  add("a mate's skill", battle::FireSkill(world, ours, FrontSeat(ours, false), strike), FrontSeat(ours, false),
      "FrameFriend", ORB);
  add("the player's own skill", battle::FireSkill(world, ours, FrontSeat(ours, true), strike), FrontSeat(ours, true),
      "FrameSelf", ORB);
  add("an enemy member's skill", battle::FireSkill(world, theirs, FrontSeat(theirs, false), strike),
      FrontSeat(theirs, false), "FrameEnemy", ORB);
  add("a mate's dragon break called", battle::InvokeHeart(world, ours, FrontSeat(ours, false, 1), 1),
      FrontSeat(ours, false, 1), "FrameFriend", DRAGON);
  add("a mate's sub break summoned to it", battle::InvokeSubbreak(world, ours, FrontSeat(ours, false, 2), 1),
      FrontSeat(ours, false, 2), "FrameFriend", DRAGON);
  add("an enemy's dragon break called", battle::InvokeHeart(world, theirs, FrontSeat(theirs, false, 1), 3),
      FrontSeat(theirs, false, 1), "FrameEnemy", DRAGON);
  battle::PublishLogs(world, ours, published);
  // The breaks go off, and a member of each side gets up from a faint by himself.
  for (server::Row* match : {&ours, &theirs}) (*match)["heart_latency_secs"] = 1;
  for (server::Row* one : {&FrontSeat(ours, false, 3), &FrontSeat(theirs, false, 2)}) {
    (*one)["hp"] = 0;
    (*one)["stun_at"] = world.Now() - battle::ReviveSeconds(world);
  }
  const std::int64_t before = server["guild_battle_logs"].All().back().get().Id();
  SkipTime(TimeSpan::FromSeconds(2));
  battle::Advance(world, ours, server.World().Now());
  battle::Advance(world, theirs, server.World().Now());
  for (const server::Row& log : server.Peek()["guild_battle_logs"].All()) {
    if (log.Id() <= before) continue;
    const server::Row& by =
        *battle::SeatOf(server.World(), log["guild_id"] == ours["guild_id"] ? ours : theirs, log["user_id"]);
    const bool enemy = log["guild_id"] != ours["guild_id"];
    if (log["kind"].Int() == battle::kKindHeart) {
      kinds.push_back({enemy ? "an enemy's dragon break going off" : "a mate's dragon break going off", log.Id(),
                       name(by), enemy ? "FrameEnemy" : "FrameFriend", DRAGON});
    } else {
      // A row without a skill shows the member's own dragon.
      kinds.push_back({enemy ? "an enemy up from a faint" : "a mate up from a faint", log.Id(), name(by),
                       enemy ? "FrameEnemy" : "FrameFriend", DRAGON});
    }
  }
  ASSERT_EQ(kinds.size(), 10u);
  const auto row = [](std::int64_t log) -> Ref<BattleLogItemCtrl> {
    for (const Ref<BattleLogItemCtrl>& one : World::FindComponents<BattleLogItemCtrl>()) {
      if (std::numeric_limits<std::int64_t>::max() - std::stoll(one->Object()->Name()) == log) return one;
    }
    return nullptr;
  };
  player.WaitFor(
      [&] { return std::ranges::all_of(kinds, [&](const Kind& kind) { return static_cast<bool>(row(kind.log)); }); },
      15);
  player.Shot("guildbattle/row_speakers", 0);
  for (const Kind& kind : kinds) {
    const Ref<BattleLogItemCtrl> item = row(kind.log);
    EXPECT_EQ(item->Object()->FindById("PlayerNameLabel")->Get<Label>()->PlainText(), kind.speaker) << kind.what;
    EXPECT_TRUE(item->Object()->FindById(kind.frame)->ActiveSelf()) << kind.what << " is not in " << kind.frame;
    EXPECT_EQ(static_cast<bool>(item->GetThumbCardCtrl()), kind.picture == ORB) << kind.what;
    EXPECT_EQ(static_cast<bool>(item->GetThumbBeastCtrl()), kind.picture == DRAGON) << kind.what;
  }
}

TEST_F(GuildBattleLiveJourney, AStunnedPlayerOfTheFrontIsRefusedASubBreak) {
  MatesBreakTakesASub(server);
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) seat["hp"] = 0;
  server.PauseActors();
  EnterBattle().Wait(1).Tap("PlayerDragonActive").Sees("サブドラ召喚").Tap("invocButton");
  player.Sees("気絶中のため使用できません。").Shot("guildbattle/subbreak_refused").Tap("閉じる").Wait(2);
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
}

// A mate's dragon break that goes off while the player is in the member list waits for the list to close: the cheer
// tapped meanwhile goes out, and the cut-in plays after.
TEST_F(GuildBattleLiveJourney, AMatesBreakGoingOffLeavesTheOpenMemberListToTheCheer) {
  MateBreakGoesOffSoon();
  const std::int64_t booter = server.Member(7).Id();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  player.WaitFor([] { return State()->AllyHeartInvoked() != nullptr; }, 15).Wait(1);
  EXPECT_TRUE(State()->CanHeartEffect(booter)) << "the cut-in waits";
  player.Tap("エール").WaitFor([this] { return server.Count("guild_battles/cheer") == 1; }, 3).Sees("済み");
  player.Tap("閉じる").WaitFor([booter] { return !State()->CanHeartEffect(booter); }, 3);
}

// A mate's break counts down on through the player's action, whose presentation holds the rest of the screen: the
// countdown stood still for its seconds and then jumped.
TEST_F(GuildBattleLiveJourney, AMatesBreakCountsDownOnThroughAnAction) {
  MateBreakGoesOffSoon(40, 60);
  const Ref<Label> left = EnterBattle().Wait(1).Find("PlayerDragonTimeLabel")->Get<Label>();
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return !State()->EnableUIUpdate(); }, 3);
  const std::string before = left->PlainText();
  ASSERT_FALSE(before.empty());
  player.Wait(2.2f);
  ASSERT_FALSE(State()->EnableUIUpdate()) << "the action's presentation is over too soon to tell";
  EXPECT_NE(left->PlainText(), before);
}

// So does a popup that is not the battle's own: the stamps of the chat.
TEST_F(GuildBattleLiveJourney, AMatesBreakGoingOffWaitsForAnotherPopupToClose) {
  MateBreakGoesOffSoon();
  const std::int64_t booter = server.Member(7).Id();
  EnterBattle().Tap("チャット").Tap("スタンプ").Sees("stampGroupGrid");
  player.WaitFor([] { return State()->AllyHeartInvoked() != nullptr; }, 15).Wait(1);
  EXPECT_TRUE(State()->CanHeartEffect(booter)) << "the cut-in waits";
  player.Back().WaitFor([booter] { return !State()->CanHeartEffect(booter); }, 3);
}

void GuildBattleLiveJourney::MateBreakGoesOffSoon(int latencySecs, int reactionSecs) {
  const std::int64_t now = server.World().Now();
  server["guild_battle_matches"].At(11).Set({{"heart_id", 1},
                                             {"heart_start_at", now - 5},
                                             {"heart_latency_secs", latencySecs},
                                             {"heart_reaction_secs", reactionSecs},
                                             {"heart_boot_guild_user_id", server.Member(7).Id()},
                                             {"heart_boot_beast_id", 20001},
                                             {"heart_level", 3},
                                             {"_heart_fired", false},
                                             {"_heart_finished", false}});
  server.PauseActors();
}

// A window left open through the whole of a mate's break does not swallow its cut-in: in the break's last moments
// the window closes for it.
// Taps that go on through the battle's end, on its buttons and where the footer of the page after it comes, press
// nothing there: the player lands on the battle's result, where they went on to the ユニット page.
TEST_F(GuildBattleLiveJourney, TapsThroughTheBattlesEndLandOnItsResult) {
  EnterBattle();
  const Vec2 attack = Placement(*player.Find("攻撃")).Bounds().Center();
  const Vec2 unitTab{336, 48};
  SkipTime(TimeSpan::FromMinutes(20));
  for (int tap = 0; tap < 20 && !PageManager::IsCurrentPage<GuildBattlePreparePage>(); ++tap) {
    player.TapAt(tap % 2 ? unitTab : attack).Wait(0.15f);
  }
  WaitForPage<GuildBattlePreparePage>().Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>()) << PageManager::CurrentPageName();
}

// The panel's AP回復 answers a tap taken during a mate's break's cut-in as 攻撃 does: the tap is kept, and its window
// opens once the cut-in is over, and stays. AP回復 tapped during a cut-in opened nothing.
TEST_F(GuildBattleLiveJourney, ATapOnAPanelButtonDuringAMatesBreaksCutInOpensItsWindowAfterIt) {
  MateBreakGoesOffSoon(8, 60);
  EnterBattle();
  const Vec2 at = Placement(*player.Find("AP回復")).Bounds().Center();
  player.WaitFor([] { return !State()->EnableUIUpdate(); }, 15).Wait(1).TapAt(at);
  EXPECT_FALSE(player.CanSee("AP50回復")) << "the cut-in let the tap through at once";
  player.Shot("guildbattle/panel_tap_kept", 0);
  player.WaitFor([&] { return player.CanSee("AP50回復"); }, 30);
  player.Wait(2.5f);
  EXPECT_TRUE(player.CanSee("AP50回復")) << "the window that the kept tap opened went again";
}

TEST_F(GuildBattleLiveJourney, AMatesBreakPlaysItsCutInBeforeItEndsThoughTheWindowStaysOpen) {
  MateBreakGoesOffSoon(8, 6);
  const std::int64_t booter = server.Member(7).Id();
  EnterBattle().Tap("味方").Sees("エールでお互いにAP5回復");
  player.WaitFor([] { return State()->AllyHeartInvoked() != nullptr; }, 15).Wait(1);
  EXPECT_TRUE(State()->CanHeartEffect(booter)) << "the cut-in waits while the window is open";
  player.WaitFor([booter] { return !State()->CanHeartEffect(booter); }, 8);
  EXPECT_NE(State()->AllyHeartInvoked(), nullptr) << "it played while the break still counted";
  player.DoesNotSee("エールでお互いにAP5回復");
}

// The skill window that the last moments of a mate's break closed for its cut-in comes back once the cut-in is over,
// and the skill then tapped is the one played: the window was gone, and the tap meant for it reached the stage. The
// member list, which would ask the server again, stays closed.
// Both sides' breaks go off at once: a tap on 攻撃 kept during the first cut-in waits for the second, which plays of
// itself next, and the window opens once, after both, and stays.
TEST_F(GuildBattleLiveJourney, ATapKeptDuringACutInOpensItsWindowOnceAfterTheCutInThatFollows) {
  MateBreakGoesOffSoon(8, 60);
  const std::int64_t now = server.World().Now();
  const std::int64_t booter = server.Member(7).Id();
  const std::int64_t enemy = (*server["guild_users"].FindBy({{"guild_id", 2}}))["id"].Int();
  server["guild_battle_matches"].At(12).Set({{"heart_id", 5},
                                             {"heart_start_at", now - 5},
                                             {"heart_latency_secs", 8},
                                             {"heart_reaction_secs", 60},
                                             {"heart_boot_guild_user_id", enemy},
                                             {"heart_boot_beast_id", 40003},
                                             {"heart_level", 3},
                                             {"_heart_fired", false},
                                             {"_heart_finished", false}});
  EnterBattle();
  const Vec2 attack = Placement(*player.Find("攻撃")).Bounds().Center();
  const auto open = [] {
    const Ref<GuildBattleSkillSelectPopup> popup = World::FindComponent<GuildBattleSkillSelectPopup>();
    return popup && popup->Object()->ActiveInHierarchy();
  };
  const auto bothPlayed = [&] { return !State()->CanHeartEffect(booter) && !State()->CanHeartEffect(enemy); };
  player.WaitFor([] { return !State()->EnableUIUpdate(); }, 15).Wait(0.5f).TapAt(attack);
  ASSERT_FALSE(bothPlayed());
  bool openedFirst = false;
  player.WaitFor(
      [&] {
        openedFirst |= open() && !bothPlayed();
        return bothPlayed() && open();
      },
      40);
  EXPECT_FALSE(openedFirst) << "the window opened between the two cut-ins";
  for (int frame = 0; frame < 150 && open(); ++frame) player.Wait(1.0f / 60);
  EXPECT_TRUE(open()) << "the window that the kept tap opened went again";
}

// A mate's break that went off while the player stood in a window plays its cut-in once he closes it, at the page's
// next look of the breaks. A tap on 攻撃 in the moment before that look waits for the cut-in: it opened the skill
// window, which held the cut-in back until the break's last moments and was then put away for it.
TEST_F(GuildBattleLiveJourney, ATapOnAttackAsAWindowThatHeldACutInClosesWaitsForTheCutIn) {
  MateBreakGoesOffSoon(8, 60);
  const std::int64_t booter = server.Member(7).Id();
  EnterBattle();
  const Vec2 attack = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("味方").Sees("エールでお互いにAP5回復");
  player.WaitFor([] { return State()->AllyHeartInvoked() != nullptr; }, 15).Wait(1);
  ASSERT_TRUE(State()->CanHeartEffect(booter)) << "the cut-in waits while the window is open";
  // The page looks at the breaks every 0.3 s, and each look clears the time of the enemy's side, which has none: the
  // window closes just after a look, and the tap follows in the next frame.
  const Ref<Label> looked = PageManager::GetCurrentPage()->Object()->FindById("EnemyDragonTimeLabel")->Get<Label>();
  player.Press(player.Reach("閉じる"));
  looked->SetText("-");
  player.WaitFor([&] { return looked->Text().empty(); }, 2);
  player.Release().QuickTapAt(attack);
  const auto open = [] {
    const Ref<GuildBattleSkillSelectPopup> popup = World::FindComponent<GuildBattleSkillSelectPopup>();
    return popup && popup->Object()->ActiveInHierarchy();
  };
  bool openedFirst = false;
  player.WaitFor(
      [&] {
        openedFirst |= open() && State()->CanHeartEffect(booter);
        return openedFirst || !State()->CanHeartEffect(booter);
      },
      5);
  EXPECT_FALSE(openedFirst) << "the skill window opened over the cut-in that was due";
  player.WaitFor([&] { return open() && State()->EnableUIUpdate(); }, 10);
}

TEST_F(GuildBattleLiveJourney, TheSkillWindowThatAMatesCutInClosedComesBackAfterIt) {
  MateBreakGoesOffSoon(8, 6);
  const std::int64_t booter = server.Member(7).Id();
  EnterBattle().Tap("攻撃").Sees("紅蓮斬");
  const Ref<SceneObject> window = World::FindComponent<GuildBattleSkillSelectPopup>()->Object();
  player.WaitFor([booter] { return !State()->CanHeartEffect(booter); }, 20);
  EXPECT_FALSE(window->ActiveInHierarchy());
  player.WaitFor([&] { return window->ActiveInHierarchy() && State()->EnableUIUpdate(); }, 20);
  player.Shot("guildbattle/window_back_after_cut_in").Tap("紅蓮斬");
  player.WaitFor([this] { return server.Count("guild_battles/action") == 1; }, 5);
  EXPECT_EQ(server.Last("guild_battles/action").Int("skill_id"), 102);
}

// A sub break that runs shows its dragon's face, its own picture and its limit-break marks, which move the picture
// aside for the second; the face feels like a button only while another sub break could join.
TEST_F(GuildBattleLiveJourney, ARunningSubBreakShowsItsPictureAndItsLimitBreakMarks) {
  MatesBreakTakesASub(server);
  server["beast_limitbreak_subbreaks"].Insert({{"evol_origin", 40004}, {"subbreak_id", 5}});
  server.PauseActors();
  EnterBattle().Wait(1);
  const auto part = [](const char* id) { return PageManager::GetCurrentPage()->Object()->FindById(id); };
  EXPECT_TRUE(part("PlayerCanSubDragonFrame")->ActiveInHierarchy());
  EXPECT_TRUE(part("PlayerDragonActive")->Get<GUISetting>()->Enabled());
  EXPECT_FALSE(part("PlayerSubDragonRoot")->ActiveInHierarchy());
  EXPECT_EQ(part("PlayerDragonTimeLabel")->LocalPosition().x, -44);

  const struct {
    std::int64_t subbreakId;
    bool first, second;
    float x;
  } cases[] = {{6, true, false, 28}, {5, true, true, 5}};
  for (const auto& each : cases) {
    server["guild_battle_matches"].At(11).Set({{"subbreak_id", each.subbreakId},
                                               {"subbreak_beast_id", 40006},
                                               {"subbreak_start_at", server.World().Now() - 1},
                                               {"subbreak_boot_guild_user_id", server.Member(8).Id()}});
    player.Restart();
    EnterBattle().Wait(1);
    EXPECT_TRUE(part("PlayerSubDragonRoot")->ActiveInHierarchy());
    // The main break's face and picture stand beside the sub's.
    for (const char* id : {"PlayerSubDragonSkill", "PlayerDragonActive", "PlayerDragonSkill"}) {
      EXPECT_TRUE(part(id)->Get<Picture>()->GetTexture()) << id << " " << each.subbreakId;
    }
    EXPECT_EQ(part("PlayerSubDragonSkillLimitBreak")->ActiveSelf(), each.first) << each.subbreakId;
    EXPECT_EQ(part("PlayerSubDragonSkillLimitBreakSecond")->ActiveSelf(), each.second) << each.subbreakId;
    EXPECT_EQ(part("PlayerSubDragonSkill")->LocalPosition().x, each.x) << each.subbreakId;
    EXPECT_FALSE(part("PlayerCanSubDragonFrame")->ActiveInHierarchy());
    EXPECT_FALSE(part("PlayerDragonActive")->Get<GUISetting>()->Enabled());
    // Both sub breaks act during the wait: the wider badge, and the countdown over its middle.
    EXPECT_TRUE(part("PlayerDragonEffectivePrepareBadge")->ActiveSelf());
    EXPECT_FALSE(part("PlayerDragonPrepareBadge")->ActiveSelf());
    EXPECT_EQ(part("PlayerDragonTimeLabel")->LocalPosition().x, 0);
    // The sub dragon's face and badge stand whole inside the screen, beside the main one.
    for (const char* id : {"PlayerSubDragonActive", "PlayerSubDragonSkill"}) {
      EXPECT_GE(Placement(*part(id)).Bounds().min.x, 12) << id;
    }
  }
  player.Shot("guildbattle/subbreak_running_marks");
}

// A limit break of a dragon's break shows the picture of the break it grew from, the dragon's first, and its marks
// say which one runs; a dragon that this client does not know shows the break that runs.
TEST_F(GuildBattleLiveJourney, ARunningBreakShowsThePictureOfItsDragonsFirstBreak) {
  SignIn();
  const struct {
    std::int64_t dragon, running, pictured;
  } subbreaks[] = {{40006, 6, 4}, {40006, 5, 4}, {40006, 4, 4}, {30004, 6, 2}, {999999, 6, 6}};
  for (const auto& each : subbreaks) {
    const Rec<Subbreak> pictured = HeartCtrl::PicturedSubbreak(Beast::Find(each.dragon), each.running);
    ASSERT_TRUE(pictured) << each.dragon << " " << each.running;
    EXPECT_EQ(pictured->Id, each.pictured) << each.dragon << " " << each.running;
  }
  const struct {
    std::int64_t dragon, running, pictured;
  } hearts[] = {{20001, 2, 1}, {20004, 1, 2}, {999999, 2, 2}};
  for (const auto& each : hearts) {
    const Rec<Heart> pictured = HeartCtrl::PicturedHeart(Beast::Find(each.dragon), each.running);
    ASSERT_TRUE(pictured) << each.dragon << " " << each.running;
    EXPECT_EQ(pictured->Id, each.pictured) << each.dragon << " " << each.running;
  }
}

// The enemy's dragon break going off plays the enemy's cut-in, from the enemy's side, not the player's.
TEST_F(GuildBattleLiveJourney, TheEnemysBreakGoingOffPlaysTheEnemysCutIn) {
  const std::int64_t now = server.World().Now();
  const std::int64_t enemy = (*server["guild_users"].FindBy({{"guild_id", 2}}))["id"].Int();
  server["guild_battle_matches"].At(12).Set({{"heart_id", 5},
                                             {"heart_start_at", now - 5},
                                             {"heart_latency_secs", 8},
                                             {"heart_reaction_secs", 30},
                                             {"heart_boot_guild_user_id", enemy},
                                             {"heart_boot_beast_id", 40003},
                                             {"heart_level", 3},
                                             {"_heart_fired", false},
                                             {"_heart_finished", false}});
  ASSERT_EQ(server["beasts"].At(40003)["rarity"].Int(), 5);
  server.PauseActors();
  EnterBattle();
  player.WaitFor("DragonInvokeEnemy", 15);
  EXPECT_FALSE(player.CanSee("DragonInvokePlayer"));
  player.Shot("guildbattle/enemy_break_cutin", 1.2f);
  // It says that a tap skips it, as ours does, for as long as it stands: its strike, which plays on over the screen
  // given back, too.
  int bare = 0;
  for (int frame = 0; frame < 600 && player.CanSee("DragonInvokeEnemy"); ++frame) {
    if (!player.CanSee("タップでスキップ ▶▶")) ++bare;
    player.Wait(1.0f / 60);
  }
  EXPECT_FALSE(player.CanSee("DragonInvokeEnemy"));
  EXPECT_EQ(bare, 0) << "frames of the enemy's break with no skip band";

  // Once it acts, its effect and badge show, and its dragon, a legend, wears the frame of the highest rarities.
  const auto shows = [&](const char* id) {
    return World::FindComponent<HeartCtrl>()->Object()->FindById(id)->ActiveSelf();
  };
  player.WaitFor([&] { return shows("EnemyDragonActiveEffect"); }, 15);
  EXPECT_TRUE(shows("EnemyDragonReactionBadge"));
  EXPECT_FALSE(shows("EnemyDragonPrepareBadge"));
  EXPECT_TRUE(shows("EnemyDragonFrameUR"));
  EXPECT_FALSE(shows("EnemyDragonFrameR") || shows("EnemyDragonFrameSR"));
  player.Wait(0.5f);
  EXPECT_FALSE(shows("PlayerDragonActiveEffect")) << "the player's side runs no break";
  player.Shot("guildbattle/enemy_break_acting");
}

// A break's strike plays on after the screen is given back: a tap on its band takes it away at once, and opens nothing
// under the band.
TEST_F(GuildBattleLiveJourney, ATapOnTheBandOverABreaksStrikeTakesItAway) {
  MateBreakGoesOffSoon(8);
  // One that lasts, whose cut-in strikes.
  server["guild_battle_matches"].At(11)["heart_id"] = 2;
  EnterBattle();
  player.WaitFor("DragonInvokePlayer", 15);
  player.WaitFor([] { return State()->EnableUIUpdate(); }, 5);
  ASSERT_TRUE(player.CanSee("DragonInvokePlayer")) << "the strike ended with the hold";
  player.Shot("guildbattle/break_strike_band", 0);
  const Vec2 band = Placement(*player.Find("タップでスキップ ▶▶")).Bounds().Center();
  player.TapAt(band).Wait(0.2f);
  EXPECT_FALSE(player.CanSee("DragonInvokePlayer")) << "the strike went on after the tap on its band";
  player.Wait(1);
  const Ref<SceneObject> chat = World::Find("ChatRoot");
  EXPECT_FALSE(chat && chat->ActiveInHierarchy()) << "the tap on the band opened the tab under it";
}

// A break whose length the server tells only after its strike: the cut-in looks for it while its strike stands, and a
// tap on the band takes the strike away as well, whether the length is still untold or has come meanwhile (the strike
// then plays its effect out).
void GuildBattleLiveJourney::StrikeWhoseLengthIsToldAfter(int seconds, bool enemys) {
  strikesForTheEnemy = enemys;
  MateBreakGoesOffSoon(8, 120);
  server::Row& ours = server["guild_battle_matches"].At(11);
  if (enemys) {
    server::Row& theirs = server["guild_battle_matches"].At(12);
    theirs.Set(ours.Only({"heart_id", "heart_start_at", "heart_latency_secs", "heart_reaction_secs",
                          "heart_boot_beast_id", "heart_level", "_heart_fired", "_heart_finished"}));
    theirs["heart_boot_guild_user_id"] = (*server["guild_users"].FindBy({{"guild_id", 2}}))["id"];
    ours["heart_id"] = nullptr;
    ours["heart_start_at"] = nullptr;
  }
  // It strikes 3 s from now.
  server["guild_battle_matches"]
      .At(enemys ? 12 : 11)
      .Set({{"heart_id", 2}, {"_heart_reaction_told_at", server.World().Now() + 3 + seconds}});
  EnterBattle();
  EXPECT_TRUE(LengthUntold()) << "the server told the length before the strike";
  player.WaitFor(StrikesCutin(), 15);
  player.WaitFor([] { return State()->EnableUIUpdate(); }, 5);
}

void GuildBattleLiveJourney::TapTheBandOverAStrikeWhoseLengthIsToldAfter(int seconds, bool toldBeforeTheTap) {
  StrikeWhoseLengthIsToldAfter(seconds);
  const auto untold = [this] { return LengthUntold(); };
  // A length told is seen by the strike at its next look, a poll later, and the tap then falls in the break's effect.
  if (toldBeforeTheTap) player.WaitFor([&] { return !untold(); }, 8).Wait(0.5f);
  ASSERT_EQ(untold(), !toldBeforeTheTap);
  ASSERT_TRUE(player.CanSee("DragonInvokePlayer")) << "the strike ended with the hold";
  player.Shot(toldBeforeTheTap ? "guildbattle/break_strike_told_late" : "guildbattle/break_strike_untold", 0);
  player.TapAt(Placement(*player.Find("タップでスキップ ▶▶")).Bounds().Center()).Wait(0.2f);
  EXPECT_FALSE(player.CanSee("DragonInvokePlayer")) << "the strike went on after the tap on its band";
  player.Wait(1);
  EXPECT_EQ(State()->GuildBattle->Status->HeartReactionSecs, toldBeforeTheTap ? 120 : 1);
}

TEST_F(GuildBattleLiveJourney, ATapOnTheBandTakesAwayAStrikeWhoseBreaksLengthIsNotToldYet) {
  TapTheBandOverAStrikeWhoseLengthIsToldAfter(60, false);
}

TEST_F(GuildBattleLiveJourney, ATapOnTheBandTakesAwayAStrikeWhoseBreaksLengthIsToldWhileItStands) {
  TapTheBandOverAStrikeWhoseLengthIsToldAfter(4, true);
}

// Left alone, the strike plays the break's effect once its length is told and then goes; one whose length stays
// untold goes by itself once the cut-in has looked for it for five seconds, without the effect.
GuildBattleLiveJourney::LeftAlone GuildBattleLiveJourney::LeaveAStrikeWhoseLengthIsToldAfter(int seconds, bool enemys) {
  StrikeWhoseLengthIsToldAfter(seconds, enemys);
  LeftAlone seen;
  const Ref<Animator> cutin = player.Find(StrikesCutin())->Get<Animator>();
  const char* effect =
      enemys ? BattleEffectCtrl::ANIMATOR_KIND_ENEMY_REACTIVATE : BattleEffectCtrl::ANIMATOR_KIND_PLAYER_REACTIVATE;
  if (!cutin) return seen;
  for (float at = 0; at < 8 && seen.goneAt < 0; at += 1.0f / 60) {
    if (seen.toldAt < 0 && !LengthUntold()) seen.toldAt = at;
    if (!player.CanSee(StrikesCutin())) {
      seen.goneAt = at;
    } else {
      seen.effect |= cutin->IsState(effect);
    }
    player.Wait(1.0f / 60);
  }
  return seen;
}

void GuildBattleLiveJourney::ExpectTheEffectOnceTheLengthIsTold(bool enemys) {
  const LeftAlone seen = LeaveAStrikeWhoseLengthIsToldAfter(3, enemys);
  ASSERT_GE(seen.toldAt, 0);
  ASSERT_GE(seen.goneAt, 0) << "the strike stood on";
  EXPECT_TRUE(seen.effect);
  // The cut-in looks every 0.3 s, and the effect plays for 1.2 s.
  EXPECT_NEAR(seen.goneAt - seen.toldAt, 1.35, 0.3) << "told at " << seen.toldAt << " s, gone at " << seen.goneAt;
}

TEST_F(GuildBattleLiveJourney, AStrikeLeftAlonePlaysTheEffectOnceTheBreaksLengthIsToldAndGoes) {
  ExpectTheEffectOnceTheLengthIsTold(false);
}

// The enemy's, whose length is told in the enemy's status.
TEST_F(GuildBattleLiveJourney, AnEnemysStrikeLeftAlonePlaysTheEffectOnceTheBreaksLengthIsToldAndGoes) {
  ExpectTheEffectOnceTheLengthIsTold(true);
}

TEST_F(GuildBattleLiveJourney, AStrikeLeftAloneWhoseBreaksLengthStaysUntoldGoesWhenTheLookForItEnds) {
  const LeftAlone seen = LeaveAStrikeWhoseLengthIsToldAfter(600);
  EXPECT_LT(seen.toldAt, 0);
  ASSERT_GE(seen.goneAt, 0) << "the strike stood on";
  EXPECT_FALSE(seen.effect);
  EXPECT_NEAR(seen.goneAt, 5.1, 0.3) << "the cut-in looked for the length as long";
}

// Whatever a running break's popup holds stands inside its frame.
void ExpectInsideTheFrame(Player& player, const Target& part) {
  const Rect frame = Placement(*player.Find("popupFrame")).Bounds();
  const Rect shown = Placement(*player.Find(part)).Bounds();
  EXPECT_TRUE(frame.Contains(shown.min) && frame.Contains(shown.max)) << part.ToString();
}

TEST_F(GuildBattleLiveJourney, EachSidesRunningBreakShowsInAFrameThatHoldsItAndItsHint) {
  const std::int64_t now = server.World().Now();
  const server::Row running{{"heart_id", 1},
                            {"heart_start_at", now - 5},
                            {"heart_latency_secs", 60},
                            {"heart_reaction_secs", 0},
                            {"heart_boot_beast_id", 20001},
                            {"heart_level", 3},
                            {"subbreak_limit_at", now - 1},
                            {"subbreak_boot_guild_user_id", 0},
                            {"_heart_fired", false},
                            {"_heart_finished", false}};
  const std::int64_t enemy = (*server["guild_users"].FindBy({{"guild_id", 2}}))["id"].Int();
  server["guild_battle_matches"].At(11).Set(running).Set({{"heart_boot_guild_user_id", server.Member(7).Id()}});
  server["guild_battle_matches"].At(12).Set(running).Set({{"heart_boot_guild_user_id", enemy}});
  server.PauseActors();
  // The player's side, too late for a sub break: the hint says until when one could have come.
  EnterBattle().Wait(1).Shot("guildbattle/heart_running_both").Tap("PlayerDragonActive").Sees("ユズリハが召喚!!");
  player.Sees("までしか召喚できないから注意してね！").Shot("guildbattle/heart_running_ally");
  ExpectInsideTheFrame(player, "dozuzuBg");
  ExpectInsideTheFrame(player, "閉じる");
  const auto heightOf = [&](const Target& part) { return Placement(*player.Find(part)).Bounds().Size().y; };
  const float allyFrame = heightOf("popupFrame");
  const float hint = heightOf("dozuzuBg");
  player.Tap("閉じる");
  // The enemy's side has no hint, and its frame gives up the hint's room.
  player.Tap("EnemyDragonActive").Sees("が召喚!!").DoesNotSee("dozuzuBg").Shot("guildbattle/heart_running_enemy");
  ExpectInsideTheFrame(player, "skill_01");
  ExpectInsideTheFrame(player, "閉じる");
  EXPECT_LE(heightOf("popupFrame"), allyFrame - hint);
}

TEST_F(GuildBattleLiveJourney, AStampGoesOutAndComesBackAsABubble) {
  server.PauseActors();
  // A stamp goes out alone: the words typed meanwhile stay in the box.
  EnterBattle().Tap("チャット").Type("chatInput", "よろしく").Tap("スタンプ");
  player.Tap(Target("00001").In("stampGroupGrid")).Tap(Target("00000").In("stampGrid"));
  player.Tap(Target("00000").In("stampGrid"));
  player.WaitFor([this] { return server.Count("my_guilds/message") == 1; }, 3);
  EXPECT_EQ(server.Last("my_guilds/message").Int("stamp_id"), 1);
  EXPECT_EQ(server.Last("my_guilds/message").Field("text"), "");
  // It comes back as the player's own, and stands in the player's bubble as the stamp's picture, with no empty frame of
  // words.
  player.WaitFor(
      [] {
        return !State()->Messages.empty() && State()->Messages.back()->UserId == User::Me()->Id &&
               State()->Messages.back()->StampId == 1;
      },
      5);
  const std::string rowName =
      Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - State()->Messages.back()->Id);
  player.WaitFor([&] { return PageManager::GetCurrentPageObject()->FindDeep(rowName) != nullptr; }, 5);
  const Ref<SceneObject> bubble = PageManager::GetCurrentPageObject()->FindDeep(rowName)->FindById("CommentPlayer");
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_TRUE(bubble->FindById("Stamp")->ActiveSelf());
  EXPECT_FALSE(bubble->FindById("Frame")->ActiveSelf());
}

TEST_F(GuildBattleLiveJourney, AMessageComesBackByPush) {
  server.PauseActors();
  EnterBattle().Tap("チャット").Type("chatInput", "みんながんばろう！").Tap("送信");
  player.WaitFor(
      [] { return !State()->Messages.empty() && State()->Messages.back()->Text.Typed() == "みんながんばろう！"; }, 5);
  player.Wait(1).Sees("みんながんばろう！").Shot("guildbattle/chat");
  // The player's own line stands in the player's own bubble.
  player.Sees(Target("みんながんばろう！").In("CommentPlayer"));
  EXPECT_FALSE(PageManager::GetCurrentPageObject()->FindById("ChatLogBadge")->ActiveSelf())
      << "the open tab shows the newest message at its top";
  // 戦況 turns the footer back to the battle's log, which the talk gives way to, and the chat tab brings it back.
  player.Tap("戦況").Wait(0.5f).DoesNotSee("みんながんばろう！");
  player.Tap("チャット").Wait(0.5f).Sees("みんながんばろう！");
}

// A mate's bubble tells when he wrote, in Japan's hours and minutes, the hour without a leading zero.
TEST_F(GuildBattleLiveJourney, AMatesBubbleTellsTheTimeHeWrote) {
  namespace battle = server::battle;
  server.PauseActors();
  EnterBattle().Tap("チャット").Wait(1);
  server::World& world = server.World();
  server::Row& ours = server["guild_battle_matches"].At(11);
  const server::Row* mate = nullptr;
  for (const server::Row& seat : battle::SeatsOf(world, ours)) {
    if (seat["user_id"].Int() != User::Me()->Id) mate = &seat;
  }
  ASSERT_TRUE(mate);
  // 9:05 in Tokyo, earlier today or the day before.
  constexpr std::int64_t DAY = 86400, TOKYO = 9 * 3600;
  std::int64_t at = world.Now() - (world.Now() + TOKYO) % DAY + 9 * 3600 + 5 * 60;
  if (at > world.Now()) at -= DAY;
  const server::Row& message = server["guild_messages"].Insert({{"guild_id", ours["guild_id"]},
                                                                {"user_id", (*mate)["user_id"]},
                                                                {"text", "おはよう"},
                                                                {"stamp_id", 0},
                                                                {"created_at", at}});
  battle::PublishMessage(world, ours["guild_id"], battle::DescribeLog(message));
  const std::string rowName =
      Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - message.Id());
  player.WaitFor([&] { return PageManager::GetCurrentPageObject()->FindDeep(rowName) != nullptr; }, 5);
  const Ref<SceneObject> bubble = PageManager::GetCurrentPageObject()->FindDeep(rowName)->FindById("CommentOther");
  EXPECT_EQ(bubble->Find("Time")->Get<Label>()->Text(), "9:05");
  player.Sees(Target("おはよう").In("CommentOther")).Shot("guildbattle/chat_time");
}

// A mate's line said while the battle's log is shown marks the chat tab until the chat is opened, and his bubble marks
// him a rookie as every list of the guild does.
TEST_F(GuildBattleLiveJourney, AMatesLineMarksTheClosedChatAndHisBubbleMarksARookie) {
  namespace battle = server::battle;
  server.PauseActors();
  server::World& world = server.World();
  server::Row& ours = server["guild_battle_matches"].At(11);
  const server::Row* mate = nullptr;
  for (const server::Row& seat : battle::SeatsOf(world, ours)) {
    if (seat["user_id"].Int() != server.Me().Id()) mate = &seat;
  }
  ASSERT_TRUE(mate);
  (*server["guild_users"].FindBy({{"user_id", (*mate)["user_id"]}}))["is_rookie"] = true;
  const auto marked = [] { return PageManager::GetCurrentPageObject()->FindById("ChatLogBadge")->ActiveSelf(); };
  // What was said before is read, each line in its turn, and the log shown again.
  EnterBattle().Tap("チャット");
  player.WaitFor(
      [] { return State()->LastMessageUnixTime == DateTimeUtil::UnixTime(State()->Messages.back()->CreatedAt); }, 10);
  player.Tap("戦況").Wait(0.5f);
  ASSERT_FALSE(marked());
  const server::Row& message = server["guild_messages"].Insert({{"guild_id", ours["guild_id"]},
                                                                {"user_id", (*mate)["user_id"]},
                                                                {"text", "こんにちは"},
                                                                {"stamp_id", 0},
                                                                {"created_at", world.Now()}});
  battle::PublishMessage(world, ours["guild_id"], battle::DescribeLog(message));
  const std::string rowName =
      Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - message.Id());
  player.WaitFor([&] { return PageManager::GetCurrentPageObject()->FindDeep(rowName) != nullptr; }, 5).Wait(0.5f);
  EXPECT_TRUE(marked()) << "a line said while the log is shown leaves the chat tab unmarked";
  const Ref<SceneObject> bubble = PageManager::GetCurrentPageObject()->FindDeep(rowName)->FindById("CommentOther");
  EXPECT_TRUE(bubble->FindById("Rookie")->ActiveSelf()) << "the rookie's bubble shows no mark";
  player.Tap("チャット").Sees(Target("こんにちは").In("CommentOther")).Wait(0.5f);
  EXPECT_FALSE(marked());
}

// A mate's line that the channel brings again, by itself or beside a newer one, is listed once, and the newer one after
// it.
TEST_F(GuildBattleLiveJourney, AMatesLineBroughtAgainIsListedOnce) {
  namespace battle = server::battle;
  server.PauseActors();
  EnterBattle().Tap("チャット").Wait(1);
  server::World& world = server.World();
  server::Row& ours = server["guild_battle_matches"].At(11);
  const server::Row* mate = nullptr;
  for (const server::Row& seat : battle::SeatsOf(world, ours)) {
    if (seat["user_id"].Int() != User::Me()->Id) mate = &seat;
  }
  ASSERT_TRUE(mate);
  const auto line = [&](const char* text) {
    return battle::DescribeLog(server["guild_messages"].Insert({{"guild_id", ours["guild_id"]},
                                                                {"user_id", (*mate)["user_id"]},
                                                                {"text", text},
                                                                {"stamp_id", 0},
                                                                {"created_at", world.Now()}}));
  };
  const auto listed = [](const std::string& text) {
    return std::ranges::count_if(
        PageManager::GetCurrentPageObject()->GetAllInChildren<Label>(), [&](const auto& label) {
          return label->Object()->Id() == "Comment" && label->ActiveInHierarchy() && label->PlainText() == text;
        });
  };
  const server::Row first = line("またあした");
  battle::PublishMessage(world, ours["guild_id"], first);
  player.WaitFor([&] { return listed("またあした") == 1; }, 5);
  battle::PublishMessage(world, ours["guild_id"], first);
  const server::Row second = line("おやすみ");
  world.Publish(world["guilds"].At(ours["guild_id"])["secret"].Text(), {{"messages", server::List{first, second}}});
  player.WaitFor([&] { return listed("おやすみ") == 1; }, 5).Wait(1);
  EXPECT_EQ(listed("またあした"), 1);
  EXPECT_EQ(listed("おやすみ"), 1);
}

// The chat keeps its newest messages up to the game's limit; the oldest goes from the screen as a new one comes.
TEST_F(GuildBattleLiveJourney, TheChatKeepsItsNewestMessagesUpToTheLimit) {
  server["global_settings"].At(1)["max_battle_talk_count"] = 2;
  server.PauseActors();
  EnterBattle().Tap("チャット");
  const auto sent = [] {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : PageManager::GetCurrentPageObject()->GetAllInChildren<Label>()) {
      if (label->Object()->Id() == "Comment" && label->ActiveInHierarchy()) texts.push_back(label->PlainText());
    }
    std::ranges::sort(texts);
    return texts;
  };
  for (const char* text : {"いち", "に", "さん"}) {
    player.Type("chatInput", text).Tap("送信");
    player.WaitFor([&] { return !State()->Messages.empty() && State()->Messages.back()->Text.Typed() == text; }, 5);
  }
  const std::vector<std::string> newest{"さん", "に"};
  player.WaitFor([&] { return sent() == newest; }, 5);
  EXPECT_EQ(sent(), newest);
}

// Entered again with nothing new said, the chat tab is not marked as unread.
TEST_F(GuildBattleLiveJourney, AChatWithNothingNewIsNotMarkedOnEntry) {
  server.PauseActors();
  const auto marked = [] { return PageManager::GetCurrentPageObject()->FindById("ChatLogBadge")->ActiveSelf(); };
  EnterBattle().Tap("チャット").Wait(1);
  EXPECT_FALSE(marked());
  OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団").Wait(1);
  EXPECT_FALSE(marked());
}

// The battle's window keeper goes with the battle once the player has left it with a window open, by the skill
// window's guide.
TEST_F(GuildBattleLiveJourney, LeavingTheBattleWithASkillWindowOpenLetsGoOfItsWindows) {
  EnterBattle().Tap("MagicButton");
  const std::weak_ptr<Destroyable> keeper = World::FindComponent<PopupCtrl>()->weak_from_this();
  player.Tap("バトルの遊び方");
  WaitForPage<WebViewPage>().Wait(1);
  EXPECT_TRUE(keeper.expired()) << "the battle's window keeper outlived its page";
}

TEST_F(GuildBattleLiveJourney, ACancellingPushOpensTheNoContestPage) {
  EnterBattle();
  server.Publish("dev-guild-1", {{"_cancel_guild_battle", true}}, true);
  WaitForPage<WebViewPage>();
  EXPECT_EQ(PageManager::GetCurrentPageObject()->Get<WebViewPage>()->WebViewUrl(), server.Url() + "nocontest.html");
  player.WaitFor([&] { return server.Count("nocontest.html") == 1; });
}

TEST_F(GuildBattleLiveJourney, AMatesDragonBreaksOpenFromTheDragonTab) {
  constexpr float CARD_HALF_WIDTH = 75;  // of the dragon's card at its own scale
  server.PauseActors();
  // A mate who has called both his breaks.
  for (server::Row& seat : server["guild_battle_members"].Where({{"guild_user_id", server.Member(8).Id()}})) {
    seat.Set({{"_hearted", true}, {"_subbreaked", true}});
  }
  // Each row in sight marks its member's breaks as used or not yet, never both or neither, and each of his breaks
  // alike.
  const auto marksAgree = [&](const char* root, const char* marks) {
    int used = 0;
    int rows = 0;
    for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
      const Ref<SceneObject> found = row->Object()->Find(std::string("Status/") + root);
      if (!found || !found->ActiveInHierarchy()) continue;
      ++rows;
      const bool yet = found->Find(std::string(marks) + "/Yet")->ActiveSelf();
      EXPECT_NE(yet, found->Find(std::string(marks) + "/Done")->ActiveSelf())
          << root << " of " << row->Object()->Name();
      used += yet ? 0 : 1;
      // A slot without a break shows a dash alone.
      for (const Ref<SceneObject>& slot : found->Children()) {
        if (!slot->Name().starts_with("HeartName_")) continue;
        EXPECT_NE(slot->Find("Value")->ActiveSelf(), slot->Find("Empty")->ActiveSelf());
        if (!slot->Find("Value")->ActiveSelf()) {
          EXPECT_FALSE(slot->Find("HeartYet")->ActiveSelf() || slot->Find("HeartDone")->ActiveSelf());
          continue;
        }
        EXPECT_EQ(slot->Find("HeartYet")->ActiveSelf(), yet) << slot->Name() << " of " << row->Object()->Name();
        EXPECT_NE(slot->Find("HeartYet")->ActiveSelf(), slot->Find("HeartDone")->ActiveSelf());
      }
    }
    EXPECT_GT(rows, 1) << root << " in sight";
    EXPECT_EQ(used, 1) << root;
  };
  EnterBattle().Tap("味方").Tap("ドラゴン");
  player.ScrollTo(Target("HeartsRoot").In("000000000000000000000009")).Shot("guildbattle/member_list_hearts");
  marksAgree("HeartsRoot", "Hearts");
  player.Tap("サブドラ");
  marksAgree("SubbreaksRoot", "Subbreaks");
  player.Tap("ドラゴン").Tap("詳細").Sees("待機").Shot("guildbattle/member_hearts");
  // Each window says what it lists.
  EXPECT_EQ(player.Find("TitleLabel")->Get<Label>()->Text(), "ドラゴンブレイク");
  // The member and each of his breaks are marked either used or not yet, never both or neither.
  const Ref<SceneObject> window = World::FindComponent<MemberHeartsPopup>()->Object();
  EXPECT_NE(window->FindById("HeartIconYet")->ActiveSelf(), window->FindById("HeartIconDone")->ActiveSelf());
  for (const Ref<SceneObject>& row : player.Find("HeartsTableRoot")->Children()) {
    EXPECT_NE(row->Find("NameSkill/NameSkill_Yet")->ActiveSelf(), row->Find("NameSkill/NameSkill_Done")->ActiveSelf())
        << row->Name();
  }
  player.Tap("閉じる").Sees("仲間のドラゴンを確認").Tap("サブドラ").Tap("詳細").Wait(0.5f);
  EXPECT_EQ(player.Find("TitleLabel")->Get<Label>()->Text(), "サブドラ");
  // The sub break's card rises beside its name, which starts clear of it.
  const Ref<SceneObject> item = player.Find("HeartsTableRoot")->Child(0);
  const float nameLeft = item->Find("NameSkill/Name")->LocalToWorld({0, 0, 0}).x;
  const float cardRight = item->Find("BeastUI/ThumbRoot")->LocalToWorld({CARD_HALF_WIDTH, 0, 0}).x;
  EXPECT_GT(nameLeft, cardRight);
  // A sub break has no wait nor time of effect of its own to tell.
  EXPECT_FALSE(item->Find("TimePrepare")->ActiveSelf());
  EXPECT_FALSE(item->Find("TimeEffect")->ActiveSelf());
  player.Shot("guildbattle/member_subbreaks");
}

TEST_F(GuildBattleLiveJourney, ADeckWithoutDragonBreaksOpensNothingFromTheDragonButton) {
  server["user_deck_hearts"].EraseWhere({{"user_deck_id", 1}});
  server.PauseActors();
  SignIn();
  LoadTable("user_deck_hearts", {{"id", "user_deck_id", "heart_id"}});
  EnterBattle().Tap("ドラブレ").Wait(1).DoesNotSee("発動する");
  player.Tap("攻撃").Sees("紅蓮斬");
}

TEST_F(GuildBattleLiveJourney, ThePlannedOrderShowsTomorrowsRuleAndMembersWithoutDragonBreaks) {
  SignIn();
  const Data answer = JsonData(R"({"users": {"ally": [
      {"guild_user_id": 1, "label": "アルト", "index": 0, "total_atk_dfn": 95101, "leader_card_id": 10008,
       "access_at": 1718150400,
       "hearts": [{"heart_id": 6, "beast_id": 40135, "level": 4, "actual_latency_secs": 60}]},
      {"guild_user_id": 2, "label": "ミナモ", "index": 5, "total_atk_dfn": 98824, "leader_card_id": 10160,
       "access_at": 1718100000, "hearts": [], "subbreaks": []},
      {"guild_user_id": 208, "label": "トウマ", "index": 6, "total_atk_dfn": 11641, "leader_card_id": 10160,
       "access_at": 1718100000, "is_rookie": true, "hearts": [], "subbreaks": []}]}})");
  OpenPopup<MemberRankPopup>(
      {.answer = answer, .schedule = GuildBattleSchedule::Find(2), .dateTime = Times::Now().AddDays(1), .days = 1});
  player.Sees("1位で参加予定").Sees("1位で参加予定").Sees("後衛希望なし").Shot("guildbattle/member_rank");
  // The rookie's power stands as it is, and his row says that the battle counts it double.
  const Ref<SceneObject> rookie = player.Find(Target("rookieBonus").Beside("トウマ"));
  EXPECT_TRUE(rookie && rookie->ActiveInHierarchy()) << "the rookie's doubling is not told";
  // Each row tells when its member last played.
  const Ref<SceneObject> login = player.Find(Target("loginLabel").Beside("ミナモ"));
  ASSERT_TRUE(login && login->ActiveInHierarchy()) << "no last login told";
  EXPECT_THAT(login->Get<Label>()->PlainText(), testing::EndsWith("前"));
  player.Tap("ドラゴン").Sees("ミナモ").Tap("詳細").Sees("0 : 30").Shot("guildbattle/member_rank_hearts");
}

// The planned order lists the members by their places whatever order the answer gives, its dragon tab names both
// breaks of a member who has two, and its sub dragons' tab tells their sub breaks, not their dragon breaks.
TEST_F(GuildBattleLiveJourney, ThePlannedOrderListsByPlaceAndItsSubTabTellsSubBreaks) {
  SignIn();
  const Data answer = JsonData(R"({"users": {"ally": [
      {"guild_user_id": 208, "label": "トウマ", "index": 6, "total_atk_dfn": 11641, "leader_card_id": 10160,
       "access_at": 1718100000, "hearts": [], "subbreaks": []},
      {"guild_user_id": 2, "label": "ミナモ", "index": 5, "total_atk_dfn": 98824, "leader_card_id": 10160,
       "access_at": 1718100000, "hearts": [], "subbreaks": []},
      {"guild_user_id": 1, "label": "アルト", "index": 0, "total_atk_dfn": 95101, "leader_card_id": 10008,
       "access_at": 1718150400,
       "hearts": [{"heart_id": 3, "beast_id": 30001, "level": 1, "actual_latency_secs": 90},
                  {"heart_id": 6, "beast_id": 40135, "level": 4, "actual_latency_secs": 60}]}]}})");
  OpenPopup<MemberRankPopup>(
      {.answer = answer, .schedule = GuildBattleSchedule::Find(2), .dateTime = Times::Now().AddDays(1), .days = 1});
  player.Sees("トウマ").Wait(0.5f);
  std::vector<std::string> order;
  for (const Ref<SceneObject>& row : player.Find("allyListTable")->Get<Table>()->Cells()) {
    order.push_back(row->FindDeep("nameLabel")->Get<Label>()->PlainText());
  }
  EXPECT_THAT(order, testing::ElementsAre("アルト", "ミナモ", "トウマ"));
  // A member with two dragon breaks names both dragons.
  player.Tap("ドラゴン").Wait(0.5f);
  const Ref<SceneObject> twoBreaks = player.Find("dragonListTable")->Get<Table>()->Cells().front();
  EXPECT_EQ(std::pair(twoBreaks->FindDeep("firstHeartLabel")->Get<Label>()->PlainText(),
                      twoBreaks->FindDeep("secondHeartLabel")->Get<Label>()->PlainText()),
            std::pair(Beast::Find(30001)->Label, Beast::Find(40135)->Label));
  player.Tap("サブドラ").Wait(0.5f);
  for (const Ref<SceneObject>& row : player.Find("subDragonListTable")->Get<Table>()->Cells()) {
    EXPECT_TRUE(row->FindById("subbreakRoot")->ActiveSelf()) << row->Name();
    EXPECT_FALSE(row->FindById("heartsRoot")->ActiveSelf()) << row->Name();
  }
}

// A battle is played by the whole guild: a player who attacks as often as the screen lets him, with the free attack,
// deals a share of the guild's damage, not most of it; the mates' skills of every kind and their heals come into the
// log, and the heals keep him standing.
TEST_F(GuildBattleLiveJourney, TheMatesDealMostOfTheGuildsDamageBesideAPlayerWhoAttacksNonStop) {
  EnterBattle().Wait(1);
  const server::Row& mine = *server.Peek()["guild_battle_members"].FindBy({{"user_id", server.Me().Id()}});
  const server::Value match = mine["guild_battle_match_id"];
  const std::int64_t guild = server.Peek()["guild_battle_matches"].At(match)["guild_id"].Int();
  const auto damageOf = [&](bool mineOnly) {
    std::int64_t total = 0;
    for (const server::Row& seat : server.Peek()["guild_battle_members"].Where({{"guild_battle_match_id", match}})) {
      if (!mineOnly || seat["user_id"] == server.Me().Id()) total += seat["given_damage"].Int();
    }
    return total;
  };
  const std::int64_t guildBefore = damageOf(false), mineBefore = damageOf(true);
  const std::size_t logsBefore = State()->BattleLogs.size();
  int stunned = 0;
  bool wasStunned = false;
  const double end = Clock::Time() + 300;
  while (Clock::Time() < end) {
    const bool isStunned = State()->HitPoint < 1;
    stunned += isStunned && !wasStunned;
    wasStunned = isStunned;
    if (isStunned) {
      player.Wait(1);
      continue;
    }
    player.Tap("攻撃").Tap("たたかう").WaitFor([] { return State()->EnableUIUpdate(); });
    if (player.CanTap("閉じる")) player.Tap("閉じる");
  }
  const double share =
      static_cast<double>(damageOf(true) - mineBefore) / static_cast<double>(damageOf(false) - guildBefore);
  EXPECT_LT(share, 0.35) << "the player's plain attacks dealt " << share << " of the guild's damage";
  EXPECT_LE(stunned, 1) << "the enemy stunned the player again and again";
  std::set<int> kinds;
  int heals = 0;
  for (std::size_t at = std::max(logsBefore, State()->BattleLogs.First()); at < State()->BattleLogs.size(); ++at) {
    const Rec<GuildBattleLog> log = State()->BattleLogs[at];
    if (log->GuildId != guild || log->UserId == server.Me().Id()) continue;
    kinds.insert(log->Kind);
    heals += log->KindEnum() == GuildBattleLog::KIND::Heal;
  }
  EXPECT_GE(kinds.size(), 4u) << "the mates' skills of every kind are in the log";
  EXPECT_GE(heals, 5) << "the mates' heals are in the log";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Three back members use the skill with the longest name at once: their balloons stand side by side in the row between
// the two front lines, clear of each other and of the mark on the player's own face, through the whole rise.
TEST_F(GuildBattleLiveJourney, TheBackRowsBalloonsStandBesideEachOtherAndClearOfTheOwnMark) {
  server.PauseActors();
  EnterBattle().Wait(1);
  server.StepActors();
  player.WaitFor([] {
    return std::ranges::any_of(State()->BattleLogs,
                               [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  });
  const Rec<GuildBattleLog> mate = *std::ranges::find_if(
      State()->BattleLogs, [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  const RecList<Skill> skills = Skill::Models().ToList();
  const Rec<Skill> longest =
      *std::ranges::max_element(skills, [](const auto& a, const auto& b) { return a->Label.size() < b->Label.size(); });
  const Ref<SceneObject> you = player.Find("YouMark");
  ASSERT_TRUE(you->ActiveInHierarchy()) << "the player stands in the front line";
  const Ref<PlayerEnemiesCtrl> row = World::FindComponent<PlayerEnemiesCtrl>();
  int raised = 0;
  for (const Rec<GuildUser>& member : GuildUser::Models().ToList()) {
    const int no = State()->DisplayNo(member);
    if (member->GuildId != mate->GuildId || member->UserId == User::Me()->Id || (no >= 0 && no < 5)) continue;
    if (raised++ == 3) break;
    row->ShowActionBalloon(mate->With([&](GuildBattleLog& log) {
      log.UserId = member->UserId;
      log.SkillId = longest->Id;
    }));
  }
  ASSERT_GE(raised, 3) << "too few back members";
  std::set<std::string> faults;
  for (float waited = 0; waited < 2.4f; waited += 0.02f) {
    std::vector<Rect> bodies;
    for (int at = 0; at < 3; ++at) {
      for (const Ref<SceneObject>& balloon : player.Find(fmt::format("PlayerBalloonBack{}", at))->Children()) {
        bodies.push_back(Placement(*balloon->Find("Sprite")).Bounds());
      }
    }
    if (waited > 0.3f && waited < 0.4f) EXPECT_EQ(bodies.size(), 3u);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if (!bodies[i].Intersect(Placement(*you).Bounds()).Empty()) faults.insert(fmt::format("{} over YOU", i));
      for (std::size_t j = 0; j < i; ++j) {
        if (!bodies[i].Intersect(bodies[j]).Empty()) faults.insert(fmt::format("{} over {}", i, j));
      }
    }
    if (waited > 0.5f && waited < 0.52f) player.Shot("guildbattle/back_row_balloons", 0);
    player.Wait(0.02f);
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << longest->Label;
}

// Every member of the guild uses a skill at once: the front's balloons and the back's stand in rows of their own, each
// clear of every other, through the whole rise; so on the other side for those whom the battle lists.
TEST_F(GuildBattleLiveJourney, TheFrontAndBackBalloonsOfASideRiseClearOfEachOther) {
  server.PauseActors();
  EnterBattle().Wait(1);
  server.StepActors();
  player.WaitFor([] {
    return std::ranges::any_of(State()->BattleLogs, [](const auto& log) { return log->SkillId && !log->IsSelf(); });
  });
  const Rec<GuildBattleLog> acted =
      *std::ranges::find_if(State()->BattleLogs, [](const auto& log) { return log->SkillId && !log->IsSelf(); });
  const Ref<PlayerEnemiesCtrl> row = World::FindComponent<PlayerEnemiesCtrl>();
  for (const Rec<GuildUser>& member : GuildUser::Models().ToList()) {
    if (member->UserId == User::Me()->Id) continue;
    row->ShowActionBalloon(acted->With([&](GuildBattleLog& log) {
      log.UserId = member->UserId;
      log.GuildId = member->GuildId;
    }));
  }
  const auto bodies = [&](const std::string& side, const char* row, int count) {
    std::vector<Rect> found;
    for (int at = 0; at < count; ++at) {
      for (const Ref<SceneObject>& balloon : player.Find(fmt::format("{}{}{}", side, row, at))->Children()) {
        found.push_back(Placement(*balloon->Find("Sprite")).Bounds());
      }
    }
    return found;
  };
  std::set<std::string> faults;
  for (float waited = 0; waited < 2.4f; waited += 0.05f) {
    for (const std::string side : {"Player", "Enemy"}) {
      const std::vector<Rect> front = bodies(side, "Balloon", 5), back = bodies(side, "BalloonBack", 3);
      if (side == "Player" && waited > 0.3f && waited < 0.35f) EXPECT_FALSE(front.empty() || back.empty());
      for (std::size_t i = 0; i < front.size(); ++i) {
        for (const Rect& other : back) {
          if (!front[i].Intersect(other).Empty()) faults.insert(side + " front over back");
        }
        for (std::size_t j = 0; j < i; ++j) {
          if (!front[i].Intersect(front[j]).Empty()) faults.insert(side + " front over front");
        }
      }
    }
    if (waited > 0.5f && waited < 0.55f) player.Shot("guildbattle/balloons_front_and_back", 0);
    player.Wait(0.05f);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The other guild's front lies fainted while it still leads: the call to strike again stands over every balloon that
// the player's line raises meanwhile, front and back, where they once hid its upper half.
TEST_F(GuildBattleLiveJourney, TheCallToStrikeAgainStandsOverTheBalloons) {
  namespace battle = server::battle;
  server.PauseActors();
  server::Row& ours = server["guild_battle_matches"].At(11);
  server::Row& theirs = server["guild_battle_matches"].At(12);
  theirs["battle_p"] = ours["battle_p"].Int() + 100000;
  for (server::Row& seat : battle::SeatsOf(server.World(), theirs)) {
    if (battle::IsFrontSeat(server.World(), seat)) {
      seat["hp"] = 0;
      seat["stun_at"] = server.World().Now();
    }
  }
  EnterBattle().Wait(1);
  server.StepActors();
  player.WaitFor([] {
    return std::ranges::any_of(State()->BattleLogs,
                               [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  });
  const Ref<SceneObject> call = player.Find("AdditionalAttackInfo");
  player.WaitFor([&] { return call->ActiveInHierarchy(); }, 5);
  const Rec<GuildBattleLog> mate = *std::ranges::find_if(
      State()->BattleLogs, [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  const Ref<PlayerEnemiesCtrl> row = World::FindComponent<PlayerEnemiesCtrl>();
  for (const Rec<GuildUser>& member : GuildUser::Models().ToList()) {
    if (member->GuildId != mate->GuildId || member->UserId == User::Me()->Id) continue;
    row->ShowActionBalloon(mate->With([&](GuildBattleLog& log) { log.UserId = member->UserId; }));
  }
  player.Wait(0.5f).Shot("guildbattle/call_over_balloons");
  EXPECT_EQ(DrawnOver(*call), "");
}

}  // namespace
// A member who falls is marked knocked out as his panel's bar, counting down, reaches 0, and the player's own panel as
// his HP strip does too: never beside HP that still falls.
TEST_F(GuildBattleLiveJourney, AFallenMembersPanelIsMarkedAsItsBarAndTheStripReachZero) {
  server::Row& match = EnterOurMatchWithTheOthersStill(1);
  const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
  const auto strip = [&] { return player.Find(Target("HpValue").In("Gauges"))->Get<SpriteLabel>()->Text(); };
  const auto marked = [&] {
    int count = 0;
    for (int no = 0; no < PlayerEnemiesCtrl::SLOTS; ++no) {
      const Ref<SceneObject> panel = page->FindById(Format("Player{0}", no));
      if (!panel->ActiveInHierarchy() || !panel->Find("Knocked")->ActiveSelf()) continue;
      ++count;
      EXPECT_EQ(panel->Find("GaugeFrame/Bar")->Get<Bar>()->Value(), 0) << "気絶 beside a falling bar at " << no;
      if (no == PlayerEnemiesCtrl::OWN_SLOT) EXPECT_EQ(strip(), "0/" + Format("{0:#,0}", State()->MaxHitPoint));
    }
    return count;
  };
  const int before = marked();
  ASSERT_TRUE(State()->IsFront());
  for (server::Row* seat : {&FrontSeat(match, true), &FrontSeat(match, false)}) {
    (*seat)["hp"] = 0;
    (*seat)["stun_at"] = server.World().Now();
  }
  server::battle::PublishLogs(server.World(), match, server::List{});
  bool counted = false;
  player.WaitFor([&] {
    counted |= State()->HitPoint == 0 && !strip().starts_with("0/");
    return marked() == before + 2;
  });
  EXPECT_TRUE(counted) << "the strip counts down to 0";
  player.Shot("guildbattle/fallen_panels");
}

// A player who faints is told so as the strip, counting down, reaches 0: never beside HP that is still falling.
TEST_F(GuildBattleLiveJourney, TheFaintsWordsComeAsTheStripReachesZero) {
  server::Row& match = EnterOurMatchWithTheOthersStill(1);
  player.Tap("魔法").Sees("アイスランス");
  const auto hp = [&] { return player.Find(Target("HpValue").In("Gauges"))->Get<SpriteLabel>()->Text(); };
  const auto words = [] {
    const Ref<SceneObject> label = World::Find("GaugeStunLabel");
    return label && label->ActiveInHierarchy();
  };
  ASSERT_FALSE(words());
  server::Row& mine = FrontSeat(match, true);
  const std::string zero = Format("0/{0:#,0}", mine["max_hp"].Int());
  mine["hp"] = 0;
  mine["stun_at"] = server.World().Now();
  server::battle::PublishLogs(server.World(), match, server::List{});
  bool counted = false;
  player.WaitFor([&] {
    counted |= State()->HitPoint == 0 && hp() != zero;
    EXPECT_TRUE(!words() || hp() == zero) << "気絶中 beside " << hp();
    return words();
  });
  EXPECT_TRUE(counted) << "the strip counts down to 0";
  player.Sees("気絶中　あと").Shot("guildbattle/fainted_strip");
}

}  // namespace olvane
