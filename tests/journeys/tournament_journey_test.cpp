#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/particles.h"
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"
#include "events/tournament/guild_tournament_battle_main_ctrls.h"
#include "events/tournament/guild_tournament_battle_productions.h"
#include "events/tournament/guild_tournament_battle_top_qualifying_ctrl.h"
#include "events/tournament/guild_tournament_battle_tournament_popup.h"
#include "events/tournament/screens.h"
#include "guild/screens.h"
#include "home/presents/screens.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle_api.h"
#include "model/tournament/tournament_battle_infos.h"
#include "model/tournament/tournament_data.h"
#include "platform/preferences.h"
#include "server/guild_world.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/stage.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using namespace TournamentBattle;

struct TournamentQualifyingJourney : JourneyTest {
  TournamentQualifyingJourney() : JourneyTest("tournament_qualifying") {}

  std::string Text(const char* id) { return player.Find(id)->Get<Label>()->Text(); }
};

TEST_F(TournamentQualifyingJourney, TheFirstVisitPlaysTheOpeningAndTheArenaThenTheNextShowsTheStandingsAtOnce) {
  StartGame().Tap("tournamentBattleInfoButton");
  player.Wait(1.8f).Shot("tournament/opening", 0);
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>();
  EXPECT_EQ(server.Count("tournament/qualifying"), 1);
  EXPECT_EQ(server.Count("tournament/index"), 0) << "the qualifying has not had its last battle";

  // The announcer tells last night's battle: the old top eight, then the new one.
  player.WaitFor("召喚バトルの集計が終わりましたので", 5).Sees("暁の旅団").Shot("tournament/arena_before");
  EXPECT_EQ(Text("myRankLabel"), "7");
  // The announcer and her words stand clear of the three buttons, and the badges say what they compare.
  for (const Ref<SceneObject>& part : player.Find("arenaBox")->Children()) {
    const Rect announcer = Placement(*part).Bounds();
    for (const char* button : {"遊び方", "ランキング", "報酬一覧"}) {
      EXPECT_TRUE(announcer.Intersect(Placement(*player.Find(button)->Parent()).Bounds()).Empty())
          << part->Name() << " over " << button;
    }
  }
  player.Sees("前回の召喚バトルからの順位の変化");
  // Beside the old standings no badge tells of the new: the seventh there is the own guild, which went up.
  EXPECT_EQ(player.Find("Slot_07")->Find("guildLabel")->Get<Label>()->Text(), "暁の旅団");
  EXPECT_FALSE(player.Find("Slot_07")->Find("badgeBg")->ActiveInHierarchy());
  // The own guild's place and rating change with the new standings, before the announcer has finished. Every frame of
  // the flickering ratings lies between the rating a guild had and the one it has now: the own guild's between 1600
  // and 1584, and each slot's that shows between those of the guild it now holds.
  const auto between = [](const std::string& shown, const std::string& from, const std::string& to) {
    const double value = std::stod(shown);
    return std::min(std::stod(from), std::stod(to)) <= value && value <= std::max(std::stod(from), std::stod(to));
  };
  std::set<std::string> mine;
  std::set<std::string> slots;
  const Ref<SceneObject> top = World::FindComponent<GuildTournamentBattleTopQualifyingCtrl>()->Object();
  const auto sample = [&] {
    const Ref<Label> flicker = top->FindDeep("myRandomRatingLabel")->Get<Label>();
    if (flicker->Object()->ActiveInHierarchy() && !flicker->Text().empty()) {
      mine.insert(flicker->Text());
      EXPECT_TRUE(between(flicker->Text(), "1600", "1584")) << flicker->Text();
    }
    for (int n = 1; n <= 8; ++n) {
      const Ref<Label> rating = top->FindDeep(fmt::format("Slot_{:02}", n))->Find("randomRatingLabel")->Get<Label>();
      if (!rating->Object()->ActiveInHierarchy() || !rating->Enabled() || rating->Text().empty()) continue;
      const server::Row& standing = *server["tournament_standings"].FindBy({{"rank", n}});
      const server::Row& guild = server["guilds"].At(standing["guild_id"]);
      slots.insert(rating->Text());
      EXPECT_TRUE(between(rating->Text(), server::DecimalBeforeRating(guild), server::DecimalRating(guild)))
          << "Slot_0" << n << " " << rating->Text();
    }
  };
  player.Tap("touchBlock");
  for (int frame = 0; frame < 60 * 8 && !(top->FindDeep("textEndArrowObj")->ActiveInHierarchy() &&
                                          player.CanSee("予選が終わるまではわかりません"));
       ++frame) {
    sample();
    player.Wait(1.0f / 60);
  }
  EXPECT_GT(mine.size(), 3u) << "the own guild's rating flickers";
  player.Wait(1);
  EXPECT_EQ(Text("myRankLabel"), "5");
  EXPECT_EQ(Text("myRatingLabel"), "1584");
  EXPECT_TRUE(player.Find("Slot_05")->Find("badgeBg/Badge_0")->ActiveInHierarchy()) << "the own guild went up";
  EXPECT_GE(ExpectSparklesUnderTheWords("the arena"), 8);
  player.Shot("tournament/arena_after");
  player.Tap("touchBlock").Wait(3);
  EXPECT_EQ(Text("myRankLabel"), "5");
  EXPECT_EQ(Text("myRatingLabel"), "1584");
  player.Sees("予選期間").Sees("蒼穹騎士団").Sees("Rt 1872").Shot("tournament/qualifying_top");
  ExpectButtonsWholeAboveTheFooter("the qualifying's standings");
  EXPECT_TRUE(player.Find("Slot_08")->Find("badgeBg/Badge_3")->ActiveSelf()) << "a guild new to the eight";
  EXPECT_TRUE(player.Find("Slot_01")->Find("badgeBg/Badge_1")->ActiveSelf());

  player.Tap("Slot_02");
  WaitForPage<GuildPage>().Sees(server["guilds"].At(4)["label"].Text());

  // The same battle again: no opening and no arena.
  player.Back();
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>()
      .Sees("蒼穹騎士団")
      .DoesNotSee("召喚バトルの集計が終わりましたので");
  EXPECT_EQ(Text("myRankLabel"), "5") << "the own guild's standing, without the arena too";
  EXPECT_EQ(Text("myRatingLabel"), "1584");
  EXPECT_EQ(server.Count("tournament/qualifying"), 1) << "coming back, the page holds its answer";
  EXPECT_EQ(server.Count("tournament/index"), 0);

  // Entered again after a start, the page shows the standings at once, as the world holds them.
  player.Restart();
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("Rt 1872").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("召喚バトルの集計が終わりましたので"));
}

// A player who taps through the announcer at a steady beat is still tapping for her words as the page comes back: a
// tap on the footer that slides in where her words stood reaches nothing until the page has stood whole a moment.
TEST_F(TournamentQualifyingJourney, TapsPastTheAnnouncerReachNothingUntilThePageStandsWhole) {
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>();
  player.WaitFor("召喚バトルの集計が終わりましたので", 5).Wait(1);
  player.Tap("touchBlock").WaitFor("予選が終わるまではわかりません", 5);
  player.WaitFor([&] { return player.Find("textEndArrowObj")->ActiveInHierarchy(); }).Wait(1);
  const Ref<SceneObject> block = player.Find("touchBlock");
  player.Tap("touchBlock").WaitFor([&] { return !block->ActiveInHierarchy(); }, 10);
  player.Wait(0.5f);
  const Vec2 unit = Placement(*player.Find("buttonUnit")).Bounds().Center();
  player.TapAt(unit).Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<TournamentBattle::GuildTournamentBattlePage>()) << "a tap for her words";
  player.Tap("buttonUnit");
  WaitForPage<PowerupTopPage>();
}

// The contrast of two colours as displays' guidelines measure it, from 1 (none) to 21.
float Contrast(const Color& one, const Color& other) {
  const auto luminance = [](const Color& color) {
    const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  };
  const float a = luminance(one), b = luminance(other);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct TournamentJourney : JourneyTest {
  explicit TournamentJourney(const char* scenario) : JourneyTest(scenario) {}

  // How far up a guild's line of a bracket is drawn, and whether it is muted as a loser's.
  struct Way {
    int lines = 0, winLines = 0;
    bool muted = false;
    bool operator==(const Way&) const = default;
  };
  std::map<std::string, Way> Ways(const char* bracket) {
    std::map<std::string, Way> found;
    for (const Ref<SceneObject>& guild : player.Find(bracket)->Children()) {
      if (!guild->Find("name")) continue;
      Way way{.muted = guild->Find("name")->Get<Label>()->GetColor() == DataName::LOSE_COLOR};
      for (int level = 0; guild->Find("line" + std::to_string(level)); ++level) {
        way.lines += guild->Find("line" + std::to_string(level))->ActiveSelf() ? 1 : 0;
        way.winLines += guild->Find("winLine" + std::to_string(level))->ActiveSelf() ? 1 : 0;
      }
      found[guild->Find("name")->Get<Label>()->Text()] = way;
    }
    return found;
  }
  // The colour of the first piece of a guild's line at a level of a bracket.
  Color LineColor(const char* bracket, const std::string& guild, int level) {
    for (const Ref<SceneObject>& line : player.Find(bracket)->Children()) {
      if (line->Find("name") && line->Find("name")->Get<Label>()->Text() == guild)
        return line->Find("line" + std::to_string(level))->Children().at(0)->Get<Widget>()->GetColor();
    }
    ADD_FAILURE() << guild << " is not in " << bracket;
    return {};
  }
  std::map<std::string, Way> Named(const std::map<int, Way>& byGuild) {
    std::map<std::string, Way> byName;
    for (const auto& [id, way] : byGuild) byName[server["guilds"].At(id)["label"].Text()] = way;
    return byName;
  }

  Player& TapThrough(int taps) {
    for (int i = 0; i < taps; ++i) {
      // A tap counts once the announcer has finished speaking.
      player.WaitFor([&] { return player.Find("textEndArrowObj")->ActiveInHierarchy(); }).Tap("touchBlock");
    }
    return player;
  }
  // Taps once the announcer has finished saying the text.
  Player& TapAfter(const std::string& text) {
    player.WaitFor(text, 8);
    player.WaitFor([&] { return player.Find("textEndArrowObj")->ActiveInHierarchy(); });
    return player.Tap("touchBlock");
  }
  // A legend says what the badges beside it stand for, with each badge drawn as it is, and stands clear of every
  // other text on the screen.
  void ExpectLegend(const std::string& legend, std::initializer_list<const char*> words, const std::string& screen) {
    const Ref<SceneObject> root = player.Find(legend);
    const Ref<SceneObject> within = player.Find(screen);
    for (const char* word : words) player.Sees(Target(word).In(legend));
    const Rect area = Placement(*root).Bounds();
    ASSERT_FALSE(area.Empty()) << legend;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->Object()->IsWithin(*within) || label->Object()->IsWithin(*root) || label->PlainText().empty() ||
          !Sight::Shows(*label->Object()))
        continue;
      EXPECT_TRUE(area.Intersect(Placement(*label->Object()).Bounds()).Empty())
          << legend << " runs into " << label->PlainText();
    }
  }
  // The touch area of the prediction's row that shows the guild.
  Ref<SceneObject> Row(const std::string& guild) { return player.Find(guild)->Parent()->Find("rowTouch"); }
};

// The qualifying ended last night and the player's guild is not among the eight: the prediction runs today.
struct TournamentPredictionJourney : TournamentJourney {
  TournamentPredictionJourney() : TournamentJourney("tournament_prediction") {}
};

TEST_F(TournamentPredictionJourney, TheQualifyingResultLeadsToAPredictionThatTheServerTakes) {
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>();
  EXPECT_EQ(server.Paths("tournament/*"), (std::vector<std::string>{"tournament/qualifying", "tournament/index"}));
  player.WaitFor("予選最後の集計が終わりました。", 5).Shot("tournament/qualifying_result_start");
  TapThrough(1).WaitFor("こちらのギルドの方々です。", 5).Sees("蒼穹騎士団").Shot("tournament/qualifying_result_eight");
  // The shine under each name spans that name, short or long, and shines.
  std::set<float> widths;
  for (const Ref<SceneObject>& row : player.Find("qrRows")->Children()) {
    const Ref<Label> name = row->Find("qrName")->Get<Label>();
    const Ref<SceneObject> shine = row->Find("qrParticles");
    EXPECT_FLOAT_EQ(shine->LocalScale().x, name->PrintedSize().x / DataName::GUILD_LABEL_MAX_SIZE_X) << name->Text();
    EXPECT_EQ(shine->LocalPosition().x, name->Object()->LocalPosition().x) << name->Text();
    EXPECT_GT(shine->Get<Particles>()->ParticleCount(), 0) << name->Text();
    widths.insert(shine->LocalScale().x);
  }
  EXPECT_EQ(player.Find("qrRows")->Children().size(), 8u);
  EXPECT_GT(widths.size(), 2u) << "names of different lengths";
  EXPECT_GE(ExpectSparklesUnderTheWords("the eight guilds"), 8);
  // A second tap just after the announcer's last line was still meant for her: it reaches nothing of the page that
  // she uncovers, where 順位を予想する waits. It opened the prediction, or 予想期間ではありません.
  TapThrough(4).Wait(0.15f).TapAt(Placement(*player.Find("forecastButton")).Bounds().Center()).Wait(2);
  EXPECT_FALSE(player.CanSee("順位予想") || player.CanSee("予想期間ではありません"));
  player.Sees("予想期間").Sees("予想に参加して報酬ゲットしちゃお！");
  player.Shot("tournament/main_top_prediction");
  ExpectLegend("bracketLegend", {"予選の順位"}, "objUIRoot");
  EXPECT_FALSE(player.CanSee("bracketForecastLegend")) << "a legend of balloons that no prediction shows";
  EXPECT_TRUE(player.CanSee("forecastYetText")) << "no prediction yet";

  player.Tap("forecastButton").Sees("順位予想").Sees("オッズ:1.3").Shot("tournament/rank_select");
  ExpectLegend("placesLegend", {"予想する順位", "予選の順位"}, "rankSelectRoot");
  // The odds of each row begin where the others do, however many digits they have.
  EXPECT_EQ(Placement(*player.Find("オッズ:2")).Bounds().min.x, Placement(*player.Find("オッズ:1.3")).Bounds().min.x);
  player.LongPress(Row("蒼穹騎士団"), 0.8f)
      .Sees("予選1位 / 前回大会 優勝")
      .Sees("ヴェルデ")
      .Shot("tournament/guild_detail");
  player.Back().Wait(0.5f);
  // A row further down opens its own guild, not the first row's.
  const auto detailsName = [] {
    const auto detail = World::FindComponent<TournamentBattle::GuildTournamentBattleGuildDetailPopup>();
    const Ref<SceneObject> name =
        detail && detail->ActiveInHierarchy() ? detail->Object()->FindById("guildNameLabel") : nullptr;
    return name ? name->Get<Label>()->PlainText() : std::string();
  };
  player.LongPress(Row("紅蓮の牙"), 0.8f).WaitFor([&] { return !detailsName().empty(); }, 5);
  EXPECT_EQ(detailsName(), "紅蓮の牙");
  player.Back().Wait(0.5f);
  player.Tap(Row("紅蓮の牙")).Tap(Row("はじまりの丘")).Wait(0.5f);
  player.Shot("tournament/rank_select_swapped");
  player.Tap("予想を確定する").Sees("予想に参加しました！").Shot("tournament/bet_done");
  EXPECT_EQ(server.Last("tournament/bet").Fields("guild_ids"),
            (std::vector<std::string>{"2", "9", "7", "3", "5", "6", "8", "4"}));
  player.Tap("閉じる").Wait(1).Shot("tournament/main_top_balloons");
  const auto sprite = [&](const char* id) { return player.Find(id)->Get<Sprite>()->SpriteName(); };
  EXPECT_EQ(sprite("forecastButtonText"), "Label_Change");
  // The balloon of each qualifying place names the place that the player gave its guild.
  std::vector<std::string> balloons;
  for (const auto& balloon : player.Find("forecastResultUI")->Children()) {
    if (balloon->Id() == "forecastResultNumSprite") balloons.push_back(balloon->Get<Sprite>()->SpriteName());
  }
  ExpectLegend("bracketForecastLegend", {"予想した順位"}, "objUIRoot");
  EXPECT_EQ(balloons.at(1), "RankSelect_Icon_Balloon_08");
  EXPECT_EQ(balloons.at(7), "RankSelect_Icon_Balloon_02");
  EXPECT_EQ(balloons.at(0), "RankSelect_Icon_Balloon_01");
  EXPECT_EQ(server.Count("tournament/index"), 1) << "nothing polls the server";
  EXPECT_FALSE(player.CanSee("forecastYetText"));
  const Ref<SceneObject> top =
      World::FindComponent<TournamentBattle::GuildTournamentBattleTopMainBattleCtrl>()->Object();
  EXPECT_TRUE(top->FindDeep("oddsButtonTop4On")->ActiveSelf()) << "the odds open on the top four after a prediction";
  EXPECT_FALSE(top->FindDeep("oddsButtonTop8On")->ActiveSelf());

  // Entered again, the page offers to change the prediction that the server holds.
  player.Restart();
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("予想期間").Wait(1);
  EXPECT_EQ(sprite("forecastButtonText"), "Label_Change");
  EXPECT_FALSE(player.CanSee("forecastYetText"));
}

// A place of the eight that no guild took stays empty and does not shine; the others do.
TEST_F(TournamentPredictionJourney, AnEmptyPlaceOfTheQualifyingResultHasNoShine) {
  server["tournament_standings"].EraseWhere({{"rank", 8}});
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>();
  player.WaitFor("予選最後の集計が終わりました。", 5);
  TapThrough(1).WaitFor("こちらのギルドの方々です。", 5).Shot("tournament/qualifying_result_seven");
  const auto rows = player.Find("qrRows")->Children();
  ASSERT_EQ(rows.size(), 8u);
  const auto shine = [&](std::size_t row) { return rows[row]->Find("qrParticles")->Get<Particles>(); };
  EXPECT_EQ(rows[7]->Find("qrName")->Get<Label>()->Text(), "");
  EXPECT_FALSE(shine(7)->emitting);
  EXPECT_EQ(shine(7)->ParticleCount(), 0);
  EXPECT_TRUE(shine(6)->emitting);
  EXPECT_GT(shine(6)->ParticleCount(), 0);
}

// The brightest shade drawn across the middle of a button (its caption, away from its rim and corners): a white
// caption asks for a tap, a spent one stays dim.
int BrightestAcross(Player& player, const char* id) {
  constexpr PixelSize window{720, 1280};
  const Bitmap frame = Stage::Render(window);
  const PixelRect area = Screen::ToWindow(Placement(*player.Find(id)).Bounds(), window);
  int brightest = 0;
  for (int y = area.y + area.height * 3 / 10; y < area.y + area.height * 7 / 10; ++y)
    for (int x = area.x + area.width * 15 / 100; x < area.x + area.width * 85 / 100; ++x) {
      const Pixel shown = frame.At(x, y);
      brightest = std::max(brightest, (shown.r + shown.g + shown.b) / 3);
    }
  return brightest;
}

// The bracket's tabs as drawn, by the face above their captions: the chosen one stands out from every other, and the
// others, each a tap away, look alike; a tab is named by its caption, and only those of brackets that have guilds
// stand.
void ExpectOnlyTheChosenTabStandsOut(Player& player, const std::string& chosen, const std::set<std::string>& shown) {
  constexpr PixelSize window{720, 1280};
  const Bitmap frame = Stage::Render(window);
  const auto mean = [&](const Ref<SceneObject>& tab) {
    const PixelRect area = Screen::ToWindow(Placement(*tab).Bounds(), window);
    double sum[3] = {};
    int count = 0;
    for (int y = area.y + area.height / 8; y < area.y + area.height / 4; ++y)
      for (int x = area.x + area.width / 10; x < area.x + area.width * 9 / 10; ++x, ++count) {
        const Pixel shown = frame.At(x, y);
        sum[0] += shown.r, sum[1] += shown.g, sum[2] += shown.b;
      }
    return std::array<double, 3>{sum[0] / count, sum[1] / count, sum[2] / count};
  };
  const auto apart = [](const std::array<double, 3>& one, const std::array<double, 3>& other) {
    return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]);
  };
  std::map<std::string, std::array<double, 3>> looks;
  for (const Ref<SceneObject>& slot : player.Find("tabCtrl")->Children()) {
    if (!slot->ActiveInHierarchy()) continue;
    const std::vector<Ref<Label>> caption = slot->GetAllInChildren<Label>();
    if (!caption.empty()) looks[caption.front()->Text()] = mean(slot);
  }
  std::set<std::string> standing;
  for (const auto& [caption, look] : looks) standing.insert(caption);
  EXPECT_EQ(standing, shown) << "the tabs standing";
  ASSERT_TRUE(looks.contains(chosen));
  for (const auto& [caption, look] : looks) {
    if (caption == chosen) continue;
    EXPECT_GT(apart(look, looks[chosen]), 60) << caption << " looks chosen beside " << chosen;
    for (const auto& [other, its] : looks)
      if (other != chosen) EXPECT_LT(apart(look, its), 30) << caption << " and " << other << " look unalike";
  }
}

TEST_F(TournamentPredictionJourney, APredictionConfirmedAfterItsTermIsNotSentAndThePageReloads) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Tap("forecastButton").Sees("順位予想");
  const auto end = server["guild_tournament_battles"].At(1)["predict_end_at"].Int();
  SkipTime(TimeSpan::FromSeconds(static_cast<double>(end - server.World().Now() + 1)));
  player.Tap("予想を確定する").Sees("予想期間ではありません").Shot("tournament/term_over");
  player.Tap("閉じる");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("トーナメント").Wait(1);
  EXPECT_TRUE(player.CanSee("forecastHideButton"));
  EXPECT_LT(BrightestAcross(player, "forecastHideButton"), 225) << "the refused prediction looks live";
  EXPECT_EQ(server.Count("tournament/bet"), 0);
  EXPECT_EQ(server.Count("tournament/index"), 2) << "the page is loaded again";
}

// The prediction's reward is held to the event's most, however high the odds of its rows add up: eight rows of odds
// of 1.3 and more pass 10 in every order.
TEST_F(TournamentPredictionJourney, ThePredictionsRewardStopsAtTheEventsMost) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  server["guild_tournament_battles"].At(1)["max_reward"] = 10;
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Tap("forecastButton").Sees("順位予想").Wait(0.5f);
  const auto reward = [&] { return player.Find("oddsRewardLabel")->Get<Label>()->PlainText(); };
  EXPECT_EQ(reward(), "10");
  player.Tap(Row("紅蓮の牙")).Tap(Row("はじまりの丘")).Wait(0.5f);
  EXPECT_EQ(reward(), "10") << "the far places' long odds";
}

// A page opened in the last seconds of the qualifying, after its last battle, offers the prediction as soon as its
// term begins at midnight.
TEST_F(TournamentPredictionJourney, ThePredictionOpensOnThePageAsItsTermBegins) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  const std::int64_t midnight = server.World().Now() + 14 * 3600;
  server["guild_tournament_battles"].At(1).Set({{"qualifying_end_at", midnight - 1},
                                                {"predict_start_at", midnight},
                                                {"predict_end_at", midnight + 86400 - 60},
                                                {"tournament_start_at", midnight + 86400}});
  SkipTime(TimeSpan::FromSeconds(static_cast<double>(midnight - 60 - server.World().Now())));
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);
  ASSERT_LT(server.World().Now(), midnight);
  EXPECT_FALSE(player.CanSee("forecastButton"));
  EXPECT_TRUE(player.CanSee("forecastHideButton"));
  EXPECT_LT(BrightestAcross(player, "forecastHideButton"), 225) << "the refused prediction looks live";
  player.Shot("tournament/prediction_not_yet");
  player.WaitFor([&] { return player.CanTap("forecastButton"); }, 70);
  EXPECT_GE(server.World().Now(), midnight);
  EXPECT_LE(server.World().Now(), midnight + 2);
  EXPECT_FALSE(player.CanSee("forecastHideButton"));
  player.Wait(0.5f);
  EXPECT_GT(BrightestAcross(player, "forecastButton"), 240) << "the open prediction looks spent";
  player.Sees("予想に参加して報酬ゲットしちゃお！").Tap("forecastButton").Sees("順位予想");
}

// The page left open past the prediction's last minute closes the prediction and names the final's term, as the page
// opened then would: it offered 順位を予想する, which the server no longer took, under 予想期間.
TEST_F(TournamentPredictionJourney, ThePredictionClosesOnThePageAsItsTermEnds) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);
  ASSERT_TRUE(player.CanTap("forecastButton"));
  const auto term = [&] { return player.Find("tournamentBattleTarmLabel")->Get<Label>()->PlainText(); };
  ASSERT_THAT(term(), testing::StartsWith("予想期間"));
  const auto end = server["guild_tournament_battles"].At(1)["predict_end_at"].Int();
  SkipTime(TimeSpan::FromSeconds(static_cast<double>(end - server.World().Now() + 1)));
  player.WaitFor([&] { return !player.CanSee("forecastButton"); }, 2);
  EXPECT_TRUE(player.CanSee("forecastHideButton"));
  EXPECT_THAT(term(), testing::StartsWith("決勝期間"));
  player.Shot("tournament/prediction_over");
}

TEST_F(TournamentPredictionJourney, AGuildOfTheBracketSeesItsNextMatchAndItsMembers) {
  server["tournament_entries"].At(8)["guild_id"] = 1;  // the player's guild came eighth
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("第一試合").Sees("12:00").Sees("VS").Wait(1);
  player.Sees("暁の旅団")
      .Sees("蒼穹騎士団")
      .Shot("tournament/next_battle")
      .DoesNotSee("トーナメントに出場していません");
  player.Tap("nbGuildName").Sees("メンバー").Sees("アルト").Shot("tournament/own_guild_detail");
  player.DoesNotSee("予想順位ごとのオッズ");
  player.Back().Wait(0.5f);
  player.Tap(player.Find("nbGuildName")->Parent()->Parent()->Children().back()->Find("nbGuildName"));
  WaitForPage<GuildPage>().Sees("蒼穹騎士団");
}

// The first stage was played yesterday.
struct TournamentStageJourney : TournamentJourney {
  TournamentStageJourney() : TournamentJourney("tournament_stage1") {}
};

TEST_F(TournamentStageJourney, TheStageResultPlaysOnceAndTheBracketLeadsToMatchesAndGuilds) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  player.WaitFor("どのギルドが次に駒を進めたのか", 5).Shot("tournament/stage_result_start");
  TapThrough(1).WaitFor("最後まで目が離せません！", 5).Shot("tournament/stage_result_winners");
  EXPECT_TRUE(player.Find("brVictory")->ActiveInHierarchy()) << "the first qualifier won its match";
  TapThrough(3);
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>()
      .Sees("決勝期間")
      .Wait(1)
      .Shot("tournament/main_top_stage1");
  // The player's guild is not among the eight, and the page says so.
  player.Sees("あなたのギルドはトーナメントに出場していません");
  EXPECT_EQ(server.Count("tournament/index"), 1) << "the page was rebuilt from the answer it had";
  EXPECT_EQ(server.Count("tournament/qualifying"), 0);

  player.Tap("トーナメント表").Sees("トーナメント表").Shot("tournament/bracket_popup");
  // The losers' bracket for fifth place has guilds, those for seventh and third none yet.
  ExpectOnlyTheChosenTabStandsOut(player, "優勝", {"優勝", "5位"});
  // The first stage's winners stand one level up, its losers muted below.
  EXPECT_EQ(Ways("bracketMain"), Named({{2, {1, 1, false}},
                                        {5, {1, 1, false}},
                                        {4, {1, 1, false}},
                                        {7, {1, 1, false}},
                                        {3, {0, 0, true}},
                                        {6, {0, 0, true}},
                                        {8, {0, 0, true}},
                                        {9, {0, 0, true}}}));
  EXPECT_FALSE(player.CanTap("bp05")) << "the second stage is not yet decided";
  player.Tap("bp01").Sees("1,184,230").Sees("856,300").Shot("tournament/match_detail");
  EXPECT_EQ(player.Find("battleNameSprite")->Get<Sprite>()->SpriteName(), "TournamentTablePopup_Title_MainBattle_01");
  player.Back().Wait(0.5f);
  player.Tap(Target("5位")).Wait(0.5f).Shot("tournament/bracket_losers");
  player.Tap(player.Find("bracket5th")->Find("Object")->Find("guildInfoButton"));
  WaitForPage<GuildPage>().Sees(server["guilds"].At(9)["label"].Text());
  player.Back();
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);
  EXPECT_TRUE(player.Find("bracket5th")->ActiveInHierarchy()) << "the bracket reopens on the losers' tab";
  EXPECT_EQ(server.Count("tournament/index"), 1);
  // Once: the bracket opened again, or the page entered again, starts on the main tab.
  player.Back().Wait(0.5f).Tap("トーナメント表").Sees("トーナメント表").Wait(0.5f);
  EXPECT_TRUE(player.Find("bracketMain")->ActiveInHierarchy());
  EXPECT_FALSE(player.CanSee("bracket5th"));
  player.Back().Wait(0.5f);
  player.Restart();
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("決勝期間").Wait(1);
  EXPECT_FALSE(player.CanSee("bracketMain") || player.CanSee("bracket5th"));
  // Past the prediction's term its grey button says so, and the page comes again.
  const int loads = server.Count("tournament/index");
  player.ScrollTo("forecastHideButton").Tap("forecastHideButton").Sees("予想期間ではありません").Tap("閉じる");
  player.WaitFor([&] { return server.Count("tournament/index") == loads + 1; });
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Sees("決勝期間");
}

// The second stage was played last night: its winners stand two levels up, and the losers of both stages are muted.
struct TournamentSecondStageJourney : TournamentJourney {
  TournamentSecondStageJourney() : TournamentJourney("tournament_stage2") {}
};

TEST_F(TournamentSecondStageJourney, TheBracketMutesTheLosersOfBothStages) {
  // The page's own table, once the stage's result has been seen: every loser's name muted, the winners' lit.
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_BATTLE_SECOND_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>()
      .Sees("決勝期間")
      .Wait(1)
      .Shot("tournament/main_top_stage2");
  std::map<std::string, bool> muted;
  for (const Ref<Label>& name : World::FindComponents<Label>()) {
    if (name->Object()->Name() == "lineName" && !name->PlainText().empty())
      muted[name->PlainText()] = name->GetColor() == DataName::LOSE_COLOR;
  }
  const auto named = [this](std::initializer_list<std::pair<int, bool>> byGuild) {
    std::map<std::string, bool> byName;
    for (const auto& [id, lost] : byGuild) byName[server["guilds"].At(id)["label"].Text()] = lost;
    return byName;
  };
  EXPECT_EQ(muted, named({{2, false}, {7, false}, {5, true}, {4, true}, {3, true}, {6, true}, {8, true}, {9, true}}));
  player.Restart();

  SignIn();
  std::shared_ptr<TournamentData> data;
  const Request index =
      GuildTournamentBattleApi::Index([&](const Data& answer) { data = std::make_shared<TournamentData>(answer); });
  player.WaitFor([&] { return !index.IsRunning(); });
  ASSERT_TRUE(data);
  OpenPopup<GuildTournamentBattleTournamentPopup>({.data = data})
      .Sees("トーナメント表")
      .Shot("tournament/bracket_stage2");
  // 2 and 7 go to the final; 5 and 4 fell in the second stage, 3, 6, 8 and 9 in the first.
  EXPECT_EQ(Ways("bracketMain"), Named({{2, {2, 2, false}},
                                        {7, {2, 2, false}},
                                        {5, {1, 0, true}},
                                        {4, {1, 0, true}},
                                        {3, {0, 0, true}},
                                        {6, {0, 0, true}},
                                        {8, {0, 0, true}},
                                        {9, {0, 0, true}}}));
}

// The final was played last night, and the player had predicted the places.
struct TournamentFinalJourney : TournamentJourney {
  TournamentFinalJourney() : TournamentJourney("tournament_final") {}
};

// After the final every bracket is drawn: who stands how far up, lit as a winner or muted as a loser, each placement
// bracket filled with the losers it is played by, and each match's points open once it is decided.
TEST_F(TournamentFinalJourney, AfterTheFinalTheBracketDrawsEveryGuildsWay) {
  SignIn();
  std::shared_ptr<TournamentData> data;
  const Request index =
      GuildTournamentBattleApi::Index([&](const Data& answer) { data = std::make_shared<TournamentData>(answer); });
  player.WaitFor([&] { return !index.IsRunning(); });
  ASSERT_TRUE(data);
  OpenPopup<GuildTournamentBattleTournamentPopup>({.data = data}).Sees("トーナメント表");
  // The champion 2 beat 7 in the final; 5 and 4 fell in the second stage, 3, 6, 8 and 9 in the first.
  EXPECT_EQ(Ways("bracketMain"), Named({{2, {3, 3, false}},
                                        {7, {2, 0, true}},
                                        {5, {1, 0, true}},
                                        {4, {1, 0, true}},
                                        {3, {0, 0, true}},
                                        {6, {0, 0, true}},
                                        {8, {0, 0, true}},
                                        {9, {0, 0, true}}}));
  // The way a guild went, as far as it came, stands out from the lines that nobody took, as a graphic must to be
  // seen (a contrast of 3 to 1): the runner-up's way looked like the rest of the bracket, as if it had been dropped.
  const Color unplayed = player.Find("bracketMain")->Find("bracketBase")->Children().at(0)->Get<Widget>()->GetColor();
  for (const auto& [guild, level] : {std::pair{7, 1}, {5, 0}}) {
    EXPECT_GE(Contrast(LineColor("bracketMain", server["guilds"].At(guild)["label"].Text(), level), unplayed), 3)
        << "the way of guild " << guild;
  }
  // Of the first stage's losers 3 and 6 won their next match, 3 then the one for fifth place.
  ExpectOnlyTheChosenTabStandsOut(player, "優勝", {"優勝", "3位", "5位", "7位"});
  player.Tap("5位").Wait(0.5f);
  ExpectOnlyTheChosenTabStandsOut(player, "5位", {"優勝", "3位", "5位", "7位"});
  EXPECT_EQ(Ways("bracket5th"), Named({{3, {2, 2, false}}, {6, {1, 0, true}}, {9, {0, 0, true}}, {8, {0, 0, true}}}));
  player.Tap("7位").Wait(0.5f);
  EXPECT_EQ(Ways("bracket7th"), Named({{9, {1, 1, false}}, {8, {0, 0, true}}}));
  player.Tap("3位").Wait(0.5f).Shot("tournament/bracket_third_place");
  EXPECT_EQ(Ways("bracket3rd"), Named({{4, {1, 1, false}}, {5, {0, 0, true}}}));
  // The match for third place: each side with its own name, points and result.
  player.Tap("bp11").Sees(server["guilds"].At(4)["label"].Text());
  EXPECT_EQ(player.Find("battleNameSprite")->Get<Sprite>()->SpriteName(), "TournamentTablePopup_Title_3th");
  const Rec<TournamentBattleInfos> third =
      Seq::FirstOrNull(data->BattleInfos, [](const auto& match) { return match->No == 11; });
  ASSERT_TRUE(third);
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->Text(); };
  const auto sprite = [&](const char* id) { return player.Find(id)->Get<Sprite>()->SpriteName(); };
  EXPECT_EQ(text("guildSideANameLabel"), server["guilds"].At(third->SideAGuildId)["label"].Text());
  EXPECT_EQ(text("guildSideBNameLabel"), server["guilds"].At(third->SideBGuildId)["label"].Text());
  EXPECT_EQ(text("guildSideABpLabel"), Format("{0:#,0}", third->SideAGuildBattleP));
  EXPECT_EQ(sprite("guildSideAWinLoseSprite"), third->SideAGuildId == 4 ? "Bp_Win" : "Bp_Lose");
  EXPECT_EQ(sprite("guildSideBWinLoseSprite"), third->SideBGuildId == 4 ? "Bp_Win" : "Bp_Lose");
}

// A guild battle since the final moved the champion's rating on: the final places and the guild's panel name the
// rating that its guild page and the rating list show, in whole points as they write it (they named the rating that
// the tournament began with, and wrote it with hundredths that no other screen shows).
TEST_F(TournamentFinalJourney, TheFinalPlacesNameEachGuildsRatingAsItStands) {
  for (const char* key :
       {DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, DataName::PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID,
        DataName::PREFS_KEY_TOURNAMENT_BATTLE_SECOND_RESULT_ID, DataName::PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID,
        DataName::PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID}) {
    PrefsX::SetLong(key, 1);
  }
  server::MoveRating(server["guilds"].At(2), 16);
  StartGame().Tap("tournamentBattleInfoButton");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);
  player.Tap("最終結果").Sees("蒼穹騎士団").Wait(1).Shot("tournament/final_places_rated");
  EXPECT_EQ(player.Find("rankRateLabel")->Get<Label>()->Text(), "Rt 1896");
  player.Tap("蒼穹騎士団").Sees("総BP").Shot("tournament/final_guild_rated");
  EXPECT_EQ(player.Find("rbGuildRt")->Get<Label>()->Text(), "1896");
}

TEST_F(TournamentFinalJourney, TheFinalResultThenTheForecastCountsUpToTheRewardThenTheFinalPlaces) {
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
  StartGame().Tap("tournamentBattleInfoButton");
  player.WaitFor("最終結果発表です！", 5).Shot("tournament/final_result_start");
  TapAfter("最終結果発表です！").WaitFor("本当におめでとうございます", 5).Sees("蒼穹騎士団");
  player.Shot("tournament/final_result_winner");
  EXPECT_GE(ExpectSparklesUnderTheWords("the podium"), 1);
  TapAfter("本当におめでとうございます");
  TapAfter("このようになりました。");
  player.Shot("tournament/final_result_places");
  ExpectButtonsWholeAboveTheFooter("the tournament's final places");
  TapAfter("楽しみに待っていてくださいね");
  // The forecast: every guild judged, then the reward counted.
  player.Wait(5).Shot("tournament/forecast_judged");
  // Each judge stands beside the place the guild took, which it compares with the one foreseen.
  std::set<std::string> places;
  for (const Ref<Label>& label :
       World::FindComponent<GuildTournamentBattleForecastResultCtrl>()->Object()->GetAllInChildren<Label>()) {
    if (label->Object()->Id() == "fcFinal") places.insert(label->Text());
  }
  EXPECT_EQ(places, (std::set<std::string>{"1位", "2位", "3位", "4位", "5位", "6位", "7位", "8位"}));
  // Beside each guild, the place that the player foresaw for it: each of the eight once.
  std::set<std::string> foreseen;
  for (const Ref<Sprite>& balloon :
       World::FindComponent<GuildTournamentBattleForecastResultCtrl>()->Object()->GetAllInChildren<Sprite>()) {
    if (balloon->Object()->Id() == "fcBalloon") foreseen.insert(balloon->SpriteName());
  }
  std::set<std::string> eachPlace;
  for (int place = 1; place <= 8; ++place) {
    eachPlace.insert("TournamentProduction_ForecastResult_Icon_Balloon_0" + std::to_string(place));
  }
  EXPECT_EQ(foreseen, eachPlace);
  // The prediction foresaw four of the places: four judges say so, the other four the opposite.
  std::map<std::string, int> judged;
  const std::function<void(const Ref<SceneObject>&)> count = [&](const Ref<SceneObject>& object) {
    if (object->ActiveSelf()) ++judged[object->Id()];
    for (const Ref<SceneObject>& child : object->Children()) count(child);
  };
  count(World::FindComponent<GuildTournamentBattleForecastResultCtrl>()->Object());
  EXPECT_EQ(judged["fcCorrect"], 4);
  EXPECT_EQ(judged["fcInCorrect"], 4);
  player.Tap("touchBlock").Wait(0.8f).Shot("tournament/forecast_counting", 0);
  player.Wait(2);
  EXPECT_EQ(player.Find("rewardCountLabel")->Get<Label>()->Text(), "9");
  // The count says what it counts: the reward item's name stands beside it, here and on the page after.
  const std::string reward = server["items"].At(30102)["label"].Text();
  EXPECT_EQ(player.Find("rewardNameLabel")->Get<Label>()->Text(), reward);
  player.Shot("tournament/forecast_counted");
  ExpectButtonsWholeAboveTheFooter("the forecast's reward");
  player.Tap("touchBlock");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1).Sees("イベントは終了しました").Sees("9");
  player.Shot("tournament/main_top_final");
  // The panel under the bracket says how each guild's prediction fared, the four wrong ones too.
  std::map<std::string, int> verdicts;
  const std::function<void(const Ref<SceneObject>&)> tell = [&](const Ref<SceneObject>& object) {
    if (object->ActiveInHierarchy()) ++verdicts[object->Id()];
    for (const Ref<SceneObject>& child : object->Children()) tell(child);
  };
  tell(player.Find("resultForecastUI"));
  EXPECT_EQ(verdicts["rfRight"], 4);
  EXPECT_EQ(verdicts["rfWrong"], 4);
  ExpectLegend("bracketLegend", {"予選の順位"}, "objUIRoot");
  ExpectLegend("bracketForecastLegend", {"予想した順位"}, "objUIRoot");
  ExpectLegend("forecastLegend", {"予選の順位", "予想した順位"}, "objUIRoot");
  // The word that the player's guild plays no part stands clear of the bracket's word of every stage, the longest
  // (「まもなく開幕！」 before the first match) too, which ran into it.
  const Rect notIn = Placement(*player.Find("notInBracketLabel")).Bounds();
  int phases = 0;
  for (const Ref<Label>& phase : player.Find("tournamentEffecrUI")->GetAllInChildren<Label>(Inactive::Include)) {
    const Rect word = Placement(*phase->Object()).Bounds();
    EXPECT_FALSE(word.Empty()) << phase->Text();
    EXPECT_TRUE(notIn.Intersect(word).Empty()) << phase->Text();
    ++phases;
  }
  EXPECT_EQ(phases, 4);
  EXPECT_EQ(server.Count("tournament/index"), 1);
  EXPECT_EQ(player.Find("rfRewardName")->Get<Label>()->Text(), reward);
  // The odds' two tabs stand with the odds: over the bracket a tap on one lit it and changed nothing in sight.
  EXPECT_FALSE(player.CanSee("TOP4") || player.CanSee("TOP8"));

  // After the final every guild keeps one place that the results have not ruled out: the one it finished in.
  player.Tap("オッズ表").Wait(0.5f).Shot("tournament/odds_final");
  for (const auto& row : player.Find("cols")->Children()) {
    int open = 0;
    for (const Ref<Label>& odds : row->GetAllInChildren<Label>()) {
      if (odds->Object()->Id() == "oddsValue" && odds->GetColor() != DataName::LOSE_ODDS_COLOR) ++open;
    }
    EXPECT_EQ(open, 1) << row->Find("oddsGuild")->Get<Label>()->Text();
  }
  // The two tabs of the table: the one shown lit, the other to tap.
  const auto oddsTabs = [&] {
    return std::vector<bool>{player.CanSee("oddsButtonTop4Off"), player.CanSee("oddsButtonTop4On"),
                             player.CanSee("oddsButtonTop8Off"), player.CanSee("oddsButtonTop8On")};
  };
  // Each tab changes the table: TOP4 leaves the first four places, drawn larger; TOP8 brings back all eight.
  const auto placesShown = [&] {
    std::vector<std::string> shown;
    for (int place = 1; place <= 8; ++place) {
      if (player.CanSee(std::to_string(place) + "位")) shown.push_back(std::to_string(place));
    }
    return shown;
  };
  const auto firstOddsWidth = [&] { return player.Find("oddsValue")->WorldScale().x; };
  const std::vector<std::string> allEight{"1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(oddsTabs(), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(placesShown(), allEight);
  const float eightWide = firstOddsWidth();
  player.Tap("oddsButtonTop4Off").Wait(0.5f).Shot("tournament/odds_top4");
  EXPECT_EQ(oddsTabs(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(placesShown(), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_GT(firstOddsWidth(), eightWide * 1.2f);
  player.Tap("oddsButtonTop8Off").Wait(0.5f);
  EXPECT_EQ(oddsTabs(), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(placesShown(), allEight);
  EXPECT_NEAR(firstOddsWidth(), eightWide, 0.01f);
  // The lit tab takes a tap and changes nothing.
  player.Tap("oddsButtonTop8On").Wait(0.5f);
  EXPECT_EQ(oddsTabs(), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(placesShown(), allEight);
  player.Tap("トーナメント").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("TOP4") || player.CanSee("TOP8"));
  // The rewards open their page.
  player.ScrollTo("報酬").Tap("報酬");
  WaitForPage<WebViewPage>();
  player.WaitFor([&] { return server.Count("web/tournament/rewards") == 1; }).Back();
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);

  const int loadsBeforeTheResult = server.Count("tournament/index");
  player.Tap("最終結果");
  // The seventh place stands above the eighth by its match, though its rating is lower: the page says so.
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>()
      .Sees("蒼穹騎士団")
      .Sees("はじまりの丘")
      .Shot("tournament/final_places");
  player.Sees("順位は決勝トーナメントの勝敗で決まります");
  EXPECT_EQ(server.Count("tournament/index"), loadsBeforeTheResult + 1);
  EXPECT_EQ(player.Find("rankGuildLabel")->Get<Label>()->Text(), "蒼穹騎士団");
  player.Tap("トーナメント表").Sees("トーナメント表").Shot("tournament/bracket_final");
  // The tabs stand in the order of the places they decide.
  std::vector<float> tabs;
  for (const char* tab : {"優勝", "3位", "5位", "7位"})
    tabs.push_back(player.Find(Target(tab).In("tabCtrl"))->Position().x);
  EXPECT_TRUE(std::ranges::is_sorted(tabs)) << tabs[0] << " " << tabs[1] << " " << tabs[2] << " " << tabs[3];
  player.Tap(Target("5位")).Wait(0.5f).Shot("tournament/bracket_final_5th");
  player.Tap(Target("7位")).Wait(0.5f).Shot("tournament/bracket_final_7th");
  player.Tap(Target("3位")).Wait(0.5f).Shot("tournament/bracket_final_3rd");
  player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });

  // The player's own guild, which played no part in the bracket, leads to the event's top, which says so; each place
  // leads to that guild's own view of the event; the way of playing opens its page.
  const auto shownGuild = [&] { return player.Find("rbGuildName")->Get<Label>()->Text(); };
  player.Tap("自分のギルド");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1).Sees(
      "あなたのギルドはトーナメントに出場していません");
  player.DoesNotSee("順位は決勝トーナメントの勝敗で決まります");
  player.ScrollTo("最終結果").Tap("最終結果");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1).Tap(Target("rankOpenButton").Nth(0));
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1);
  EXPECT_EQ(shownGuild(), "蒼穹騎士団");
  // Its members open in a window over the view, which the back key takes away.
  player.Tap("メンバー").WaitFor([] { return PopupManager::IsPopupShowing(); });
  player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  player.ScrollTo("最終結果").Tap("最終結果");
  WaitForPage<TournamentBattle::GuildTournamentBattlePage>().Wait(1).Tap("遊び方");
  WaitForPage<WebViewPage>();
  player.WaitFor([&] { return server.Count("web/tournament/about") == 1; });

  // The reward that the forecast counted up to waits in the present box.
  OpenPage<PresentPage>().Sees("トーナメント予想の報酬です。").Sees("英雄の証").Sees("9個");
  player.Shot("tournament/forecast_present");
}

}  // namespace
}  // namespace olvane
