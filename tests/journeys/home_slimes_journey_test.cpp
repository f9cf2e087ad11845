#include "assets/makeover_assets.h"
#include "base/format.h"
#include "common/story/home_story_ctrl.h"
#include "common/story/story_manager.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_slime_powder.h"
#include "home/presents/screens.h"
#include "home/rewards/treasure_get_item_ctrl.h"
#include "home/screens.h"
#include "model/home/home_api.h"
#include "model/home/home_banner.h"
#include "model/home/home_setting.h"
#include "model/home/hunted_tokens.h"
#include "model/home/slime_prefs.h"
#include "model/home/tagged_prefs.h"
#include "model/home/user_slime.h"
#include "server/rewards.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/server/plain_client.h"
#include "tests/support/field_journey_test.h"

namespace olvane {
namespace {

constexpr char POWDER_BUTTON[] = "btn_slime_powder";

class HomeSlimesJourney : public FieldJourneyTest {
 protected:
  using FieldJourneyTest::FieldJourneyTest;

  void Own(Item::Types type, int amount) {
    server["user_items"].EraseWhere({{"user_id", 1}, {"item_id", static_cast<int>(type)}});
    server["user_items"].Insert({{"user_id", 1}, {"item_id", static_cast<int>(type)}, {"amount", amount}});
  }
  void DefeatTheNextSlime() {
    player.WaitFor([] { return !Slimes().empty(); }).Wait(5);
    Defeat(Slimes().at(0));
  }
};

TEST_F(HomeSlimesJourney, PowderIsFreeOnceThenCostsOneThenLeadsToTheShop) {
  Own(Item::Types::Potion, 1);
  EnterWith({});
  const std::size_t batch = HomeSetting::instance()->SlimeCountByPowder;
  // The button's badge counts the free one.
  player.Sees(Target("1").In("freePowderBadge"));

  player.Tap(POWDER_BUTTON).Sees("◆1日1回スライムパウダーを消費なしで使用できます。").Shot("slimes/powder");
  server.Next("home/use_free_powder").Errors("いまは使えません。");
  player.Tap("useButton");
  CloseAlert();
  EXPECT_TRUE(Slimes().empty());
  player.Tap("useButton").WaitFor([&] { return Slimes().size() == batch; });
  WaitUntilFree();
  EXPECT_EQ(Owned(Item::Types::Potion), 1);
  player.DoesNotSee("freePowderBadge");

  player.Tap(POWDER_BUTTON).Sees("◆スライムパウダーを1個使用します。").Tap("useButton");
  player.WaitFor([&] { return Slimes().size() > batch; });
  WaitUntilFree();
  EXPECT_EQ(server.Last("home/use_powder").Field("item_id"), "21");
  EXPECT_EQ(server.Last("home/use_powder").Field("amount"), "1");

  // The field's own button is off while the field is full.
  player.Tap("rightArrow");
  WaitUntilFree();
  player.Tap(POWDER_BUTTON).Sees("◆スライムパウダーを所持していません。").DoesNotSee("useButton").Tap("ショップへ");
  player.WaitFor([&] { return server.Count("web/shops/index") == 1; });
}

TEST_F(HomeSlimesJourney, ARookiesFreePowderCountsItsUsesLeftToday) {
  server.Me().Set({{"is_rookie", true}, {"tutorial_finished_at", server.World().Now() - 86400}});
  EnterWith({});
  player.Sees(Target("3").In("rookieFreeBadge"));
  player.Tap(POWDER_BUTTON)
      .Sees("1日3回消費なしで使用できます。(あと3回)")
      .Shot("slimes/rookie_powder")
      .Tap("useButton");
  WaitUntilFree();
  player.Sees(Target("2").In("rookieFreeBadge")).Tap(POWDER_BUTTON).Sees("(あと2回)").Tap("やめる");
}

TEST_F(HomeSlimesJourney, APowderBringsNoMoreThanAFieldCanHoldWhateverTheSettingsSay) {
  server["home_settings"].First()["slime_count_by_powder"] = 100000;
  EnterWith({});
  player.Tap(POWDER_BUTTON).Tap("useButton");
  player.WaitFor([&] { return std::ssize(Slimes()) == HomeSlimePowder::MAX_SLIMES; }, 30).Wait(2);
  EXPECT_EQ(std::ssize(Slimes()), HomeSlimePowder::MAX_SLIMES);
  player.Shot("slimes/powder_capped");
}

// In a guild battle the last of a batch restores AP only while the field holds fewer AP slimes than the day's most;
// what a powder brings, and the AP slimes' count, stand over a restart.
TEST_F(HomeSlimesJourney, APowdersSlimesOutliveARestartAndBringNoAPSlimePastTheDaysMost) {
  constexpr int AP_SLIME = 3;
  server["home_settings"].First()["max_ap_slime_count"] = 1;
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 3600}});
  EnterWith({AP_SLIME});
  ASSERT_TRUE(User::Me()->InBattle());
  const int batch = HomeSetting::instance()->SlimeCountByPowder;
  player.Tap(POWDER_BUTTON).Tap("useButton").WaitFor([&] { return SlimePrefs::AllCount() == batch + 1; });
  WaitUntilFree();
  EXPECT_EQ(SlimePrefs::ApSlimeCount(), 1) << "the field already held the day's most";
  // On the device once the batch is in, not only once the game quits in order.
  player.Wait(1);
  std::size_t stored = 0;
  for (int id = 0; id < KsConst::HOME_PARTITION_COUNT; ++id)
    stored += TaggedPrefs::GetListInt(Concat("slimeIds", id)).size();
  EXPECT_EQ(stored, static_cast<std::size_t>(batch) + 1);
  EXPECT_EQ(TaggedPrefs::GetInt("apSlimeCount"), 1);

  player.Restart();
  EnterWith({});
  EXPECT_EQ(SlimePrefs::AllCount(), batch + 1);
  EXPECT_EQ(SlimePrefs::ApSlimeCount(), 1);
}

// A field that holds exactly as many slimes as its area allows is not over it: the powder is still offered.
TEST_F(HomeSlimesJourney, ThePowderIsRefusedOnlyOnceTheAreaHoldsMoreThanItsCap) {
  server["home_settings"].First()["max_slime_count_area"] = 3;
  EnterWith({1, 1, 1, 1});
  ASSERT_EQ(Slimes().size(), 4u);
  player.Tap(POWDER_BUTTON).Sees("maxSlimeCountBalloon").DoesNotSee("useButton");
  Defeat(Slimes().at(0));
  player.WaitFor([] { return Slimes().size() == 3; });
  WaitUntilFree();
  player.Tap(POWDER_BUTTON).Sees("useButton").Tap("やめる");
}

// The field is the stage under every window of the home: a tap that comes down just as a window goes by itself, whose
// player cannot yet have seen it go, was meant for the window and hunts no slime under it. One a moment later does.
TEST_F(HomeSlimesJourney, ATapAsAWindowGoesHuntsNoSlimeUnderIt) {
  EnterWith({1});
  const Ref<HomeMonsterCtrl> slime = Slimes().at(0);
  player.Tap(POWDER_BUTTON).Sees("useButton").Wait(1);
  PopupManager::ClickCloseFrontPopup();
  player.TapAt(PointOf(slime)).Wait(0.2f);
  EXPECT_FALSE(slime->IsDamaged()) << "a tap in the frame the window went";
  player.Wait(0.5f);
  Defeat(slime);
}

// The devil's word of where fangs come from, in the story of the slimes' power-up (as in the dragons' drop rates, whose
// story says the same), holds in the world: a slime hunted brings one. It names the dragons too, whose battles' rewards
// bring fangs as well (every reward set of the dragon battle's world gives some at each win).
TEST_F(HomeSlimesJourney, TheDevilsWordOfWhereFangsComeFromHolds) {
  SignIn();
  SlimePrefs::AddSlime(Slime::Find(1), 0);
  StartGame();
  WaitUntilFree();
  player.Tap(POWDER_BUTTON).Tap("スライム強化").WaitFor(StoryManager::IsShowRoot);
  std::string said;
  while (StoryManager::IsShowRoot() && !StoryManager::IsShowMiniTutorialInfo()) {
    for (const char* side : {"storyLeft", "storyRight"}) {
      const Ref<SceneObject> shown = World::Find(side);
      if (!shown || !shown->ActiveInHierarchy()) continue;
      const std::string line = shown->FindById("TextLabel")->Get<Label>()->PlainText();
      if (line.find("牙は") != std::string::npos && line.size() > said.size()) said = line;
    }
    player.TapAt({360, 1000}).Wait(0.1f);
  }
  // Beside the lesson's card the devil has said nothing yet: no empty balloon stands by him.
  const Ref<SceneObject> balloon = player.Find("devilBalloonLabel")->Parent();
  const auto balloonStands = [&] { return balloon->Get<Sprite>()->Enabled(); };
  EXPECT_TRUE(StoryManager::IsShowMiniTutorialInfo());
  EXPECT_EQ(balloon->FindById("devilBalloonLabel")->Get<Label>()->Text(), "");
  EXPECT_FALSE(balloonStands());
  player.Shot("slimes/lesson_beside_the_devil");
  if (StoryManager::IsShowRoot()) player.Tap("storyCloseButton");
  EXPECT_NE(said.find("スライムやドラゴンをたおせば"), std::string::npos) << "「" << said << "」";
  player.WaitFor([] { return !StoryManager::IsShowRoot(); })
      .Sees("ガチャPを稼ぎたいニャら\nこいつのレベルを上げるのニャ")
      .Shot("slimes/devil_says");
  EXPECT_TRUE(balloonStands());
  player.Tap("closeButton");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  const std::int64_t fangs = server::AmountOf(server.World(), 1, server::item::kHomePoint);
  WaitUntilFree();
  Defeat(Slimes().at(0));
  player.Wait(1).Minimize().Restore();
  player.WaitFor([&] { return server::AmountOf(server.World(), 1, server::item::kHomePoint) == fangs + 1; });
}

TEST_F(HomeSlimesJourney, APowerUpSpendsTheLastFangsAndGil) {
  server["user_slimes"].Where({{"user_id", 1}, {"slime_id", 3}}).at(0).get()["level"] = 10;
  Own(Item::Types::HomePoint, 65);
  Own(Item::Types::Penny, 3800);
  StartGame();
  WaitUntilFree();
  player.Tap(POWDER_BUTTON).Tap("スライム強化").Sees("オマエにイイ話があるのニャ。").Shot("slimes/tutorial");
  ReadStory(player).Sees("ガチャPを稼ぎたいニャら\nこいつのレベルを上げるのニャ").Sees("1 / 3").Shot("slimes/card");

  server.Next("home/powerup_slime").Errors("いまは強化できません。");
  player.Tap("powerupButton").Sees("獲得ガチャP").Shot("slimes/confirm");
  // The gil held and left read grouped, as the card and the popup under the question write them.
  const Ref<SceneObject> gilRow = player.Find("item_4");
  EXPECT_EQ(gilRow->FindDeep("fromNumLabel")->Get<Label>()->PlainText(), "3,800");
  EXPECT_EQ(gilRow->FindDeep("toNumDownLabel")->Get<Label>()->PlainText(),
            Extentions::ToCommaString(3800 - UserSlime::FindBySlime(Slime::Find(1))->PennyCost));
  player.Tap("decideButton");
  CloseAlert();
  player.Tap("decideButton").Shot("slimes/level_up", 0.4f).Sees("ドラゴンの牙とギルが足りません");
  EXPECT_EQ(UserSlime::FindBySlime(Slime::Find(1))->Level, 13);
  EXPECT_EQ(Owned(Item::Types::HomePoint) + Owned(Item::Types::Penny), 0);
  EXPECT_EQ(PopupManager::GetPopupCount(), 1);

  player.Wait(1).Swipe(Toward::Left).Sees("ギルをもっと稼ぎたいニャら").Shot("slimes/short").Tap("arrowRight");
  player.Sees("3 / 3").Sees("レベルMAX！").DoesNotSee("arrowRight").Shot("slimes/max").Tap("closeButton");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  player.WaitFor([&] { return player.Find("pennyLabel")->Get<Label>()->PlainText() == "0"; }, 3);
  player.Shot("slimes/after_power_up");
}

TEST_F(HomeSlimesJourney, ARewardSlimeGivesItsItemAndFreesTheScreenEvenWithoutOne) {
  server["user_reward_slime_modes"].First()["token"] = 77;
  EnterWith({});
  DefeatTheNextSlime();
  EXPECT_TRUE(BlockManager::IsBlock());
  WaitForSendings(1);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("reward_slime_token"), "77");
  player.Shot("slimes/reward_box", 0.8f).Sees("itemLabel").Shot("slimes/reward");
  WaitUntilFree();
  player.DoesNotSee("itemLabel").Wait(1);

  server["user_reward_slime_modes"].First()["token"] = 78;
  HomeApi::RecoverAp(0);
  server.Next(GET_ITEMS).Add({{"reward_slime_reward", server::Row{{"item_id", 0}}}});
  DefeatTheNextSlime();
  WaitForSendings(2);
  WaitUntilFree();
  EXPECT_FALSE(BlockManager::IsBlock());
  EXPECT_FALSE(HuntedTokens::RewardSlime());

  // A token that the server no longer holds brings no reward at all.
  server["user_reward_slime_modes"].First()["token"] = 79;
  HomeApi::RecoverAp(0);
  player.WaitFor([] { return !Slimes().empty(); }).Wait(5);
  server["user_reward_slime_modes"].First()["token"] = 80;
  Defeat(Slimes().at(0));
  WaitForSendings(3);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("reward_slime_token"), "79");
  WaitUntilFree();
  EXPECT_FALSE(BlockManager::IsBlock());
  EXPECT_FALSE(HuntedTokens::RewardSlime());

  // A sending that is refused frees the screen too.
  server["user_reward_slime_modes"].First()["token"] = 81;
  HomeApi::RecoverAp(0);
  server.Next(GET_ITEMS).Errors("ただいま受け取れません。");
  DefeatTheNextSlime();
  player.Sees("ただいま受け取れません。").Tap("閉じる");
  WaitUntilFree();
  EXPECT_FALSE(BlockManager::IsBlock());
}

// A reward slime's token pays once: its request sent again, as a connection may repeat it, brings no second prize,
// and the field offers no reward slime for it after a restart.
TEST_F(HomeSlimesJourney, ARewardSlimesRequestSentAgainWithItsTokenIsPaidOnce) {
  constexpr server::Id PRIZE = 31;  // what no other gain of a sending pays
  for (const server::Id other : {21, 41, 81}) server["special_slime_prizes"].EraseWhere({{"item_id", other}});
  server["user_reward_slime_modes"].First()["token"] = 77;
  const std::int64_t heldBefore = server::AmountOf(server.World(), 1, PRIZE);
  EnterWith({});
  DefeatTheNextSlime();
  WaitForSendings(1);
  player.Sees("itemLabel");
  WaitUntilFree();
  const std::int64_t paid = server::AmountOf(server.Peek(), 1, PRIZE);
  EXPECT_EQ(paid, heldBefore + 10);

  const server::Call first = server.Last(GET_ITEMS);
  ASSERT_EQ(first.Field("reward_slime_token"), "77");
  server::PlainClient again{server};
  again.session = server.Peek()["users"].At(1)["_session"].Text();
  server::Pairs form;
  for (const std::string& name : first.FieldNames()) form.emplace_back(name, first.Field(name));
  const server::Value answer = again.Post(GET_ITEMS, form);
  EXPECT_TRUE(answer["_errors"].IsNull());
  EXPECT_TRUE(answer["reward_slime_reward"].IsNull()) << "the same token paid twice";
  EXPECT_EQ(server::AmountOf(server.Peek(), 1, PRIZE), paid);

  // The game meets no reward slime for the token it spent.
  player.Restart();
  StartGame();
  WaitUntilFree();
  player.Wait(10);
  EXPECT_TRUE(Slimes().empty());
  EXPECT_FALSE(HuntedTokens::RewardSlime());
  EXPECT_EQ(server::AmountOf(server.Peek(), 1, PRIZE), paid);
}

TEST_F(HomeSlimesJourney, ARewardSlimeHuntedDuringALevelUpPaysAfterOneCelebration) {
  StandJustUnderTheNextLevel();
  server["user_reward_slime_modes"].First()["token"] = 77;
  EnterWith({1});
  player.WaitFor([] { return Slimes().size() == 2; }).Wait(5);
  const HomeQuestCtrl::Monsters slimes = Slimes();
  server.Next(GET_ITEMS).Delay(3);
  Defeat(slimes.at(0));
  player.Wait(0.4f);
  Defeat(slimes.at(1));
  WaitForSendings(2);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("reward_slime_token"), "77");
  EXPECT_TRUE(Field()->IsLevelupAnimating()) << "a second presentation has cut the first one short";
  player.Sees("itemLabel");
  WaitUntilFree();
}

TEST_F(HomeSlimesJourney, ACaptureEventTellsItsStoryAndItsLotterySlimePays) {
  const server::Time now = TestServer::START;
  server["capture_events"].Insert({{"id", 1}, {"term_from", now - server::kDay}, {"term_to", now + server::kDay}});
  server["user_captures"].Insert({{"user_id", 1}, {"event_id", 1}, {"lottery_token", 5}});
  server["event_stories"].Insert(
      {{"event_id", 1}, {"story_name", "capture"}, {"face", 2}, {"position", 1}, {"text", "お祭りだよ♪"}});
  ReadStory(StartGame().Sees("お祭りだよ♪"));
  DefeatTheNextSlime();
  player.Sees("タップして閉じる").Shot("slimes/lottery").Wait(3).Sees("itemLabel");
  player.TapAt({360, 1000}).DoesNotSee("itemLabel");
  EXPECT_EQ(server.Last(GET_ITEMS).Field("lottery_slime_token"), "5");
  EXPECT_FALSE(HuntedTokens::LotterySlime());

  // A sending that is refused lets its token go too, and the next sending claims no lottery.
  server["user_captures"].First()["lottery_token"] = 6;
  HomeApi::RecoverAp(0);
  server.Next(GET_ITEMS).Errors("ただいま受け取れません。");
  DefeatTheNextSlime();
  player.Sees("ただいま受け取れません。").Tap("閉じる");
  WaitUntilFree();
  EXPECT_FALSE(HuntedTokens::LotterySlime());
}

TEST_F(HomeSlimesJourney, TheTreasureViewSumsMoneyAndLeavesOutWhatItCannotShow) {
  const auto reward = [&](const char* column, int id, int amount) {
    server["unclaimed_battle_rewards"].Insert({{"user_id", 1}, {column, id}, {"amount", amount}, {"win_kind", 1}});
  };
  reward("card_id", 1, 1);
  // An item no master knows, and amounts of less than one, are no reward: they take no slot nor add to a total.
  reward("item_id", 999'999, 50);
  for (const int amount : {0, -7}) {
    for (const int id : {41, 11, 81}) reward("item_id", id, amount);
  }
  reward("item_id", 41, 1200);
  for (const int id : {11, 11, 21, 31, 51, 81, 91, 101, 102, 103, 111}) reward("item_id", id, 50);

  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("x50").TapAt({360, 300}).Wait(2).Sees("1,200").Sees("100").Shot("slimes/treasure");
  EXPECT_FALSE(player.CanSee("x0"));
  EXPECT_FALSE(player.CanSee("x-7"));
  EXPECT_EQ(World::FindComponent<TreasureGetItemCtrl>()->ItemCount(), 8);
  player.TapAt({360, 300}).DoesNotSee("x50");
  WaitUntilFree();
}

// A treasure of gold alone, or of gacha points alone, shows only that total's plate: the other's total of nothing is
// no reward.
class TreasureTotalsJourney : public HomeSlimesJourney, public testing::WithParamInterface<int> {};

TEST_P(TreasureTotalsJourney, OnlyATotalWonHasItsPlate) {
  const int money = GetParam();
  for (const auto& [id, amount] : {std::pair(money, 30), std::pair(21, 5)}) {
    server["unclaimed_battle_rewards"].Insert({{"user_id", 1}, {"item_id", id}, {"amount", amount}, {"win_kind", 1}});
  }
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("x5").TapAt({360, 300}).Wait(2);
  const Ref<SceneObject> view = World::FindComponent<TreasureGetItemCtrl>()->Object();
  const auto plate = [&](const char* total) { return view->FindById(total)->Parent()->ActiveSelf(); };
  EXPECT_EQ(std::pair(plate("pennyNumLabel"), plate("gachaPointNumLabel")),
            std::pair(money == static_cast<int>(Item::Types::Penny), money == static_cast<int>(Item::Types::Gachap)));
  player.Sees("30").TapAt({360, 300}).DoesNotSee("x5");
}

INSTANTIATE_TEST_SUITE_P(Money, TreasureTotalsJourney,
                         testing::Values(static_cast<int>(Item::Types::Penny), static_cast<int>(Item::Types::Gachap)),
                         [](const auto& info) {
                           return info.param == static_cast<int>(Item::Types::Penny) ? "GoldAlone" : "PointsAlone";
                         });

TEST_F(HomeSlimesJourney, TheSignboardChangesAfterThreeTurnsAndOpensItsNewLink) {
  server["banners"].At(2)["kind"] = 0;
  server["banners"].At(3)["kind"] = 0;
  EnterWith({});
  HomeBanner::ReplaceUserBanners({Banner::Find(3)->With([](Banner& own) {
    own.Kind = static_cast<int>(Banner::KIND::HomeRotation);
    own.Weight = 1'000'000;
  })});
  for (int turn = 0; turn < 3; ++turn) {
    player.Tap("rightArrow");
    WaitUntilFree();
  }
  player.Wait(1.5f).Tap("bannerObject").Sees("所持数");
}

class WinterJourney : public HomeSlimesJourney {
 protected:
  WinterJourney() : HomeSlimesJourney("winter") {}
};

TEST_F(WinterJourney, TheSkinDressesTheFieldAndItsPopups) {
  EnterWith({1, 2, 3, 1});
  ASSERT_TRUE(HomeSkin::MakeoverForBg());
  Template::Load("Story/HomeStory")
      .Instantiate<HomeStoryCtrl>(PageManager::RootPanel())
      ->Play("雪だ〜♪\nスライムたちも冬じたくだね♪", 0, false);
  player.Shot("slimes/winter", 2).Tap(POWDER_BUTTON).Tap("スライム強化").Sees("1 / 3").Shot("slimes/winter_card", 1);

  const auto skin = MakeoverAssets::LoadFromCacheOrDownload(HomeSkin::MakeoverForBg(), false);
  player.WaitFor([&] { return !skin.IsRunning(); });
  const auto background = PopupManager::FindFrontPopupObj()->Find("BG")->Get<Picture>();
  EXPECT_EQ(background->GetTexture()->Width(), HomeSkin::HeaderPicture(*skin.Value())->Width());
  EXPECT_THROW(skin.Value()->LoadTextureImmediately("hat"), std::invalid_argument);
  EXPECT_FALSE(MakeoverAssets::LoadSceneObjectImmediately("EnSlime90", {skin.Value()}));
}

TEST_F(WinterJourney, TheSkinIsAlsoBehindOtherPages) {
  EnterWith({});
  player.Tap("menuButton").Tap("PresentButton");
  WaitForPage<PresentPage>().Shot("slimes/winter_page");

  const auto skin = MakeoverAssets::LoadFromCacheOrDownload(HomeSkin::MakeoverForBg(), false);
  player.WaitFor([&] { return !skin.IsRunning(); });
  const TexturePtr shown = player.Find("CommonBG")->Get<Picture>()->GetTexture();
  EXPECT_EQ(shown->Width(), HomeSkin::HeaderPicture(*skin.Value())->Width());
}

}  // namespace
}  // namespace olvane
