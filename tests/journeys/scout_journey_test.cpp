#include "engine/scene/world.h"
#include "events/scout/scout_page.h"
#include "model/preferences/setting_scout.h"
#include "model/scout/user_scout.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class ScoutJourney : public JourneyTest {
 protected:
  ScoutJourney() : JourneyTest("scout") {}

  // The scene, as the gate opens it.
  Player& OpenScout() {
    OpenPage(ScoutPage::PAGE_NAME, {}, ScoutPage::SCENE_NAME);
    return WaitForPage(ScoutPage::PAGE_NAME);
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
  player.WaitFor("獲得報酬", 10).Shot("scout/rewards", 0.5f).TapAt({360, 200});
  player.WaitFor("次の目標", 5).Sees("総スカウト成功数：1").Shot("scout/goals", 0.5f).TapAt({360, 200});
  WaitForPage("Page/HomeQuestPage");
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
  EXPECT_EQ(Setting::ScoutEvent::ShowedTalkTutorialEventId(), 1) << "the talk tutorial is shown once an event";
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
  EXPECT_EQ(Amount(21), 10);
  EXPECT_GT(User::Me()->UserScout()->SpNow(), 0);
  SettleNext("failed");
  ScoutWith("m_BtnFullScout");
  EXPECT_EQ(server.Last("scout/scout").Field("kind"), "2");
}

TEST_F(ScoutJourney, AnOrbPutOffWaitsAtTheGateUntilItIsGivenUp) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SignIn();
  OpenScout();
  player.WaitFor("m_BtnGiveUp", 20).Tap("m_BtnGiveUp");
  player.WaitFor("あとにする", 5).Shot("scout/cancel_popup", 0.5f).Tap("あとにする");
  WaitForPage("Page/HomeQuestPage");
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout()) << "the orb still waits";

  player.Restart();
  StartGame();
  OpenScout();
  player.WaitFor([&] { return server.Count("scout/encounter") == 2; }, 20);
  player.WaitFor("m_BtnGiveUp", 20).Tap("m_BtnGiveUp").Tap("m_GiveUpButton");
  player.WaitFor([&] { return server.Count("scout/give_up") == 1; });
  WaitForPage("Page/HomeQuestPage");
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
}

TEST_F(ScoutJourney, ALostScoutOffersTheInformationOnTheOrbForGold) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  SettleNext("failed");
  SignIn();
  OpenScout();
  ScoutWith("m_BtnScoutMin").Tap("m_LeftBtn");
  player.WaitFor("説得できなかった…", 15).Shot("scout/lost", 1);
  const int gold = Amount(41);
  player.Tap("情報を買う").WaitFor("購入する", 5).Shot("scout/info_buy", 0.5f).Tap("購入する");
  player.WaitFor([&] { return server.Count("scout/buy_info") == 1; });
  WaitForPage("Page/HomeQuestPage");
  EXPECT_LT(Amount(41), gold);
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
  WaitForPage("Page/HomeQuestPage");
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout()) << "the saved gate is cleared";
}

TEST_F(ScoutJourney, RefusingToSendAFailedEncounterAgainEndsOnTheTitle) {
  Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
  server.Next("scout/encounter").Drop();
  SignIn();
  OpenScout();
  player.WaitFor("通信中にエラーが発生しました。\nリトライしますか？", 20).Tap("キャンセル");
  WaitForPage("Page/TitlePage");
}

}  // namespace
}  // namespace olvane
