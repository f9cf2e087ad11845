#include <cmath>
#include <functional>
#include <map>

#include "engine/controls/bar.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"
#include "events/dragon/battle/screens.h"
#include "events/dragon/debug/screens.h"
#include "events/dragon/droprate/dragon_drop_rate_list_popup.h"
#include "events/dragon/droprate/dragon_drop_rate_popup.h"
#include "events/dragon/droprate/screens.h"
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "events/dragon/map/dragon_battle_prepare_page.h"
#include "events/dragon/map/screens.h"
#include "events/dragon/map/stage_select_buttons_controller.h"
#include "events/dragon/result/screens.h"
#include "events/dragon/tutorial/dragon_battle_tutorial_popups.h"
#include "framework/text_operations.h"
#include "gacha/screens.h"
#include "home/popups/home_info_popup.h"
#include "home/screens.h"
#include "model/core/answer.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/preferences/setting_events.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "startup/title/screens.h"
#include "store/shop/screens.h"
#include "tests/support/boss_battle_steps.h"
#include "tests/support/journey_test.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/story_steps.h"
#include "units/growth/no_feed_popup.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

class DragonBattleMapJourney : public JourneyTest {
 protected:
  explicit DragonBattleMapJourney(const std::string& scenario = "dragon_battle") : JourneyTest(scenario) {}

  Player& EnterMap() {
    StartGame().Tap("bossButton");
    return WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  }
  std::string Text(const std::string& id) { return player.Find(id)->Get<Label>()->PlainText(); }
};

class DragonBattleChaseJourney : public DragonBattleMapJourney {
 protected:
  DragonBattleChaseJourney() : DragonBattleMapJourney("dragon_battle_chase") {}
};

// The canyon comes first of the areas, and the lakeside's master comes for an hour from an hour on.
class DragonBattleCanyonFirstJourney : public DragonBattleMapJourney {
 protected:
  DragonBattleCanyonFirstJourney() : DragonBattleMapJourney("dragon_battle_canyon_first") {}
};

// The map shows its areas in their order, not that of their ids, and an area's term ends where a schedule that comes
// before it begins: the lakeside's dragons stay until its master comes at 11:00, not until 14:00.
TEST_F(DragonBattleCanyonFirstJourney, TheAreasComeInTheirOrderAndATermEndsWhereAStrongerScheduleBegins) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("赤岩の渓谷").Sees("消費MP : 20").DoesNotSee("そよ風の丘");
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.5f).Sees("そよ風の丘").Sees("消費MP : 10");
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.5f).Sees("白波の湖畔").Sees("消費MP : 15");
  player.DoesNotSee("そよ風の丘").DoesNotSee("赤岩の渓谷").Shot("dragon/map_term_cut");
  const auto termOf = [](std::int64_t mapId) {
    for (const Ref<StageButton>& button : World::FindComponents<StageButton>()) {
      if (button->Map() && button->Map()->Id == mapId) {
        return button->Object()->FindById("TimeLabel")->Get<Label>()->PlainText();
      }
    }
    return std::string("no area ") + std::to_string(mapId);
  };
  EXPECT_EQ(termOf(2), "湖畔の竜たち [6/12 08:00 〜 11:00]");
  EXPECT_EQ(termOf(3), "渓谷の主 [6/12 09:00 〜 15:00]");
  player.Tap("白波の湖畔");
  WaitForPage<DragonBattlePreparePage>().Sees("湖畔の竜たち").Sees("[6/12 08:00 〜 11:00]");
}

TEST_F(DragonBattleMapJourney, TheMapFollowsTheTimeOfDay) {
  struct Case {
    const char* shot;
    int noonFrom, eveningFrom;
    const char* music;
  };
  // The clock stands at ten: move the hours at which the light changes round it.
  for (const Case& each : {Case{"dragon/map_noon", 6, 16, "bgm_24"}, Case{"dragon/map_evening", 6, 9, "bgm_25"},
                           Case{"dragon/map_night", 11, 16, "bgm_26"}}) {
    server["global_settings"].First().Set({{"guild_battle_background1_start_hour", each.noonFrom},
                                           {"guild_battle_background2_start_hour", each.eveningFrom}});
    EnterMap().Sees("消費MP : 10").Shot(each.shot);
    EXPECT_EQ(AudioManager::CurrenBGMName(), each.music) << each.shot;
    player.Restart();
  }
}

TEST_F(DragonBattleMapJourney, ASwipeCentresTheNextAreaAndItsTapOpensThePreparation) {
  // The cards beside the centre lie half under it: their names, which it would cut, wait for them to come to it.
  EnterMap().Sees("そよ風の丘").DoesNotSee("白波の湖畔");
  EXPECT_EQ(server.Count("dragon_battles/init"), 1);
  // The cost follows the centred area, not the one of the first visit.
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.5f).Sees("消費MP : 15").Shot("dragon/map_swiped");
  player.Sees("白波の湖畔").DoesNotSee("そよ風の丘");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), 1);
  player.Tap("RightButtonCollider").Wait(0.5f).Sees("消費MP : 20");
  player.Tap("LeftButtonCollider").Wait(0.5f).Sees("消費MP : 15");

  player.Tap("白波の湖畔");
  WaitForPage<DragonBattlePreparePage>().Sees("探索する").Sees("消費MP 15").Sees("白波の湖畔").Shot("dragon/prepare");
  // The five strongest orbs stand in the five places of the party, and no place shows as empty.
  std::map<std::string, std::vector<bool>> places;
  const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
    if (object->Id() == "ThumbCardCtrls" || object->Id() == "NullThumbs")
      places[object->Id()].push_back(object->ActiveSelf());
    for (const Ref<SceneObject>& child : object->Children()) visit(child);
  };
  visit(PageManager::GetCurrentPageObject());
  EXPECT_EQ(places["ThumbCardCtrls"], std::vector<bool>(5, true));
  EXPECT_EQ(places["NullThumbs"], std::vector<bool>(5, false));
  // The bonus of the members who fight along reads ×1.5, every character of it drawn: its point was lost, ×15.
  const Ref<SceneObject> bonus = player.Find("DamageSpriteLabel");
  EXPECT_EQ(bonus->Get<SpriteLabel>()->Text(), "1.5");
  for (const Ref<Sprite>& glyph : bonus->GetAllInChildren<Sprite>()) {
    EXPECT_TRUE(glyph->HasSprite()) << glyph->SpriteName();
  }
  EXPECT_EQ(server.Count("dragon_battles/prepare_chase"), 1);
  // 出現ドラゴン lists the dragons that the area brings over the page, and once they have come the back key takes the
  // list away again.
  player.Tap("出現ドラゴン");
  player.WaitFor(
      [] { return PopupManager::IsPopupShowing() && !KsLoadingManager::IsShowing() && !BlockManager::IsBlock(); });
  player.Back().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  EXPECT_TRUE(PageManager::IsCurrentPage<DragonBattlePreparePage>());
  // Back on the map, the same area is centred.
  player.Back();
  WaitForPage<DragonBattleMapPage>().Sees("消費MP : 15");
}

// A card beside the centre shows only its edge: a tap there brings it to the centre, as a swipe would, and opens
// nothing; only the centred card opens its area. The home's guerrilla badge leads here, and the guerrilla's area is
// the card beside the one centred.
TEST_F(DragonBattleMapJourney, ATapOnACardBesideTheCentreBringsItThereAndOnlyTheCentredOneOpens) {
  StartGame().Sees("bossGuerrillaBadge").Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Sees("消費MP : 10").Wait(0.5f);
  const auto card = [](int place) {
    for (const Ref<StageButton>& button : World::FindComponents<StageButton>()) {
      if (std::lround(button->LinePosition()) == place) return Placement(*button->Object()).Bounds();
    }
    ADD_FAILURE() << "no card at " << place;
    return Rect();
  };
  // Past the centred card's edge, on the card one place to its right, and then to its left.
  const auto edgeOf = [&](int place) {
    const Rect centre = card(0), beside = card(place);
    return Vec2(place > 0 ? (centre.max.x + beside.max.x) / 2 : (beside.min.x + centre.min.x) / 2, centre.Center().y);
  };
  player.TapAt(edgeOf(1))
      .Wait(0.5f)
      .Sees("白波の湖畔")
      .Sees("消費MP : 15")
      .Sees("ゲリラ 残り")
      .Shot("dragon/map_side_tap");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), 1);
  EXPECT_TRUE(PageManager::IsCurrentPage<DragonBattleMapPage>());
  EXPECT_EQ(server.Count("dragon_battles/prepare_chase"), 0);
  player.TapAt(edgeOf(-1)).Wait(0.5f).Sees("そよ風の丘").Sees("消費MP : 10");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), 0);
  player.TapAt(edgeOf(1)).Wait(0.5f).TapAt(card(0).Center());
  WaitForPage<DragonBattlePreparePage>().Sees("白波の湖畔");
}

// A player with fewer orbs than the party has places sees the rest empty, and an empty place leads to the draws.
TEST_F(DragonBattleMapJourney, AnEmptyPlaceOfThePartyLeadsToTheDraws) {
  for (int id = 3; id <= 38; ++id) {
    server["user_deck_cards"].EraseWhere({{"user_card_id", id}});
    server["user_cards"].Erase(id);
  }
  EnterMap().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Sees("探索する");
  player.Tap(Target("NullThumbs").Nth(2));
  WaitForPage<GachaPage>();
}

TEST_F(DragonBattleMapJourney, AStageNumberBeyondTheOpenAreasIsBroughtBack) {
  EnterMap().Tap("RightButtonCollider").Wait(0.5f).Tap("RightButtonCollider").Wait(0.5f).Sees("消費MP : 20");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), 2);
  // Two areas close before the next visit.
  for (const server::Id id : {2, 3}) server["dragon_battle_maps"].At(id)["end_at"] = -1;
  player.Restart();
  EnterMap().Sees("消費MP : 10");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), 0);
  player.Tap("ミッション").Sees("ドラゴン討伐ミッション");

  // With no area open there is no stage, and the buttons that need one do nothing.
  server["dragon_battle_maps"].At(1)["end_at"] = -1;
  player.Restart();
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().DoesNotSee("そよ風の丘");
  EXPECT_EQ(StageSelectButtonsController::StageNumber(), -1);
  player.Tap("ミッション").Tap("出現ドラゴン").Wait(1).DoesNotSee("ドラゴン討伐ミッション");
  EXPECT_EQ(server.Count("dragon_battles/active_dragons"), 0);
}

// A search takes the MP that its button says, as the battle that it opens seeks its dragon.
TEST_F(DragonBattleMapJourney, ASearchTakesTheMpThatItsButtonSays) {
  const std::int64_t mp = server.Me()["stamina"].Int();
  EnterMap().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する");
  WaitForPage<HomeBossPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/seek_dragon") == 1; });
  EXPECT_EQ(server.Me()["stamina"].Int(), mp - 10);
}

// The MP window left open counts its next point down until the MP reaches its cap; from then nothing is coming, and
// neither of its times stays.
TEST_F(DragonBattleMapJourney, TheMpWindowCountsNothingDownOnceTheMpIsFull) {
  server.Me().Set({{"stamina", 3}, {"last_update_stamina", TestServer::START - 70}});
  EnterMap().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する").Sees("MP回復").Wait(1.2f);
  EXPECT_THAT(Text("regainTimeLabel"), testing::StartsWith("3:")) << "the next point counts down";
  EXPECT_TRUE(player.CanSee("mpRegainTimeLabel"));
  SkipTime(TimeSpan::FromHours(9));
  player.Wait(1.5f);
  EXPECT_EQ(Text("mpLeftLabel"), "100");
  for (const char* time : {"regainTimeBalloon", "mpRegainTimeLabel"}) {
    EXPECT_FALSE(player.CanSee(time)) << time << " counts down at full MP";
  }
}

TEST_F(DragonBattleMapJourney, TooLittleMpOffersThePotion) {
  server.Me()["stamina"] = 3;
  EnterMap().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>()
      .Tap("探索する")
      .Sees("MP回復")
      .Sees("◆MP回復薬を1個使用します。")
      .Shot("dragon/regain");
  player.Tap("使用する");
  player.WaitFor([&] { return server.Count("my/recover_stamina") == 1; });
  player.DoesNotSee("◆MP回復薬を1個使用します。");
  EXPECT_EQ(Text("MPLabel"), "100/100");
  EXPECT_EQ(User::Me()->Amount(91), 4);
}

// The MP window offers the potion to use while the player has one, and the shop in its place once he has none. A count
// below none, from a broken answer, is none; one past what the game counts is the most it counts, which still offers
// the potion.
class DragonMpWindowJourney : public DragonBattleMapJourney, public testing::WithParamInterface<std::int64_t> {};

TEST_P(DragonMpWindowJourney, OffersThePotionWhileOneIsLeftAndElseTheShop) {
  const std::int64_t owned = GetParam();
  server.Me()["stamina"] = 3;
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 91}})["amount"] = owned;
  EnterMap().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する").Sees("MP回復");
  EXPECT_EQ(player.CanSee("使用する"), owned > 0);
  EXPECT_EQ(player.CanSee("ショップへ"), owned <= 0);
  EXPECT_EQ(player.CanSee("◆MP回復薬を所持していません。"), owned <= 0);
  EXPECT_EQ(player.Find("itemCountLabel")->Get<Label>()->PlainText(),
            Extentions::ToCommaString(std::clamp<std::int64_t>(owned, 0, std::numeric_limits<std::int32_t>::max())));
  if (owned > 0) return;
  player.Shot("dragon/regain_none_owned").Tap("ショップへ");
  WaitForPage<ShopPage>();
}

INSTANTIATE_TEST_SUITE_P(Owned, DragonMpWindowJourney, testing::Values(-3, 0, 1, 2, 9'999'999'999),
                         [](const auto& info) {
                           return info.param < 0       ? "BelowNone"
                                  : info.param > 9'999 ? "PastItsBits"
                                                       : std::to_string(info.param);
                         });

// MP short of its cap counts down to its next point and then gains it; at the cap there is nothing to count down.
TEST_F(DragonBattleMapJourney, MpShortOfItsCapCountsDownToItsNextPoint) {
  // A point every 300 s, the last 70 s ago.
  server.Me().Set({{"stamina", 40}, {"last_update_stamina", TestServer::START - 70}});
  EnterMap();
  const auto bar = [&] { return player.Find("MPProgressBar")->Get<Bar>()->Value(); };
  EXPECT_EQ(Text("MPLabel"), "40/100");
  EXPECT_FLOAT_EQ(bar(), 0.4f);
  const std::string left = Text("RemainTimeLabel");
  EXPECT_TRUE(left.starts_with("あと 03:") && left.size() == std::string("あと 03:50").size()) << left;
  EXPECT_TRUE(player.CanSee("次のMP回復")) << "the time says what it counts down to";
  player.Shot("dragon/map_mp_regaining");
  SkipTime(TimeSpan::FromSeconds(240));
  player.Wait(1.5f);
  EXPECT_EQ(Text("MPLabel"), "41/100");
  EXPECT_FLOAT_EQ(bar(), 0.41f);
  EXPECT_TRUE(Text("RemainTimeLabel").starts_with("あと 04:")) << Text("RemainTimeLabel");

  server.Me().Set({{"stamina", 100}});
  player.Restart();
  EnterMap().Wait(1.5f);
  EXPECT_EQ(Text("MPLabel"), "100/100");
  EXPECT_EQ(Text("RemainTimeLabel"), "");
  EXPECT_FALSE(player.CanSee("次のMP回復")) << "at the cap nothing is counted down";
}

// While a campaign runs, its button opens the campaign's notice in the popup that comes in at once, with the way to
// its page; without a campaign there is no button.
// Out of the guerrilla's hour, the map tells when the next one begins and when it ends.
TEST_F(DragonBattleMapJourney, TheNextGuerrillaShowsItsStartAndItsEnd) {
  server["dragon_battle_guerrillas"].At(1).Set(
      {{"start_at", TestServer::START + 2 * 3600}, {"end_at", TestServer::START + 3 * 3600 + 30 * 60}});
  EnterMap().Sees("NextGuerrillaScheduleLabel");
  // "M/d H:mm~H:mm"
  const std::string shown = Text("NextGuerrillaScheduleLabel");
  const auto minutes = [](std::string_view time) {
    const std::size_t colon = time.rfind(':');
    const std::size_t hour = time.find_last_of(' ', colon);
    const std::string_view hours =
        time.substr(hour == time.npos ? 0 : hour + 1, colon - (hour == time.npos ? 0 : hour + 1));
    return std::stoi(std::string(hours)) * 60 + std::stoi(std::string(time.substr(colon + 1)));
  };
  const std::size_t tilde = shown.find('~');
  ASSERT_NE(tilde, shown.npos) << shown;
  EXPECT_EQ((minutes(shown.substr(tilde + 1)) - minutes(shown.substr(0, tilde)) + 24 * 60) % (24 * 60), 90) << shown;

  // Its button opens the hunt's page at the schedule.
  player.Tap("予定");
  WaitForPage<WebViewPage>();
  player.Sees("ゲリラ出現の予定");
}

TEST_F(DragonBattleMapJourney, TheCampaignButtonOpensItsNoticeAtOnce) {
  EnterMap().Wait(1.5f).Tap("dragonCampaignButton").Wait(0.12f);
  const Ref<HomeInfoPopup> popup = World::FindComponent<HomeInfoPopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->Object()->Name().ends_with("HomeQuest/Popup/HomeInfoSpeedyTweenPopup")) << popup->Object()->Name();
  player.Sees("くわしく見る").Shot("dragon/campaign_notice").Tap("閉じる").Wait(0.5f);
  EXPECT_FALSE(World::FindComponent<HomeInfoPopup>());

  server["dragon_battle_campaigns"].Clear();
  player.Restart();
  EnterMap().Wait(1.5f).DoesNotSee("dragonCampaignButton");
}

// The home's hunt button tells of a guerrilla that can still be met first, and else of a campaign.
TEST_F(DragonBattleMapJourney, TheHomesHuntButtonTellsOfTheGuerrillaBeforeTheCampaign) {
  StartGame().Sees("bossGuerrillaBadge");
  EXPECT_FALSE(player.CanSee("bossCampaignBadge"));
  server["dragon_battle_guerrillas"].At(1)["amount"] = 0;
  player.Restart();
  StartGame().Sees("bossCampaignBadge").Shot("dragon/home_campaign_badge");
  EXPECT_FALSE(player.CanSee("bossGuerrillaBadge")) << "every guerrilla dragon has been met";
  server["dragon_battle_guerrillas"].Clear();
  player.Restart();
  StartGame().Sees("bossCampaignBadge");
  EXPECT_FALSE(player.CanSee("bossGuerrillaBadge"));
}

TEST_F(DragonBattleMapJourney, TheListsShowMissionsOnceAsNewAndTheGuerrillaFirst) {
  EnterMap().Sees("NewMissionSprite").Tap("ミッション").Sees("猛火竜ヒノコを3回討伐しよう").Shot("dragon/missions");
  // A mission of a rarity counts the rarer dragons too, and says so.
  player.Sees("SR以上のドラゴンを1回討伐しよう");
  // Its title fills the row's width, and the CLEAR stamp of a mission done stands below it, not over its end.
  const Ref<SceneObject> longTitle = player.Find("SR以上のドラゴンを1回討伐しよう");
  const Ref<SceneObject> stamp =
      longTitle->GetInParent<DragonBattle::DragonBattleMissionListCtrl>()->Object()->FindById("achievementStamp");
  stamp->SetActive(true);
  const Rect title = Placement(*longTitle).Bounds();
  const Rect clear = Placement(*stamp).Bounds();
  EXPECT_LE(clear.max.y, title.min.y + 4) << clear.max.y << " over a title from " << title.min.y;
  stamp->SetActive(false);
  EXPECT_TRUE(player.CanSee("newMission"));
  // The next step's bar stands at the 150 points' way from the step of 100 to that of 300, as a result shows it.
  const Ref<DragonBattle::DragonBattleMissionListCtrl> next =
      player.Find("ドラゴンP 300")->GetInParent<DragonBattle::DragonBattleMissionListCtrl>();
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->Object()->FindById("achievementBar")->Get<Bar>()->Value(), 0.25f);
  player.ScrollTo("以降 ドラゴンP 200 ごと");
  player.Tap("closeButton").Wait(0.5f).DoesNotSee("NewMissionSprite").Tap("ミッション").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("newMission"));
  player.Tap("closeButton").Wait(0.5f);

  // The lakeside has the guerrilla.
  player.Tap("RightButtonCollider").Wait(0.5f).Tap("出現ドラゴン");
  player.WaitFor([&] { return server.Count("dragon_battles/active_dragons") == 1; }).Sees("出現率");
  EXPECT_EQ(server.Last("dragon_battles/active_dragons").Field("map_id"), "2");
  player.Shot("dragon/encounters");
  const Ref<SceneObject> grid = player.Find("gridRoot");
  ASSERT_EQ(grid->ChildCount(), 4);
  EXPECT_EQ(grid->Child(0)->Name(), "10000");
  // 30 % for the guerrilla leaves 70 for the group's weights 100, 60 and 40.
  EXPECT_EQ(grid->Child(1)->FindById("incidenseLabel")->Get<Label>()->PlainText(), "35");
  EXPECT_EQ(grid->Child(2)->FindById("incidenseLabel")->Get<Label>()->PlainText(), "21");
  EXPECT_EQ(grid->Child(3)->FindById("incidenseLabel")->Get<Label>()->PlainText(), "14");
}

// A won battle's result reads an ultra-rare dragon's rate and limit to their tenths, as every other screen does: 10.7
// and 30.3, stored a hair below, read 10.6 % and 30.2 % beside the raise window's 10.7 % and 30.3 %.
TEST_F(DragonBattleMapJourney, AWonBattlesResultReadsAnUltraRaresRateToItsTenth) {
  server["user_dragons"].Insert({{"user_id", 1},
                                 {"dragon_id", 4},
                                 {"level", 2},
                                 {"hp", 0},
                                 {"max_hp", 6000},
                                 {"drop_rate", 10.7},
                                 {"max_drop_rate", 30.3},
                                 {"chased", false}});
  server["user_settings"].FindOrInsert({{"user_id", 1}})["auto_raise_dragon_drop_rate"] = true;
  SignIn();
  const Rec<UserDragon> after = UserDragon::First([](const UserDragon& row) { return row.DragonId == 4; });
  ASSERT_TRUE(after);
  // Before the battle: the limit a step lower, and the rate that the fangs raised by one.
  const Rec<UserDragon> before = after->With([](UserDragon& row) {
    row.DropRate = 10.6f;
    row.MaxDropRate = 30.2f;
  });
  static Rec<DragonBattleApi::AttackAnswer> answer;
  answer = AnswerOf<DragonBattleApi::AttackAnswer>(Data::Map({{"reward_penny", 800}, {"reward_gacha_p", 40}}));
  PopupManager::CreatePopup<DragonBattle::DragonBattleResultFlowPopup>(
      {.outcome = {.OldDragon = before,
                   .OldDragonBattle = UserDragonBattle::CurrentUserDragonBattle(),
                   .Result = answer},
       .upCount = 1});
  player.WaitFor("獲得報酬", 10).Wait(ResultCard::READ_SECONDS).TapAt({360, 640});
  player.WaitFor("獲得ドラゴンP", 5).Wait(ResultCard::READ_SECONDS).TapAt({360, 640});
  player.WaitFor("ドラゴンの牙を消費して確率UPさせました", 5).Wait(1).Shot("dragon/result_tenths");
  EXPECT_EQ(Text("MaxDropRateLabel") + Text("MaxDropRatePercentLabel"), "30.3%");
  EXPECT_EQ(Text("CurrentDropRateLabel") + Text("CurrentDropRatePercentLabel"), "10.7%");
}

// A dragon that the player has fought shows its level and HP on the list of encounters; one that he has not fought
// yet keeps them hidden.
TEST_F(DragonBattleMapJourney, TheEncountersShowWhatIsKnownOfEachDragon) {
  server["user_dragons"].Insert({{"user_id", 1},
                                 {"dragon_id", 4},
                                 {"level", 7},
                                 {"hp", 2500},
                                 {"max_hp", 6000},
                                 {"drop_rate", 12},
                                 {"max_drop_rate", 30},
                                 {"battle_count", 3},
                                 {"win_count", 2},
                                 {"max_win_level", 6},
                                 {"drop_count", 0},
                                 {"chased", false},
                                 {"not_drop_count", 2}});
  EnterMap().Tap("RightButtonCollider").Wait(0.5f).Tap("出現ドラゴン");
  player.WaitFor([&] { return server.Count("dragon_battles/active_dragons") == 1; }).Sees("出現率");
  player.Shot("dragon/encounters_fought");
  const Ref<SceneObject> grid = player.Find("gridRoot");
  ASSERT_EQ(grid->ChildCount(), 4);
  const auto text = [&](std::size_t row, const char* id) {
    return grid->Child(row)->FindById(id)->Get<Label>()->PlainText();
  };
  struct Case {
    std::size_t row;
    const char *level, *hp, *drop;
  };
  // The rows after the guerrilla follow the weights: the ultra-rare dragon (fought, its rate in tenths), then the
  // common one (met only).
  for (const Case& each : {Case{2, "7", "2,500 / 6,000", "12.0%"}, Case{3, "??", "??? / ???", "30%"}}) {
    EXPECT_EQ(text(each.row, "lvLabel"), each.level) << each.row;
    EXPECT_EQ(text(each.row, "hpLabel"), each.hp) << each.row;
    EXPECT_EQ(text(each.row, "dropLabel"), each.drop) << each.row;
  }
  EXPECT_FLOAT_EQ(grid->Child(2)->FindById("hpBar")->Get<Bar>()->Value(), 2500.0f / 6000.0f);
}

// The map's badge and the list's marks name only missions newer than the newest the list has shown, and a term that
// the list has not shown yet.
TEST_F(DragonBattleMapJourney, TheBadgeAndTheMarksNameOnlyMissionsNewerThanTheLastSeen) {
  SignIn();
  std::vector<std::int64_t> ids;
  for (const Rec<DragonBattleMission>& mission : DragonBattleMission::CurrentMissions()) ids.push_back(mission->Id);
  std::ranges::sort(ids);
  ASSERT_GE(ids.size(), 3u);
  const std::int64_t term = UserDragonBattle::CurrentUserDragonBattle()->DragonBattleTermId;
  const auto enterWith = [&](std::int64_t lastSeen, std::int64_t termSeen) -> Player& {
    Setting::DragonBattle::SetLastCheckedUserMissionId(lastSeen);
    Setting::DragonBattle::SetLastCheckedDragonBattleTermId(termSeen);
    return EnterMap().Wait(0.5f);
  };
  const auto marked = [&] {
    int count = 0;
    for (const Ref<SceneObject>& row : player.Find("gridRoot")->Children()) {
      const Ref<SceneObject> mark = row->FindDeep("newMission");
      count += mark && mark->ActiveSelf();
    }
    return count;
  };

  enterWith(ids.back(), term).DoesNotSee("NewMissionSprite");
  player.Restart();
  enterWith(ids.back(), term - 1).Sees("NewMissionSprite");
  player.Restart();
  // One mission newer than the last seen is enough for the badge, and it alone is marked.
  enterWith(ids[ids.size() - 2], term).Sees("NewMissionSprite").Tap("ミッション").Sees("猛火竜ヒノコを3回討伐しよう");
  EXPECT_EQ(marked(), 1);
  player.Restart();
  enterWith(ids[ids.size() - 3], term).Sees("NewMissionSprite").Tap("ミッション").Sees("猛火竜ヒノコを3回討伐しよう");
  EXPECT_EQ(marked(), 2);
  // A row for each mission and for each reward of the term.
  const std::size_t rewards = DragonBattleTerm::CurrentTerm()->DragonBattleRewards().size();
  EXPECT_EQ(player.Find("gridRoot")->ChildCount(), static_cast<int>(ids.size() + rewards));
  EXPECT_EQ(Setting::DragonBattle::LastCheckedUserMissionId(), ids.back());
  player.Tap("closeButton").Wait(0.5f).DoesNotSee("NewMissionSprite");
}

// The map counts the term's dragon points towards the next reward, which it names with its amount.
TEST_F(DragonBattleMapJourney, ThePointsPanelCountsTowardsTheNextReward) {
  EnterMap();
  EXPECT_EQ(Text("DragonPointLabel"), "150");
  EXPECT_EQ(Text("RewardAmountLabel"), "x20") << "the second step's fangs, at 300";
  EXPECT_FLOAT_EQ(player.Find("DragonPointProgressBar")->Get<Bar>()->Value(), 0.25f) << "from 100 to 300";
  player.WaitFor([&] { return player.Find("RewardTexture")->Get<Picture>()->GetTexture() != nullptr; }, 5);
}

TEST_F(DragonBattleMapJourney, RaisingARateSpendsFangsAndTheSwitchShowsTheAutoLook) {
  SkipMiniTutorials();
  EnterMap().Tap("ドロップ率").Sees("ドラゴンを仲間にしたいニャら", Player::Where::current());
  EXPECT_EQ(server.Count("dragon_battles/sync"), 1);
  player.Wait(2).Shot("dragon/drop_rates");
  // The ultra-rare dragon moves by tenths.
  const Ref<SceneObject> pane = player.Find("迅雷竜ライカ")->Parent();
  player.Tap(Target("EnableButton").In(pane->Name()));
  player.Sees("卵ドロップ率UP").Tap("EnabledPlusButton").Tap("EnabledPlusButton").Tap("EnabledPlusButton");
  player.Sees("10.3%").Shot("dragon/raise");
  // The popup says how many UPs are chosen and what one adds, beside the fangs that one takes.
  EXPECT_EQ(Text("StepCountLabel"), "3");
  EXPECT_EQ(Text("StepRateLabel"), "1回 +0.1%");
  EXPECT_EQ(Text("NeededFangLabel"), "2");
  player.Tap("決定");
  player.WaitFor([&] { return server.Count("dragon_battles/raise_drop_rate") == 1; });
  EXPECT_EQ(server.Last("dragon_battles/raise_drop_rate").Field("up_count"), "3");
  EXPECT_EQ(server.Last("dragon_battles/raise_drop_rate").Field("dragon_id"), "4");
  player.Wait(1.5f);
  EXPECT_EQ(User::Me()->Amount(81), 640 - 6);
  EXPECT_NEAR(UserDragon::First([](const UserDragon& row) { return row.DragonId == 4; })->DropRate, 10.3, 1e-4);
  // Any other dragon moves by whole points, and the popup opens with no UP chosen.
  const Ref<SceneObject> other = player.Find("猛火竜ヒノコ")->Parent();
  player.Tap(Target("EnableButton").In(other->Name())).Sees("卵ドロップ率UP");
  EXPECT_EQ(Text("StepCountLabel"), "0");
  player.Tap("EnabledPlusButton");
  EXPECT_EQ(Text("StepCountLabel"), "1");
  EXPECT_EQ(Text("StepRateLabel"), "1回 +1%");
  player.Tap("やめる").Wait(0.5f);

  player.Tap("バトル後に自動で上げる");
  player.WaitFor([&] { return server.Count("dragon_battles/activate_auto_raise_drop_rate") == 1; });
  player.Sees("DropRateAutoUpButtonCheckMarkObject").Sees("EnabledRateUpButtonAuto").Shot("dragon/auto_raise");
}

// The drop rate's lesson names the one price that a rise takes: fangs, not gil.
TEST_F(DragonBattleMapJourney, TheDropRatesLessonAsksForFangsAlone) {
  EnterMap().Tap("ドロップ率").WaitFor(StoryManager::IsShowRoot);
  std::string price;
  for (int line = 0; line < 8 && StoryManager::IsShowRoot() && !StoryManager::IsShowMiniTutorialInfo(); ++line) {
    player.Wait(1.5f);
    // The devil who speaks the lesson is not also standing in the popup above it.
    EXPECT_FALSE(player.CanSee("devilAnimator")) << "the devil twice at once, at line " << line;
    for (const std::string& text : player.VisibleTexts()) {
      if (text.find("よこせば") != std::string::npos) price = text;
    }
    player.TapAt({360, 1000}).Wait(0.2f);
  }
  EXPECT_NE(price.find("ドラゴンの牙"), std::string::npos) << price;
  EXPECT_EQ(price.find("ギル"), std::string::npos) << price;
  // The lesson's card, closed, gives the devil back to the popup.
  player.WaitFor([] { return StoryManager::IsShowMiniTutorialInfo(); }).Shot("dragon/drop_rate_lesson_card");
  player.Tap("storyCloseButton").Sees("devilAnimator");
}

TEST_F(DragonBattleMapJourney, HoldingPlusStopsAtACapThatTheStepsReachInTenths) {
  // 1.3 and three steps of 0.1 come to just under 1.6 as a float sum.
  server["dragons"].At(4).Set({{"drop_rate", 1.3}, {"max_drop_rate", 1.6}});
  SkipMiniTutorials();
  EnterMap().Tap("ドロップ率");
  const Ref<SceneObject> pane = player.Find("迅雷竜ライカ")->Parent();
  player.Tap(Target("EnableButton").In(pane->Name())).Sees("卵ドロップ率UP");
  player.LongPress("EnabledPlusButton", 2).Sees("DisabledPlusButton").Sees("MaxAlertBalloon");
  player.DoesNotSee("EnabledPlusButton").DoesNotSee("ShortageAlertBalloon").Sees("1.6%").Shot("dragon/raise_to_cap");
  EXPECT_EQ(World::FindComponent<DragonDropRatePopup>()->Steps(), 3);
}

TEST_F(DragonBattleMapJourney, HoldingPlusStopsWhereTheFangsRunOutAndTellsHowManyAreMissing) {
  // Two steps of two fangs, and one short of the third.
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 81}})->operator[]("amount") = 5;
  SkipMiniTutorials();
  EnterMap().Tap("ドロップ率");
  const Ref<SceneObject> pane = player.Find("迅雷竜ライカ")->Parent();
  player.Tap(Target("EnableButton").In(pane->Name())).Sees("卵ドロップ率UP");
  player.LongPress("EnabledPlusButton", 2).Sees("DisabledPlusButton").Sees("ShortageAlertBalloon");
  player.DoesNotSee("MaxAlertBalloon").Shot("dragon/raise_short_of_fangs");
  const Ref<DragonDropRatePopup> popup = World::FindComponent<DragonDropRatePopup>();
  EXPECT_EQ(popup->Steps(), 2);
  EXPECT_EQ(popup->Object()->FindById("ShortageFangLabel")->Get<Label>()->Text(), "1");
}

TEST_F(DragonBattleChaseJourney, AChaseGoesStraightToThePreparationAndCanBeGivenUp) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>()
      .Sees("追撃する")
      .Sees("逃亡まで")
      .Sees("4,000 / 8,000")
      .Sees("消費MP 15")
      .Shot("dragon/chase");
  EXPECT_EQ(server.Count("dragon_battles/init"), 0);
  const std::string left = Text("ChaseRemainTimeLabel");
  // Ten minutes from four minutes ago.
  EXPECT_EQ(left.substr(0, 3), "05:") << left;

  player.Tap("あきらめる").Sees("追撃をあきらめてもよろしいですか？").Tap("決定");
  player.WaitFor([&] { return server.Count("dragon_battles/cancel_chase") == 1; });
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  EXPECT_FALSE(UserDragon::IsChased());
}

// The chase's time left and the MP's next point count to moments of whole seconds, and turn on the same frame: the MP's
// count looked again a second after its last look, at a beat of its own, and turned up to a second after the chase's.
TEST_F(DragonBattleChaseJourney, TheChaseAndTheMpCountsTurnOnTheSameFrame) {
  server.Me().Set({{"stamina", 40}, {"last_update_stamina", TestServer::START - 70}});
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("逃亡まで").Wait(1.3f);
  std::string chase = Text("ChaseRemainTimeLabel");
  std::string mp = Text("RemainTimeLabel");
  ASSERT_TRUE(mp.starts_with("あと ")) << mp;
  int turns = 0;
  std::string apart;
  player.WaitFor(
      [&] {
        const std::string chaseNow = Text("ChaseRemainTimeLabel");
        const std::string mpNow = Text("RemainTimeLabel");
        if ((chaseNow != chase) != (mpNow != mp)) apart = chase + " → " + chaseNow + " beside " + mp + " → " + mpNow;
        turns += chaseNow != chase ? 1 : 0;
        chase = chaseNow;
        mp = mpNow;
        return turns >= 4 || !apart.empty();
      },
      10);
  EXPECT_EQ(apart, "") << "the two counts turned on different frames";
  EXPECT_GE(turns, 4);
}

// The dragon's HP is the server's, but one below nothing shows none left.
TEST_F(DragonBattleChaseJourney, AChasedDragonsHpBelowNothingShowsNoneLeft) {
  server["user_dragons"].First()["hp"] = -5;
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("0 / 8,000").DoesNotSee("-5 / 8,000");
}

// At the chase's end the dragon has escaped: the player is told so and led back to the map.
TEST_F(DragonBattleChaseJourney, AChaseThatRunsOutTellsOfTheEscapeAndLeadsToTheMap) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("追撃する");
  SkipTime(TimeSpan::FromMinutes(7));
  player.Sees("は逃亡しました。").Shot("dragon/chase_escaped").Tap("閉じる");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
}

TEST_F(DragonBattleChaseJourney, AChaseOfHoursCountsWholeMinutesAndLastsPastTheHour) {
  server["dragon_battle_settings"].First()["chase_limit_minutes"] = 124;
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>();
  player.Wait(1);
  EXPECT_EQ(Text("ChaseRemainTimeLabel").substr(0, 3), "119");
  // Two hours left on the dot is not an escape.
  SkipTime(TimeSpan::FromSeconds(59 * 60 + 59));
  player.Wait(2).DoesNotSee("は逃亡しました。");
  EXPECT_EQ(Text("ChaseRemainTimeLabel").substr(0, 2), "59");
}

TEST_F(DragonBattleChaseJourney, AChaseWithoutASchedulePricesTheChaseByItsOwnCost) {
  // The lakeside's schedule is over while its dragon is still chased; a search there would cost 15.
  server["dragon_battle_map_schedules"].At(2)["end_at"] = -1;
  // Met while the lakeside asked less.
  server["user_dragons"].First()["cost_mp"] = 10;
  server.Me()["stamina"] = 10;
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("追撃する");
  EXPECT_EQ(Text("InfoLabel"), "");
  EXPECT_EQ(Text("ChaseMpLabel"), "消費MP 10");
  // 10 MP, just the chase's cost, pay for it, though not for a search.
  player.Tap("追撃する");
  WaitForPage<HomeBossPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/seek_dragon") == 1; });
  EXPECT_EQ(server.Me()["stamina"].Int(), 0);
}

// While the map's schedule runs, a chase still costs what the dragon cost when it was met, which the server takes, not
// what a search there costs now.
TEST_F(DragonBattleChaseJourney, AChaseDuringItsMapsSchedulePricesTheChaseByItsOwnCost) {
  server["user_dragons"].First()["cost_mp"] = 10;
  server.Me()["stamina"] = 10;
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("追撃する");
  EXPECT_EQ(Text("ChaseMpLabel"), "消費MP 10");
  player.Tap("追撃する");
  WaitForPage<HomeBossPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/seek_dragon") == 1; });
  EXPECT_EQ(server.Me()["stamina"].Int(), 0);
}

// A chased dragon felled with its egg: the egg falls on the battle, stands first on the rewards, and the drop rate's
// start over that it brings is told only with it.
TEST_F(DragonBattleChaseJourney, AChaseThatFellsTheDragonShowsTheEggThatItsRateStartsOverFor) {
  SkipMiniTutorials();
  server["user_dragons"].First().Set({{"hp", 300}, {"drop_rate", 100}, {"max_drop_rate", 100}});
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Tap("追撃する");
  WaitForPage<HomeBossPage>();
  const auto page = [] { return World::FindComponent<HomeBossPage>(); };
  player.WaitFor([&] { return page() && page()->CanStartAttackTap(); }, 30).TapAt({360, 640});
  bool eggFell = false;
  for (int tap = 0; tap < 400 && !player.CanSee("獲得報酬"); ++tap) {
    if (page() && page()->InHitTime()) player.TapAt({360, 640});
    eggFell |= player.CanSee("egg4");
    player.Wait(0.1f);
  }
  EXPECT_TRUE(eggFell) << "no egg fell on the battle";
  player.WaitFor("獲得報酬", 40).Wait(2.5f).Shot("dragon/chase_egg");
  const server::Row& fought = server["user_dragons"].First();
  ASSERT_EQ(fought["drop_count"].Int(), 1);
  const std::int64_t hatched = server["dragons"].At(fought["dragon_id"])["origin_beast_id"].Int();
  EXPECT_EQ(server["user_beasts"].Count({{"user_id", 1}, {"beast_id", hatched}}), 1) << "the egg is the player's";
  const Ref<SceneObject> tile = player.Find("10000");
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->FindDeep("EggUR") && tile->FindDeep("EggUR")->ActiveInHierarchy());
  EXPECT_EQ(tile->FindDeep("nameLabel")->Get<Label>()->Text(), server["beasts"].At(hatched)["name"].Text() + "の卵");
  player.TapAt({360, 640}).WaitFor("獲得ドラゴンP", 10).Wait(ResultCard::READ_SECONDS).TapAt({360, 640});
  player.WaitFor("卵がドロップし、卵ドロップ率・上限がリセットされました", 10);
}

// The ultra-rare dragon under chase reads 10.0 % on the preparation, on its list of rates and in the battle alike.
TEST_F(DragonBattleChaseJourney, AnUltraRareRateReadsTheSameOnEveryScreen) {
  SkipMiniTutorials();
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>().Sees("追撃する");
  EXPECT_EQ(Text("DragonDropRateLabel"), "10.0%");
  player.Tap("icon_egg").Sees("ドラゴンを仲間にしたいニャら", Player::Where::current()).Wait(1);
  const Ref<SceneObject> pane = player.Find(Target("迅雷竜ライカ").In("DragonDropRateUITable"))->Parent();
  const auto inPane = [&](const char* id) {
    return player.Find(Target(id).In(pane->Name()))->Get<Label>()->PlainText();
  };
  EXPECT_EQ(inPane("CurrentDropRateLabel") + inPane("CurrentDropRatePercentLabel"), "10.0%");
  player.Shot("dragon/chase_rates").Tap("閉じる").Wait(1).Tap("追撃する");
  WaitForPage<HomeBossPage>();
  player.WaitFor([] { return World::Find("dropRateLabel") != nullptr; }, 10);
  EXPECT_EQ(player.Find("dropRateLabel")->Get<SpriteLabel>()->Text(), "10.0%");
}

TEST_F(DragonBattleMapJourney, AFailedPreparationAfterABattleGoesToTheTitle) {
  StartGame();
  EnterBossBattle(player);
  WaitForPage<HomeBossPage>();
  server.Next("dragon_battles/prepare_chase").Errors("通信に失敗しました。");
  PageManager::GoScene<DragonBattlePreparePage>({.map = DragonBattleMap::Find(1)},
                                                {.refreshType = REFRESH_TYPE::ForcePage});
  player.Tap("閉じる");
  WaitForPage<TitlePage>();
}

class NoDragonBattleJourney : public JourneyTest {};

bool LooksOpen(Player& player) {
  const bool isGrey = player.Find("bossSprite")->Get<Sprite>()->IsGrey();
  EXPECT_EQ(isGrey, !player.CanTap("bossButton")) << "a grey button takes taps, or a bright one refuses them";
  EXPECT_EQ(isGrey, player.CanSee("開催期間外")) << "a grey button does not say why, or a bright one says it is shut";
  return !isGrey;
}

// Without a running term there is no hunt to go to: the home's button is greyed, as every closed entry is, and takes
// no tap that could only end in the server's refusal.
TEST_F(NoDragonBattleJourney, TheButtonWithoutAHuntIsGreyed) {
  StartGame().Wait(1.5f).Shot("dragon/none_held");
  EXPECT_FALSE(LooksOpen(player));
  EXPECT_FALSE(player.CanSee("bossGuerrillaBadge")) << "no lesson to invite to";
  EXPECT_EQ(server.Count("dragon_battles/init"), 0);
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
}

// Every other way into the hunt is closed with it: the growth page's 討伐へ, when no dragon is left to feed, and the
// drop rates' ドラゴン討伐へ, whose taps ended in 「開催されていません」.
TEST_F(NoDragonBattleJourney, TheOtherWaysToTheHuntAreGreyedToo) {
  SignIn();
  NoFeedPopup::Open(true);
  player.Sees("ドラゴン討伐へ行こう！").Shot("dragon/none_held_no_feed");
  EXPECT_TRUE(player.CanSee("討伐へ"));
  EXPECT_FALSE(player.CanTap("討伐へ"));
  player.Tap("閉じる");
  OpenPopup<DragonDropRateListPopup>({}).Wait(1);
  player.Shot("dragon/none_held_drop_rates");
  EXPECT_TRUE(player.CanSee("ドラゴン討伐へ"));
  EXPECT_FALSE(player.CanTap("ドラゴン討伐へ"));
  EXPECT_EQ(server.Count("dragon_battles/init"), 0);
}

// With the hunt switched off as a whole, any way into the map, a link or a page kept in the history, tells the player
// so without asking the server, and a page elsewhere gives way to home.
TEST_F(NoDragonBattleJourney, TheMapRefusesWhileTheHuntIsSwitchedOffAndLeadsHome) {
  server["dragon_battle_settings"].At(1)["dragon_battle_active"] = false;
  StartGame();
  PageManager::GoScene<DragonBattleMapPage>();
  player.Sees("現在ドラゴン討伐を遊ぶことができません。").Shot("dragon/none_held_map");
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
  player.Tap("閉じる").Tap("ユニット");
  WaitForPage<PowerupTopPage>().Wait(1);
  PageManager::GoScene<DragonBattleMapPage>();
  player.Sees("現在ドラゴン討伐を遊ぶことができません。");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(server.Count("dragon_battles/init"), 0);
}

// A term that begins while the home page is open lights the button up within its next look.
TEST_F(DragonBattleMapJourney, TheHomeButtonLightsUpWhenTheHuntBegins) {
  const std::int64_t startAt = server["dragon_battle_terms"].At(1)["start_at"].Int();
  server["dragon_battle_terms"].At(1).Set({{"start_at", startAt + 2 * 86400 + 60}});
  StartGame().Wait(1.5f);
  EXPECT_FALSE(LooksOpen(player)) << "a minute before the term";
  SkipTime(TimeSpan::FromSeconds(90));
  player.Wait(1.5f).Shot("dragon/held");
  EXPECT_TRUE(LooksOpen(player)) << "once the term has begun";
  player.Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
}

TEST_F(DragonBattleMapJourney, ThePracticeCountsATapOnlyAsTheRingMeetsTheCursor) {
  SignIn();
  OpenPopup<DragonBattleTutorialPracticePopup>().Wait(0.5f);
  const Ref<DragonBattleTutorialPracticePopup> popup = World::FindComponent<DragonBattleTutorialPracticePopup>();
  popup->ShowGuide();
  player.Sees("hand").Shot("dragon/practice");
  popup->HideGuide();
  // The ring sets off after a lead-in without a tap: one then neither hits nor misses, and puts the ring off by a
  // lead-in, as taps that go on reading lines already gone would.
  // The cursor glows for as long as a tap counts: a tap as it lights hits, and one as it goes out misses.
  enum class Glow { Unwatched, AsItLights, AsItGoesOut };
  struct Case {
    float tapAfter;  // from the ring's start; negative: no tap
    bool success;
    bool tapsInTheLeadIn = false;
    Glow glow = Glow::Unwatched;
  };
  const Ref<DragonBattleCoreTargetCtrl> marker = World::FindComponent<DragonBattleCoreTargetCtrl>();
  constexpr float LEAD_IN = DragonBattleTutorialPracticePopup::LEAD_IN_TIME;
  for (const Case& each : {Case{1.0f, true}, Case{0.3f, false}, Case{-1, true}, Case{1.0f, true, true},
                           Case{0, true, false, Glow::AsItLights}, Case{0, false, false, Glow::AsItGoesOut}}) {
    std::optional<bool> result;
    // As the lesson does before each try: the guide, then the practice.
    popup->ShowGuide();
    popup->HideGuide();
    popup->Practice([&result](bool success) { result = success; });
    if (each.tapsInTheLeadIn) {
      // Two taps, each well inside a lead-in: the ring is still not off a lead-in after the first.
      player.Wait(LEAD_IN / 2).TapAt({360, 300}).Wait(LEAD_IN).TapAt({360, 300}).Wait(LEAD_IN / 2);
      EXPECT_TRUE(player.CanSee("readyLabel")) << "the ring set off under the taps";
      player.Wait(LEAD_IN);
    } else {
      player.Wait(LEAD_IN);
    }
    EXPECT_FALSE(result.has_value()) << "judged in the lead-in";
    if (each.glow != Glow::Unwatched) {
      player.WaitFor([&] { return marker->IsLit(); }, 2);
      if (each.glow == Glow::AsItLights) player.Shot("dragon/practice_glows", 0);
      if (each.glow == Glow::AsItGoesOut) player.WaitFor([&] { return !marker->IsLit(); }, 2);
      player.TapAt({360, 300});
    } else if (each.tapAfter >= 0) {
      player.Wait(each.tapAfter).TapAt({360, 300});
    } else {
      // A ring that runs out untapped is no try: it sets off again after a lead-in, and a tap on that one counts.
      player.Wait(DragonBattleTutorialPracticePopup::GIVE_UP_TIME + 0.2f);
      EXPECT_FALSE(result.has_value()) << "a ring that ran out untapped was judged a try";
      EXPECT_TRUE(player.CanSee("タップなし"));
      EXPECT_TRUE(player.CanSee("readyLabel")) << "the ring does not set off again";
      player.Shot("dragon/practice_untapped", 0).Wait(LEAD_IN + 1.0f - 0.2f).TapAt({360, 300});
    }
    player.WaitFor([&] { return result.has_value(); }, 3);
    EXPECT_EQ(*result, each.success) << each.tapAfter << " glow " << static_cast<int>(each.glow);
    EXPECT_FALSE(marker->IsLit()) << "a glow after the judgement";
    player.Wait(1);
  }
}

TEST_F(DragonBattleMapJourney, TheTutorialsBossSelectionStartsTheBattleOnTheFirstArea) {
  SignIn();
  OpenPopup<TutorialBossSelectPopup>().Sees("414").Sees("thumbCardCtrls").Shot("dragon/tutorial_boss_select");
  player.Tap("ドラゴンに挑む");
  WaitForPage<HomeBossPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/seek_dragon") == 1; });
  EXPECT_EQ(server.Last("dragon_battles/seek_dragon").Field("map_id"), "1");
}

TEST_F(DragonBattleMapJourney, TheLaunchersStartTheBattleOrAskForMpAndSendEachRequest) {
  server.Me()["stamina"] = 4;
  OpenPage<DragonBattleTestPage>({}, "DragonBattleTest").Sees("ボスバトル テスト");
  player.Tap("DragonBattleApi.Init").Tap("DragonBattleApi.ActiveDragons");
  player.WaitFor([&] { return server.Count("dragon_battles/active_dragons") == 1; });
  EXPECT_EQ(server.Count("dragon_battles/init"), 1);
  player.Tap("バトル開始").Sees("MP回復").Tap("やめる").Wait(0.5f);
  EXPECT_EQ(server.Count("dragon_battles/seek_dragon"), 0);

  server.Me()["stamina"] = 50;
  player.Tap("DragonBattleApi.Init");
  player.WaitFor([&] { return server.Count("dragon_battles/init") == 2; });
  player.Tap("LoadDragon").Tap("バトル開始");
  WaitForPage<HomeBossPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/seek_dragon") == 1; });
}

// The launcher's boxes and counts show as they are chosen, and each request button sends its own request: the attack
// with the token that the seek brought.
TEST_F(DragonBattleMapJourney, TheLaunchersShowEachChoiceAndTheRequestButtonsSendTheirOwn) {
  OpenPage<DragonBattleTestPage>({}, "DragonBattleTest").Sees("ボスバトル テスト");
  const auto alpha = [&](const char* frame) { return player.Find(frame)->Get<Sprite>()->Alpha(); };
  player.Tap("DragonTurn").Sees("checkDragon").DoesNotSee("checkNormal");
  EXPECT_EQ(alpha("dragonFrame01"), 1);
  EXPECT_LT(alpha("normalFrame01"), 1);
  player.Tap("続行").Sees("dragonContinueColor").DoesNotSee("dragonLoseColor");
  player.Tap("敗北").Sees("dragonLoseColor").DoesNotSee("dragonContinueColor");
  const auto count = [&](const char* label) { return player.Find(label)->Get<Label>()->Text(); };
  player.Tap("turnCountLabel").Tap("picker_item004").Sees("5回");

  player.Tap("Normal").Sees("checkNormal").DoesNotSee("checkDragon");
  EXPECT_EQ(alpha("normalFrame01"), 1);
  EXPECT_LT(alpha("dragonFrame01"), 1);
  player.Tap("勝つ").Sees("defeatedColor").DoesNotSee("loseColor");
  player.Tap("負ける").Sees("loseColor").DoesNotSee("defeatedColor");
  EXPECT_EQ(count("orbCountLabel"), "5");
  player.Tap("orbCountLabel").Tap("picker_item002").WaitFor([&] { return count("orbCountLabel") == "3"; });
  EXPECT_EQ(count("turnCountLabel"), "5回");
  player.Shot("dragon/launcher_choices");

  const struct {
    const char *button, *path;
  } REQUESTS[] = {{"InitApi.Reload", "init/reload"},
                  {"DragonBattleApi.PrepareChase", "dragon_battles/prepare_chase"},
                  {"DragonBattleApi.SeekDragon", "dragon_battles/seek_dragon"},
                  {"DragonBattleApi.SecureAttackDragon", "dragon_battles/attack_dragon"},
                  {"DragonBattleApi.CancelChase ()", "dragon_battles/cancel_chase"},
                  {"DragonBattleApi.RaiseDropRate", "dragon_battles/raise_drop_rate"}};
  for (const auto& [button, path] : REQUESTS) {
    const int before = server.Count(path);
    player.Tap(button).WaitFor([&] { return server.Count(path) == before + 1; });
    player.Wait(0.5f);
    if (player.CanTap("閉じる")) player.Tap("閉じる");
  }
  EXPECT_EQ(server.Last("dragon_battles/seek_dragon").Field("map_id"), "1");
  EXPECT_FALSE(server.Last("dragon_battles/attack_dragon").Field("encrypted_token").empty());
}

}  // namespace
}  // namespace olvane
