#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "events/scout/scout_drop_views.h"
#include "events/scout/scout_page.h"
#include "framework/date_time_util.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "gacha/screens.h"
#include "home/field/home_me_ctrl.h"
#include "home/screens.h"
#include "model/preferences/setting_scout.h"
#include "model/scout/user_scout.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "startup/title/screens.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/home_counts.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

class ScoutJourney : public JourneyTest {
 protected:
  ScoutJourney() : JourneyTest("scout") { Setting::ScoutEvent::SetSavedDataEventId(1); }

  // The scene, as the gate opens it.
  Player& OpenScout() {
    OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
    return WaitForPage<ScoutPage>();
  }

  void SettleNext(const char* outcome) { server["user_scouts"].At(1)["_next_outcome"] = outcome; }

  // From the orb's first line to the two words of the scout's answer.
  Player& ScoutWith(const char* button) {
    const int before = server.Count("scout/scout");
    player.WaitFor(button, 20).Tap(button);
    player.WaitFor([&] { return server.Count("scout/scout") == before + 1; });
    return player.WaitFor("m_LeftBtn", 10);
  }

  int Amount(std::int64_t item) { return User::Me()->Amount(item); }
};

TEST_F(ScoutJourney, AFirstScoutDropsInWinsTheOrbWithAWordAndGoesHome) {
  SettleNext("won");
  SignIn();
  OpenScout().Shot("scout/drop", 0.5f);
  player.WaitFor([&] { return server.Count("scout/encounter") == 1; }, 20);
  player.WaitFor("m_BtnScoutMin", 20).Sees("ふふん、ボクを仲間にしたいの？").Shot("scout/encounter", 1);
  ScoutWith("m_BtnScoutMin").Shot("scout/talk_words", 0.6f).Tap("m_LeftBtn");
  player.WaitFor("成功!", 10).Shot("scout/won", 0.4f);
  player.WaitFor("よろしくね、マスター！", 5).DoesNotSee("ふふん、ボクを仲間にしたいの？").Shot("scout/won_line", 0.3f);
  player.WaitFor("獲得報酬", 10).Shot("scout/rewards", 0.5f).TapAt({360, 200});
  // The event's reward counts points and the orb's reward scouts won, each in its own words.
  player.WaitFor("次の目標", 5).Sees("総スカウト成功数：1").Sees("あと 0 回").Sees("イベントP：");
  const std::vector<std::string> texts = player.VisibleTexts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
    return text.starts_with("あと ") && text.ends_with(" P") && text != "あと 0 P";
  })) << "the points still needed for the event's next reward";
  player.Shot("scout/goals", 0.5f).TapAt({360, 200});
  WaitForPage<HomeQuestPage>().Wait(1);
  ExpectCountsClearOfTheSign(player);
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
  EXPECT_EQ(Setting::ScoutEvent::ShowedTalkTutorialEventId(), 1) << "the talk tutorial is shown once an event";
}

// Out of SP, the home's scout panel counts down to the SP that the server gives next, once an interval has passed
// since the last was counted; and with it the SP comes back.
TEST_F(ScoutJourney, TheHomePanelCountsDownToTheNextSp) {
  server.PauseActors();
  const std::int64_t due = server.World().Now() - 30 + 180;
  server["user_scouts"].At(1).Set(
      {{"sp", 0}, {"max_sp", 5}, {"sp_recover_interval", 180}, {"sp_updated_at", server.World().Now() - 30}});
  StartGame().WaitFor("m_ScoutPCountTime", 10).Wait(1.5f).Shot("scout/home_sp_countdown");
  // The seconds that the panel shows left, and those left until the SP is due.
  const auto shown = [&] {
    const std::string text = player.Find("m_ScoutPCountTime")->Get<Label>()->PlainText();
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
  };
  const auto left = [&] {
    return static_cast<double>(due) - DateTimeUtil::UnixTimeMilliseconds(Times::Now()) / 1000.0;
  };
  ASSERT_GT(left(), 100);
  EXPECT_NEAR(shown(), left(), 1.5);
  SkipTime(TimeSpan::FromSeconds(60));
  player.Wait(1.5f);
  EXPECT_NEAR(shown(), left(), 1.5);
  // Its last second reads 00:01: 00:00 comes only with the SP.
  SkipTime(TimeSpan::FromSeconds(left() - 1.5));
  player.Wait(1.2f);
  ASSERT_GT(left(), 0);
  EXPECT_EQ(shown(), 1) << left();
  SkipTime(TimeSpan::FromSeconds(90));
  player.WaitFor([&] { return player.Find("m_ScoutP")->Get<Label>()->PlainText() == "1/5"; }, 5);
}

// The 新人 badge beside the scout power stands for the rookie's bonus: a player who is no longer a rookie has none.
TEST_F(ScoutJourney, OnlyARookieSeesTheRookieBadgeBesideTheScoutPower) {
  const auto badgeShown = [&] {
    player.WaitFor("m_BtnScoutMin", 20);
    const Ref<SceneObject> badge = player.Find("m_ForcastSPowerValLabel")->Parent()->Find("m_RookieBonusBadge");
    return badge && badge->ActiveInHierarchy();
  };
  SettleNext("won");
  SignIn();
  OpenScout();
  EXPECT_FALSE(badgeShown()) << "a player who is no longer a rookie";
  player.Restart();
  server.Me()["is_rookie"] = true;
  SignIn();
  OpenScout();
  EXPECT_TRUE(badgeShown()) << "a rookie below the bonus's limit";
}

// During the talk tutorial a tap does not cut the drop short; once the tutorial has been shown, it does.
TEST_F(ScoutJourney, ATapCutsTheDropShortOnlyOnceTheTalkTutorialHasBeenShown) {
  const auto secondsToTheEncounter = [&] {
    OpenScout().Wait(0.5f);
    const double tapped = Clock::Time();
    player.TapAt({360, 900});
    player.WaitFor([&] { return server.Count("scout/encounter") == 1; }, 20);
    return Clock::Time() - tapped;
  };
  SettleNext("won");
  SignIn();
  const double inTheTutorial = secondsToTheEncounter();
  server.ClearLog();
  player.Restart();
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SignIn();
  const double afterIt = secondsToTheEncounter();
  EXPECT_LT(afterIt, 1.0);
  EXPECT_GT(inTheTutorial, afterIt + 1.0);
}

TEST_F(ScoutJourney, OutOfSpTheOrbWaitsWhileSlimePowderRefillsItForAFullForceScout) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SettleNext("continued");
  SignIn();
  OpenScout();
  ScoutWith("m_BtnFullScout").Tap("m_RightBtn");
  player.WaitFor("もう一押し!", 10).Shot("scout/onemore", 0.3f);
  player.WaitFor("m_BtnStaminaRecoverMin", 10).Sees("m_BtnFullScout").Tap("m_BtnStaminaRecoverMin");
  player.WaitFor("2回復", 5).Shot("scout/stamina_popup", 0.5f).Tap("2回復").Tap("回復する");
  player.WaitFor([&] { return server.Count("scout/recover_sp") == 1; });
  EXPECT_EQ(server.Last("scout/recover_sp").Field("amount"), "2");
  player.WaitFor([&] { return !player.CanSee("回復する"); }, 5);
  EXPECT_EQ(Amount(21), 11) << "the day's free one paid for the first";
  EXPECT_GT(User::Me()->UserScout()->SpNow(), 0);
  SettleNext("failed");
  ScoutWith("m_BtnFullScout");
  EXPECT_EQ(server.Last("scout/scout").Field("kind"), "2");
  // The footer hears of the stamina every second, but its view changed only four times.
  EXPECT_LE(std::ranges::count_if(
                LoggedLines(),
                [](const std::string& line) { return line.find("ScoutPrepareFooter - SetView") != std::string::npos; }),
            4);
}

// A scout that goes on once more comes back to the words: it lets go of what it held for its effect once, and of
// nobody else's hold, where it let go twice.
TEST_F(ScoutJourney, AScoutThatGoesOnOnceMoreLetsGoOfItsOwnHoldOnly) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SettleNext("continued");
  SignIn();
  OpenScout();
  ScoutWith("m_BtnFullScout").Tap("m_RightBtn");
  std::optional<BlockHold> another(std::in_place);
  player.WaitFor("もう一押し!", 10).WaitFor("m_BtnStaminaRecoverMin", 10).Wait(1);
  EXPECT_TRUE(BlockManager::IsBlock()) << "another's hold went with the scout's";
  another.reset();
  player.WaitFor([] { return !BlockManager::IsBlock(); }, 5);
  EXPECT_EQ(BlockManager::Holds(), 0);
}

TEST_F(ScoutJourney, AnOrbPutOffWaitsAtTheGateUntilItIsGivenUp) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SignIn();
  OpenScout();
  player.WaitFor("m_BtnGiveUp", 20).Tap("m_BtnGiveUp");
  player.WaitFor("m_PutOffButton", 5).Shot("scout/cancel_popup", 0.5f).Tap("m_PutOffButton");
  WaitForPage<HomeQuestPage>();
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout()) << "the orb still waits";

  player.Restart();
  StartGame();
  OpenScout();
  player.WaitFor([&] { return server.Count("scout/encounter") == 2; }, 20);
  player.WaitFor("m_BtnGiveUp", 20).Tap("m_BtnGiveUp").Tap("m_GiveUpButton");
  player.WaitFor([&] { return server.Count("scout/give_up") == 1; });
  WaitForPage<HomeQuestPage>();
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
}

// Each orb met greets the player first: the scene never opens on an answer to a word that was not said. Eight orbs
// are met in turn, each given up at once.
TEST_F(ScoutJourney, EachOrbMetOpensTheTalkOnAGreeting) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SignIn();
  for (int met = 1; met <= 8; ++met) {
    OpenScout();
    player.WaitFor([&] { return server.Count("scout/encounter") == met; }, 20);
    player.WaitFor("m_BtnScoutMin", 20);
    const std::string line = player.Find("m_TalkLabel")->Get<Label>()->PlainText();
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find("そんなことば"), std::string::npos) << "orb " << met << " turns down a word never said";
    if (met == 1) player.Shot("scout/greeting", 0.5f);
    player.Tap("m_BtnGiveUp").Tap("m_GiveUpButton");
    player.WaitFor([&] { return server.Count("scout/give_up") == met; });
    WaitForPage<HomeQuestPage>();
  }
}

// The lost scout's card reads the rarity that the scene showed a second before, the rarity of the orb the server
// would give: セラ stood as SR in the scene and came back as an R card.
TEST_F(ScoutJourney, ALostScoutOffersTheInformationOnTheOrbForGold) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  for (server::Row& orb : server["scout_cards"].All()) orb["_weight"] = orb.Id() == 2 ? 1 : 0;
  SettleNext("failed");
  SignIn();
  OpenScout();
  const auto rarityIn = [&](const Target& sprite) {
    const std::string name = player.Find(sprite)->Get<Sprite>()->SpriteName();
    return name.empty() ? -1 : name.back() - '0';
  };
  player.WaitFor("m_BtnScoutMin", 20);
  const int given = static_cast<int>(server["cards"].At(server["scout_cards"].At(2)["card_id"])["rarity"].Int());
  EXPECT_EQ(rarityIn("m_Rarity"), given) << "the scene's rarity";
  ScoutWith("m_BtnScoutMin").Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Shot("scout/lost", 1);
  EXPECT_EQ(rarityIn(Target("m_Rarity").In("m_ScoutPopupFailed")), given) << "the lost scout's card";
  const int gold = Amount(41);
  EXPECT_FALSE(player.CanSee("購入する")) << "the purchase waits for its button";
  // The orb's next reward for scouts, in its picture.
  player.WaitFor([&] { return player.Find("m_RewardIcon")->Get<Picture>()->GetTexture() != nullptr; }, 5);
  const std::string shownAfter = player.Find("m_GoldAfterLabel")->Get<Label>()->PlainText();
  player.Tap("情報を買う").WaitFor("購入する", 5).Shot("scout/info_buy", 0.5f).Tap("購入する");
  player.WaitFor([&] { return server.Count("scout/buy_info") == 1; });
  WaitForPage<HomeQuestPage>();
  EXPECT_LT(Amount(41), gold);
  EXPECT_EQ(shownAfter, Extentions::ToCommaString(Amount(41))) << "the gold left that the popup promised";
}

TEST_F(ScoutJourney, AFailedEncounterIsSentAgainAndAnOrbThatLeftSendsTheSceneHome) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  server.Next("scout/encounter").Drop();
  SignIn();
  OpenScout();
  player.WaitFor("通信中にエラーが発生しました。\nリトライしますか？", 20).Shot("scout/encounter_failed", 0.3f);
  player.Tap("決定").WaitFor("m_BtnScoutMin", 20);
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout());

  server.Next("scout/scout").Errors("オーブは去ってしまいました。").Add({{"gohome", true}});
  player.Tap("m_BtnScoutMin").WaitFor("オーブは去ってしまいました。", 10).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout()) << "the saved gate is cleared";
}

// An answer without its orb, or one that cannot be read at all, where the scene waited for good on the curtain.
struct ScoutEncounterJourney : ScoutJourney, testing::WithParamInterface<bool> {};

TEST_P(ScoutEncounterJourney, AnEncounterAnsweredWithoutItsOrbIsSentAgain) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  AllowLoggedError("The body is not an answer");
  server::Fault& fault = server.Next("scout/encounter");
  GetParam() ? fault.Garble() : fault.Body("\x80");
  SignIn();
  OpenScout();
  player.WaitFor("通信中にエラーが発生しました。\nリトライしますか？", 20).Tap("決定").WaitFor("m_BtnScoutMin", 20);
  EXPECT_EQ(server.Count("scout/encounter"), 2);
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout());
}

INSTANTIATE_TEST_SUITE_P(Answers, ScoutEncounterJourney, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Unreadable" : "WithoutItsOrb"; });

TEST_F(ScoutJourney, RefusingToSendAFailedEncounterAgainEndsOnTheTitle) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  server.Next("scout/encounter").Drop();
  SignIn();
  OpenScout();
  player.WaitFor("通信中にエラーが発生しました。\nリトライしますか？", 20).Tap("キャンセル");
  WaitForPage<TitlePage>();
}

// The scene sends the player home when its event has ended on the way in; a home that then refuses its entry leaves
// the player on the home they were on and free to act, as any refused entry does, not under the curtain of a change
// that claimed to have gone elsewhere.
TEST_F(ScoutJourney, AnEventOverOnTheWayInGoesHomeAndAHomeThatRefusesLeavesThePlayerFree) {
  server["scout_events"].At(1)["term_to"] = TestServer::START - 60;
  StartGame().Wait(1);
  server.Next("home/init").Errors("ただいま混み合っています。");
  // As the gate opens it.
  PageManager::GoScene<ScoutPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
  player.WaitFor("イベントは終了しました", 20).Tap("閉じる");
  player.WaitFor("ただいま混み合っています。", 20).Tap("閉じる").Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
  EXPECT_FALSE(PageManager::GetTransitionEffect()->IsShowing()) << "the curtain of the refused change is gone";
  player.Tap("buttonHome");
  WaitForPage<HomeQuestPage>();
}

class ScoutGateJourney : public FieldJourneyTest {
 protected:
  ScoutGateJourney() : FieldJourneyTest("scout") {}

  // The pictures of which a figure is drawn.
  static std::multiset<std::string> PartsOf(const SceneObject& figure) {
    std::multiset<std::string> parts;
    for (const Ref<Quad>& part : figure.GetAllInChildren<Quad>(Inactive::Include)) parts.insert(part->SpriteName());
    return parts;
  }

  // The hero who falls into the scout's scene and lands there is the hero of the field, drawn of the same parts.
  void ExpectTheFieldsHeroToArrive(const std::multiset<std::string>& hero) {
    for (const bool landing : {false, true}) {
      player.WaitFor(
          [&] {
            const Ref<Component> view = landing ? Ref<Component>(World::FindComponent<ScoutTouchDownView3D>())
                                                : Ref<Component>(World::FindComponent<ScoutDropView3D>());
            return view && view->Object()->ActiveInHierarchy();
          },
          10);
      const Ref<SceneObject> arriving =
          landing ? World::FindComponent<ScoutTouchDownView3D>()->Object()->FindById("m_HeroInnerSceneObject")
                  : World::FindComponent<ScoutDropView3D>()->Object()->FindById("hero");
      ASSERT_TRUE(arriving);
      EXPECT_EQ(PartsOf(*arriving), hero) << (landing ? "the hero who lands" : "the hero who falls");
    }
  }
};

TEST_F(ScoutGateJourney, FiveScoutSlimesOpenTheGateToAWonScoutAndTheHuntStartsAgain) {
  server["user_scouts"].At(1)["_next_outcome"] = "won";
  EnterWith({95, 95, 95, 95, 95});
  player.Sees("ゲートスライム あと").Shot("scout/home_hunting", 0.5f);
  // The row of the home's buttons, shifted for the event, keeps them whole on the screen.
  for (const char* button : {"countdownPresentButton", "bossButton", "missionButton"}) {
    const Rect shown = Placement(*player.Find(button)).Bounds();
    EXPECT_TRUE(shown.min.x >= 0 && shown.max.x <= 720) << button << " runs off the screen";
  }
  // Less the flash of his strike.
  std::multiset<std::string> hero = PartsOf(*World::FindComponent<HomeMeCtrl>()->Object()->FindById("figure"));
  hero.erase("field_slash");
  for (int defeated = 0; defeated < 5; ++defeated) {
    Defeat(Slimes().at(0));
    player.Wait(0.6f);
    // The panel counts down the gate slimes that are still to come.
    if (defeated == 0) EXPECT_EQ(player.Find("m_SlimeCount")->Get<Label>()->PlainText(), "4");
  }
  WaitForPage<ScoutPage>().Shot("scout/gate_drop", 0.3f);
  ExpectTheFieldsHeroToArrive(hero);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_RightBtn");
  player.WaitFor("獲得報酬", 15).Wait(0.5f).TapAt({360, 200});
  player.WaitFor("次の目標", 5).Wait(0.5f).TapAt({360, 200});
  WaitForPage<HomeQuestPage>().WaitFor("ゲートスライム あと", 10);
  EXPECT_EQ(player.Find("m_SlimeCount")->Get<Label>()->PlainText(), "5") << "the hunt starts again";
}

TEST_F(ScoutGateJourney, APutOffOrbWaitsBehindTheGateButtonWithItsTimeLeft) {
  Setting::ScoutEvent::SetSavedDataEventId(1);
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  EnterWith({});
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  WaitForPage<ScoutPage>();
  player.WaitFor("m_BtnGiveUp", 30).Tap("m_BtnGiveUp").Tap("m_PutOffButton");
  WaitForPage<HomeQuestPage>().WaitFor("ゲートへ", 10).Shot("scout/home_gate", 0.5f);
  EXPECT_THAT(player.Find("m_ToGateCloseTime")->Get<Label>()->PlainText(), testing::MatchesRegex("[0-9]:[0-9][0-9]"));
  EXPECT_FALSE(player.CanSee("ゲートスライム あと")) << "the button stands in the place of the hunt's count";
  player.Restart();
  StartGame().WaitFor("ゲートへ", 20).Tap("ゲートへ");
  WaitForPage<ScoutPage>();
  player.WaitFor("m_BtnGiveUp", 30);
  EXPECT_EQ(server.Count("scout/encounter"), 2);
  player.Tap("m_BtnGiveUp").Tap("m_GiveUpButton");
  WaitForPage<HomeQuestPage>().WaitFor("ゲートスライム あと", 10);
  EXPECT_EQ(server.Count("scout/give_up"), 1);
}

TEST_F(ScoutGateJourney, AfterALostScoutHomeShowsTheNextRewardForAMoment) {
  Setting::ScoutEvent::SetSavedDataEventId(1);
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  EnterWith({});
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  WaitForPage<ScoutPage>();
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Tap("閉じる");
  WaitForPage<HomeQuestPage>().WaitFor("次の報酬まで", 10).Shot("scout/home_next_reward", 0.8f);
  player.Wait(4).DoesNotSee("次の報酬まで");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

class ScoutSpJourney : public JourneyTest {
 protected:
  ScoutSpJourney() : JourneyTest("scout") {
    Setting::ScoutEvent::SetSavedDataEventId(1);
    Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  }
};

TEST_F(ScoutSpJourney, PastEveryRewardTheResultShowsOnlyTheOrbsGoalAndHomeNoPreview) {
  server["user_scouts"].At(1)["point"] = 5000;  // beyond the last reward
  for (server::Row& reward : server["scout_rewards"].All()) {
    if (reward["kind"].Int() == 3) reward["kind"] = 4;  // and none of the player's repeats
  }
  server["user_scouts"].At(1)["_next_outcome"] = "won";
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("獲得報酬", 15).Wait(0.5f).TapAt({360, 200});
  player.WaitFor("次の目標", 5).DoesNotSee("イベントポイント報酬").Sees("総スカウト成功数：1");
  player.Wait(0.5f).TapAt({360, 200});
  WaitForPage<HomeQuestPage>();

  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Tap("閉じる");
  WaitForPage<HomeQuestPage>().Wait(1).DoesNotSee("次の報酬まで");
}

TEST_F(ScoutSpJourney, TheGrowthButtonOfALostScoutTakesThePlayerThereRatherThanHome) {
  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Tap("強化する");
  WaitForPage<PowerupTopPage>().Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<PowerupTopPage>());
}

TEST_F(ScoutSpJourney, TheDrawButtonOfALostScoutTakesThePlayerToTheDraws) {
  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Tap("ガチャへ");
  WaitForPage<GachaPage>().Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<GachaPage>());
}

// A single SP left still scouts: the footer offers the scout, not the recovery, which waits until none is left.
TEST_F(ScoutSpJourney, TheLastSpStillScouts) {
  server["user_scouts"].At(1)["sp"] = 1;
  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  // Too few SP for the full power: the scout stands alone in the middle.
  // The footer reads the SP again every second.
  player.WaitFor("m_BtnScoutCenter", 30).Wait(2);
  player.Sees("m_BtnScoutCenter").DoesNotSee("m_BtnStaminaRecoverMin").DoesNotSee("m_BtnStaminaRecoverCenter");
  player.Tap("m_BtnScoutCenter").WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15);
}

// With one slime powder (and at most the day's free one), three SP are more than the player can pay for.
TEST_F(ScoutSpJourney, TheRecoveryOffersAsMuchAsThePowderHeldCovers) {
  server["user_scouts"].At(1)["sp"] = 0;
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", 1}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").WaitFor("回復する", 5);
  player.Wait(0.5f).Shot("scout/stamina_short");
  const auto part = [&](int amount, const char* name) {
    return player.Find(std::to_string(amount) + "回復")->Parent()->Find(name)->ActiveSelf();
  };
  EXPECT_TRUE(part(1, "Normal"));
  EXPECT_TRUE(part(1, "Selected"));
  EXPECT_FALSE(part(1, "Shortage"));
  EXPECT_TRUE(part(3, "Disabled"));
  EXPECT_TRUE(part(3, "Shortage")) << "not enough powder";
  EXPECT_FALSE(part(3, "Normal"));
  EXPECT_TRUE(player.CanSee("m_FreeBalloon"));
}

// SP regained while the recovery is open keeps the amount chosen while it still fits under the maximum, and lowers it
// only once it no longer does.
TEST_F(ScoutSpJourney, RegainedSpLowersTheChosenAmountOnlyOnceItNoLongerFits) {
  server["user_scouts"].At(1).Set(
      {{"sp", 0}, {"max_sp", 5}, {"sp_recover_interval", 180}, {"sp_updated_at", server.World().Now()}});
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", 5}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").WaitFor("回復する", 5);
  const auto selected = [&](int amount) {
    return player.Find(std::to_string(amount) + "回復")->Parent()->Find("Selected")->ActiveSelf();
  };
  player.Tap("3回復");
  ASSERT_TRUE(selected(3));
  SkipTime(TimeSpan::FromSeconds(181));
  player.WaitFor([&] { return player.Find("m_SpNowLabel")->Get<Label>()->Text() == "1"; }, 3);
  EXPECT_TRUE(selected(3)) << "1 + 3 still fits under 5";
  SkipTime(TimeSpan::FromSeconds(360));
  player.WaitFor([&] { return player.Find("m_SpNowLabel")->Get<Label>()->Text() == "3"; }, 3);
  EXPECT_TRUE(selected(2)) << "3 + 3 would pass 5";
  EXPECT_FALSE(selected(3));
}

// With SP of at most two, a recovery of three would pass the maximum: it is greyed, though the powder would pay.
TEST_F(ScoutSpJourney, TheRecoveryFillsSpUpToItsMaximumAndNoFurther) {
  server["user_scouts"].At(1).Set({{"sp", 0}, {"max_sp", 2}});
  server.Me().Set({{"free_powder_used_count", 1}, {"free_powder_used_at", server.World().Now()}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").WaitFor("回復する", 5);
  const auto part = [&](int amount, const char* name) {
    return player.Find(std::to_string(amount) + "回復")->Parent()->Find(name)->ActiveSelf();
  };
  EXPECT_TRUE(part(2, "Normal"));
  EXPECT_TRUE(part(3, "Disabled"));
  EXPECT_FALSE(part(3, "Shortage")) << "the powder is there";
  EXPECT_FALSE(player.CanSee("m_FreeBalloon")) << "the day's free use is spent";
}

// The day's free powder pays with the powder held: an amount greyed by the maximum alone is no shortage of powder.
TEST_F(ScoutSpJourney, TheFreePowderCountsTowardsWhatTheRecoveryCanPay) {
  server["user_scouts"].At(1).Set({{"sp", 0}, {"max_sp", 2}});
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", 2}});
  server.Me().Set({{"free_powder_used_count", 0}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").WaitFor("回復する", 5);
  const auto part = [&](int amount, const char* name) {
    return player.Find(std::to_string(amount) + "回復")->Parent()->Find(name)->ActiveSelf();
  };
  ASSERT_TRUE(player.CanSee("m_FreeBalloon")) << "the day's free use is left";
  EXPECT_TRUE(part(3, "Disabled"));
  EXPECT_FALSE(part(3, "Shortage")) << "two held and the free one pay for three";
}

// With no powder held, the day's free one is all there is: it pays for one recovery and no more, two and three are
// short of powder, and the recovery that it pays spends the free use and no powder (the server refused it as short of
// powder).
TEST_F(ScoutSpJourney, TheDaysFreePowderAloneRecoversOneSp) {
  server["user_scouts"].At(1)["sp"] = 0;
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", 0}});
  server.Me().Set({{"free_powder_used_count", 0}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").WaitFor("回復する", 5);
  player.Wait(0.5f).Shot("scout/stamina_free_only");
  const auto part = [&](int amount, const char* name) {
    return player.Find(std::to_string(amount) + "回復")->Parent()->Find(name)->ActiveSelf();
  };
  ASSERT_TRUE(player.CanSee("m_FreeBalloon"));
  EXPECT_TRUE(part(1, "Selected"));
  EXPECT_FALSE(part(1, "Shortage"));
  for (const int amount : {2, 3}) {
    EXPECT_TRUE(part(amount, "Disabled")) << amount;
    EXPECT_TRUE(part(amount, "Shortage")) << amount << ": the free one alone pays for one";
  }
  player.Tap("回復する");
  player.WaitFor([&] { return server.Count("scout/recover_sp") == 1; });
  player.WaitFor([&] { return !player.CanSee("回復する"); }, 5);
  EXPECT_EQ(server.Last("scout/recover_sp").Field("amount"), "1");
  EXPECT_GT(server["user_scouts"].At(1)["sp"].Int(), 0);
  EXPECT_EQ(server.Me()["free_powder_used_count"].Int(), 1);
  EXPECT_EQ((*server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}}))["amount"].Int(), 0);
}

TEST_F(ScoutSpJourney, ARefusedRecoveryClosesThePopupAndLeavesItsButtonAndTheWayHomeUsable) {
  server["user_scouts"].At(1)["sp"] = 0;
  server.Next("scout/recover_sp").Errors("ただいま混み合っています。");
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnStaminaRecoverCenter", 30).Tap("m_BtnStaminaRecoverCenter").Tap("回復する");
  player.WaitFor("ただいま混み合っています。", 10).Tap("閉じる");
  player.WaitFor([&] { return !player.CanSee("回復する"); }, 5);
  server.Next("scout/recover_sp").Errors("もう一度お試しください。");
  player.Tap("m_BtnStaminaRecoverCenter").Tap("回復する");
  player.WaitFor("もう一度お試しください。", 10).Tap("閉じる");
  EXPECT_EQ(server.Count("scout/recover_sp"), 2);
  player.WaitFor([&] { return !player.CanSee("回復する"); }, 5);
  EXPECT_EQ(User::Me()->UserScout()->SpNow(), 0);

  // One that cannot be read is one lost: the connection's alert, then the popup closes as for a refusal, and the
  // recovery can be asked again.
  AllowLoggedError("The body is not an answer");
  server.Next("scout/recover_sp").Garble();
  player.Tap("m_BtnStaminaRecoverCenter").Tap("回復する");
  player.WaitFor([&] { return server.Count("scout/recover_sp") == 3; }, 10);
  player.WaitFor("通信中にエラーが発生しました。時間をおいてから再度お試しください。", 10).Tap("閉じる");
  player.WaitFor([&] { return !player.CanSee("回復する"); }, 5);
  EXPECT_TRUE(player.Wait(1).CanTap("m_BtnStaminaRecoverCenter"));

  // Still without SP, the orb can be put off and the player taps home.
  player.Tap("m_BtnGiveUp").WaitFor("m_PutOffButton", 5).Tap("m_PutOffButton");
  WaitForPage<HomeQuestPage>();
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout());
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

class ScoutFeverJourney : public JourneyTest {
 protected:
  ScoutFeverJourney() : JourneyTest("scout") {
    Setting::ScoutEvent::SetSavedDataEventId(1);
    Setting::ScoutEvent::SetShowedStoryEventId_Home(1);
    Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  }

  void Fever(int kind) {
    server["user_scouts"].At(1).Set({{"fever_kind", kind}, {"fevered_at", server.World().Now() - 60}});
  }
};

TEST_F(ScoutFeverJourney, ACriticalFeverAndAGuildmatesPowerUpShowTheirGaugesAtHomeAndInTheScene) {
  Fever(1);
  server["user_scouts"].At(1).Set({{"special_user_id", 2}, {"special_used_at", server.World().Now() - 100}});
  StartGame().WaitFor("会心フィーバー", 10).Sees("スカウト力アップ").Shot("scout/fever_critical_home", 0.5f);
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  WaitForPage<ScoutPage>().WaitFor("m_BtnScoutMin", 30).Sees("会心フィーバー");
  player.Shot("scout/fever_critical_scene", 0.5f);
}

TEST_F(ScoutFeverJourney, TheGuildmateWhoPoweredTheScoutUpIsNamedAsTheyTypedIt) {
  server["users"].At(2)["label"] = "[00000000]ミナ[-]モ";
  server["guild_users"].FindBy({{"user_id", 2}})->Set({{"label", "[00000000]ミナ[-]モ"}});
  server["user_scouts"].At(1).Set({{"special_user_id", 2}, {"special_used_at", server.World().Now() - 100}});
  StartGame().WaitFor("スカウト力アップ", 10).Sees("[00000000]ミナ[-]モ").Shot("scout/power_up_markup_name", 0.5f);
}

TEST_F(ScoutFeverJourney, TheThirdWonScoutStartsACriticalFeverThatTheResultCountsDown) {
  server["user_scouts"].At(1).Set({{"scouts_count", 2}, {"_next_outcome", "won"}});
  SignIn();
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("獲得報酬", 15).Sees("会心フィーバー突入!").Shot("scout/fever_started", 0.5f);
  const auto left = [&] { return player.Find("criticalFeverRemainTime")->Get<Label>()->PlainText(); };
  EXPECT_THAT(left(), testing::MatchesRegex("あと 04:[45][0-9]"));
  // Second by second: in four seconds the countdown reads four or five times.
  std::set<std::string> read = {left()};
  for (int quarter = 0; quarter < 16; ++quarter) {
    player.Wait(0.25f);
    read.insert(left());
  }
  EXPECT_GE(read.size(), 4u) << "the countdown skips seconds";
  // The fever's end: the count reads nothing left, not its last second.
  SkipTime(TimeSpan::FromSeconds(4 * 60 + 40));
  player.WaitFor([&] { return left() == "あと 00:00"; }, 30);
  EXPECT_EQ(left(), "あと 00:00");
}

TEST_F(ScoutFeverJourney, ATicketFeverLightsTheField) {
  Fever(2);
  StartGame().WaitFor("チケットフィーバー", 10).Shot("scout/fever_ticket_home", 1.5f);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

class ScoutResultJourney : public JourneyTest {
 protected:
  ScoutResultJourney() : JourneyTest("scout") {
    Setting::ScoutEvent::SetSavedDataEventId(1);
    Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
    // SP for every round, with the full-force scout still offered beside the normal one.
    server["user_scouts"].At(1).Set({{"sp", 100}, {"max_sp", 100}});
    // Orbs of the two rarities that the event's own lack, to be met as any other.
    server["scout_cards"].Insert({{"id", 5},
                                  {"scout_event_id", 1},
                                  {"card_id", 10041},
                                  {"label", "雷の戦乙女ブリュン"},
                                  {"switch_level", 0},
                                  {"_weight", 0}});
    server["scout_cards"].Insert({{"id", 6},
                                  {"scout_event_id", 1},
                                  {"card_id", 10008},
                                  {"label", "暁光の勇者王アルテア"},
                                  {"switch_level", 0},
                                  {"_weight", 0}});
  }

  // The next orb met is that of the event's orbs, and no other.
  void Meet(std::int64_t scoutCard) {
    for (server::Row& orb : server["scout_cards"].All()) orb["_weight"] = orb.Id() == scoutCard ? 1 : 0;
  }

  Player& WinUpToTheRewards() {
    server["user_scouts"].At(1)["_next_outcome"] = "won";
    OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
    player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
    player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
    return player.WaitFor("獲得報酬", 15);
  }

  static bool On(const Ref<SceneObject>& item, std::string_view id) { return item->FindById(id)->ActiveInHierarchy(); }

  static std::string Text(const Ref<SceneObject>& item, std::string_view id) {
    return item->FindById(id)->Get<Label>()->PlainText();
  }

  // An item's icon as a player sees it: its picture, or an empty frame.
  static std::string Icon(const Ref<SceneObject>& item) {
    return item->FindById("itemIcon")->Get<Picture>()->GetTexture() ? "item" : "no picture";
  }

  // The rewards of the row from the left, as a player reads them: "SP", "item ×5", or "orb" with the glow it wears.
  std::vector<std::string> Rewards() {
    std::vector<Ref<SceneObject>> row = player.Find("rewardGrid")->Children();
    std::ranges::sort(row, {}, [](const Ref<SceneObject>& item) { return item->LocalPosition().x; });
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& item : row) {
      std::string seen;
      if (On(item, "stamina")) seen = "SP";
      if (item->FindById("cardRoot")->GetInChildren<ThumbCardCtrl>()) seen = "orb";
      for (const char* glow : {"R", "SR", "UR"}) {
        if (On(item, std::string("cardEffect") + glow)) seen += std::string(" ") + glow;
      }
      if (On(item, "itemIcon")) seen += Icon(item);
      if (On(item, "amountLabel")) seen += " " + Text(item, "amountLabel");
      shown.push_back(seen);
    }
    return shown;
  }

  // A goal's reward as a player reads it: its name, an orb's face or an item's icon with its amount, and its stamp.
  std::string Goal(const char* id) {
    const Ref<SceneObject> goal = player.Find(id);
    std::string seen = Text(goal, "itemNameLabel");
    if (On(goal, "cardIcon") && goal->FindById("cardIcon")->GetInChildren<ThumbCardCtrl>()) seen += " | orb";
    if (On(goal, "itemIcon")) seen += " | " + Icon(goal);
    if (On(goal, "itemAmountLabel")) seen += " " + Text(goal, "itemAmountLabel");
    if (On(goal, "achievementStampObject")) seen += " | 達成!";
    if (On(goal, "unachievementStampObject")) seen += " | 未達成";
    return seen;
  }

  void TapOn() { player.Wait(0.5f).TapAt({360, 200}); }
};

// The orb won leads the row, in the glow of its rarity: blue for R, gold for SR, purple for UR, none for N or LG. What
// its scouts and the points reached pay follows, each item with its amount, the row centred and nothing overlapping.
TEST_F(ScoutResultJourney, TheWonOrbWearsItsRaritysGlowAndEachItemItsAmount) {
  SignIn();
  Meet(2);
  WinUpToTheRewards();
  const std::vector<std::string> first = {"orb R", "item ×5", "item ×5"};
  player.WaitFor([&] { return Rewards() == first; }, 5).Shot("scout/result_rewards");
  EXPECT_EQ(Rewards(), first) << "the orb, then 100 points' and the orb's first scout's rewards";
  player.Sees("画面をタップしてください");
  std::vector<Rect> places;
  for (const Ref<SceneObject>& item : player.Find("rewardGrid")->Children()) {
    places.push_back(Placement(*item).Bounds());
  }
  ASSERT_EQ(places.size(), 3u);
  std::ranges::sort(places, {}, [](const Rect& place) { return place.min.x; });
  EXPECT_NEAR(places.front().min.x + places.back().max.x, 720, 1) << "the row stands in the middle of the screen";
  for (std::size_t at = 1; at < places.size(); ++at) {
    EXPECT_GT(places[at].min.x, places[at - 1].max.x) << "rewards " << at - 1 << " and " << at << " overlap";
  }
  TapOn();
  player.WaitFor("次の目標", 5);
  TapOn();
  WaitForPage<HomeQuestPage>();

  struct Case {
    std::int64_t scoutCard;
    const char* rarity;
    std::string shown;
  };
  for (const Case& c : {Case{1, "N", "orb"}, Case{3, "SR", "orb SR"}, Case{5, "UR", "orb UR"}, Case{6, "LG", "orb"}}) {
    Meet(c.scoutCard);
    WinUpToTheRewards();
    player.WaitFor([&] { return !Rewards().empty() && Rewards().front() == c.shown; }, 5);
    EXPECT_EQ(Rewards().front(), c.shown) << c.rarity;
    if (c.scoutCard == 5) player.Shot("scout/result_ur_orb");
    TapOn();
    player.WaitFor("次の目標", 5);
    TapOn();
    WaitForPage<HomeQuestPage>();
  }
}

// Each goal shows its reward as it is: the event's orb by its face without an amount, an item by its icon and amount;
// the orb's first scout reached its reward just now, the points have not yet.
TEST_F(ScoutResultJourney, EachGoalShowsTheOrbOrTheItemItPays) {
  server["user_scouts"].At(1)["point"] = 301;  // past the powder, on the way to the event's orb at 600
  SignIn();
  Meet(1);
  WinUpToTheRewards();
  TapOn();
  player.WaitFor("次の目標", 5);
  const std::string orb = "報酬： 花の歌姫フローラ 1個 | orb | 未達成";
  const std::string item = "報酬： ジェム 3個 | item ×3 | 達成!";
  player.WaitFor([&] { return Goal("goalPlayer") == orb && Goal("goalTotal") == item; }, 5).Shot("scout/result_goals");
  EXPECT_EQ(Goal("goalPlayer"), orb);
  EXPECT_EQ(Goal("goalTotal"), item);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Scout points near the most that a count holds, past every fixed reward, and a repeating reward of as many: the home's
// word of the next reward counts what is left as for any other figures, with no sum past what a whole number holds,
// and reads no figure below none.
TEST_F(ScoutGateJourney, PointsAndARepeatingRewardNearTheMostACountHoldsShowTheNextRewardAsAnyOther) {
  Setting::ScoutEvent::SetSavedDataEventId(1);
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  server["user_scouts"].At(1)["point"] = 2'147'483'000;
  server["scout_rewards"].At(4)["point"] = 2'147'483'647;
  server["user_scouts"].At(1)["_next_outcome"] = "failed";
  EnterWith({});
  OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  WaitForPage<ScoutPage>();
  player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Tap("閉じる");
  WaitForPage<HomeQuestPage>().WaitFor("次の報酬まで", 10).Shot("scout/home_next_reward_near_the_most", 0.8f);
  for (const std::string& text : player.VisibleTexts()) {
    EXPECT_EQ(text.find("-"), std::string::npos) << text;
  }
  // What is left, as the server's points and rewards give it.
  std::int64_t last = 0;
  for (const server::Row& reward : server["scout_rewards"].Where({{"scout_event_id", 1}, {"kind", 1}})) {
    last = std::max(last, reward["point"].Int());
  }
  const std::int64_t step = server["scout_rewards"].At(4)["point"].Int();
  const std::int64_t left = step - (server["user_scouts"].At(1)["point"].Int() - last) % step;
  EXPECT_TRUE(player.CanSee(Extentions::ToCommaString(left) + "人")) << left;
}

// The same points won at the result: the goal of the points lies a step past them, where a whole number no longer
// holds it, and reads as the server's figures give it.
TEST_F(ScoutResultJourney, AGoalPastTheMostACountHoldsReadsAsTheServersFiguresGiveIt) {
  server["user_scouts"].At(1)["point"] = 2'147'483'000;
  server["scout_rewards"].At(4)["point"] = 2'147'483'647;
  SignIn();
  Meet(1);
  WinUpToTheRewards();
  TapOn();
  player.WaitFor("次の目標", 5).Wait(1).Shot("scout/result_goal_past_the_most");
  std::int64_t last = 0;
  for (const server::Row& reward : server["scout_rewards"].Where({{"scout_event_id", 1}, {"kind", 1}})) {
    last = std::max(last, reward["point"].Int());
  }
  const std::int64_t points = server["user_scouts"].At(1)["point"].Int();
  const std::int64_t step = server["scout_rewards"].At(4)["point"].Int();
  const std::int64_t goal = points + step - (points - last) % step;
  EXPECT_TRUE(player.CanSee("イベントP：" + Extentions::ToCommaString(goal))) << goal;
  for (const std::string& text : player.VisibleTexts()) EXPECT_EQ(text.find("-"), std::string::npos) << text;
}

}  // namespace
}  // namespace olvane
