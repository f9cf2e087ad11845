#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/home/hint.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_growth.h"
#include "model/units/beast.h"
#include "model/units/beast_boost.h"
#include "model/units/boost.h"
#include "model/units/boost_setting.h"
#include "model/user/user.h"
#include "server/rewards.h"
#include "server/units.h"
#include "shell/labels/custom_label.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/screens.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/growth_journey_test.h"
#include "tests/support/story_steps.h"
#include "units/grid/grid_select_ctrl.h"
#include "units/grid/screens.h"
#include "units/growth/beast_powerup_tab_ctrl.h"
#include "units/growth/powerup_confirm_popup.h"
#include "units/growth/powerup_page.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::int64_t>;

class PowerupJourney : public GrowthJourneyTest {
 protected:
  static Ids FeedIds() { return Seq::Select(PowerupPage::PowerupFeedCards(), &UserCard::Id); }

  // Opens the tab as the player last left it.
  template <class Unit>
  Player& OpenTab(std::int64_t baseId, const Ids& feedIds = {}) {
    SignIn();
    SkipMiniTutorials();
    return OpenPage<PowerupPage>({.tabState = KeepBaseAndFeeds<Unit>(baseId, feedIds)});
  }
};

TEST_F(PowerupJourney, FeedsChosenByTheServerRaiseTheOrb) {
  StartGame().Tap("footer_icon_unit").Sees("オーブ強化").Shot("growth/top").Tap("オーブ強化");
  ReadStory(player);
  player.Shot("growth/powerup_empty").Tap("強化する").Sees("強化するオーブを選んでください。").Tap("閉じる");
  player.Tap("オーブ選択");
  PickInGrid(ScreenOf<GridPowerupCardBasePage>::PATH, {20});
  player.Tap("強化する").Sees("素材オーブを選んでください。").Tap("閉じる");

  // The last option of a group stays on.
  player.Tap("おまかせ").Tap("RareLG").Tap("RareUR").Tap("RareSR").Tap("RareN").Tap("RareR").Tap("RareN");
  player.Tap("CheckNoSkill").Shot("growth/auto_select").Tap("決定").WaitFor([] { return !FeedIds().empty(); });
  EXPECT_TRUE(server.Last("cards/feed_select2").Flag("rarity_r"));
  EXPECT_FALSE(server.Last("cards/feed_select2").Flag("rarity_sr"));

  const Ids feeds = FeedIds();
  const int goldAfter = Gold() - UserCard::Find(20)->PowerupPenny * Seq::Count(feeds);
  // A slot for each feed and one free, and none left from before the feeds came.
  player.Wait(0.2f);
  int slots = 0;
  for (const Ref<SceneObject>& slot : player.Find("feedGrid")->Children()) slots += !slot->IsDoomed();
  EXPECT_EQ(slots, std::min(std::ssize(feeds) + 1, std::ptrdiff_t{20}));
  EXPECT_EQ(player.Find("usePennyLabel")->Get<Label>()->GetColor(), CustomLabelSetting::TextColor(COLOR_TYPE::WHITE))
      << "the gold held pays for it";
  // The marks over the button tell what the feeds promise: medals, a chance of a skill's rise, and not the top level.
  EXPECT_EQ(std::tuple(player.CanSee("medalOn"), player.CanSee("skillupOn"), player.CanSee("levelMaxOn")),
            std::tuple(true, true, false));
  player.Shot("growth/powerup_feeds").Tap("強化する").Shot("growth/powerup_confirm").Tap("決定");
  WaitForPage<PowerupEffectPage>();
  player.Shot("growth/powerup_result_feeds", 0.7f).Shot("growth/powerup_result_flash", 1.6f);
  const Ref<PowerupEffectPage> result = World::FindComponent<PowerupEffectPage>();
  player.WaitFor([&] { return result->IsWaitingForTap(); }).Shot("growth/powerup_result_gauges", 0.2f);
  TapThroughResult();
  const auto page = PageManager::GetCurrentPage()->Get<PowerupPage>();
  EXPECT_EQ(page->TabState(), POWERUP_CARD_TAB_STATE::Powerup);
  EXPECT_EQ(page->BaseOf(page->TabState())->Id, 20);
  EXPECT_EQ(server.Last("cards/powerup").Ints("feed_user_card_ids"), feeds);
  EXPECT_GT(PowerupPage::PowerupBaseCard()->Level, 1);
  EXPECT_THAT(UserCard::FindByIds(feeds), IsEmpty());
  EXPECT_EQ(Gold(), goldAfter);
  player.Sees("素材にするオーブを");

  // The way back leads to the growth top, not into the result again; the base picker then opens with the base
  // marked, so that deciding at once keeps it.
  player.Back();
  WaitForPage<PowerupTopPage>().Tap("オーブ強化");
  WaitForPage<PowerupPage>().Tap("footerChangeButtonSprite");
  WaitForPage(ScreenOf<GridPowerupCardBasePage>::PATH);
  const auto grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
  EXPECT_THAT(Seq::Select(grid->SelectedUserUnitList(), &IUserUnit::Id), ElementsAre(20));
  player.Tap(player.CanSee("longDecideBtn") ? "longDecideBtn" : "決定");
  WaitForPage<PowerupPage>();
  EXPECT_EQ(PowerupPage::PowerupBaseCard()->Id, 20);
}

// The confirmation before units are sold or fed names the rarities at stake, and for a line that begins at UR or
// above asks for a tick first. Orbs 27 R, 37 R of an N line, 6 SR of an R line, 12 SR, 4 UR of an SR line, 11 UR, 9 LG,
// 28 N; dragons 4 R, 2 SR, 6 LG.
TEST_F(PowerupJourney, TheConfirmationNamesTheRaritiesAtStakeAndAsksTwiceForAnUltraRareLine) {
  using Type = PowerupConfirmPopup::CautionType;
  const struct {
    bool isBeast;
    Type type;
    Ids ids;
    std::vector<std::string> icons;
    const char* overRare;
    const char* tickLabel;  // none when no tick is asked for
  } cases[] = {
      {false,
       Type::Sell,
       {27, 6, 12, 28},
       {"r", "sr_max", "sr"},
       "売却候補にR以上のレアリティが含まれています。",
       nullptr},
      {false,
       Type::PowerupFeed,
       {4, 11, 9},
       {"ur_max", "ur", "lg_max"},
       "強化素材にR以上のレアリティが含まれています。",
       "text_Material"},
      {false, Type::Sell, {11}, {"ur"}, "売却候補にR以上のレアリティが含まれています。", "text_o_sale"},
      {true, Type::Sell, {4, 2, 6}, {"sr", "lg_max"}, "売却候補にSR以上のレアリティが含まれています。", "text_d_sale"},
      {false, Type::Sell, {28}, {}, nullptr, nullptr},
      {false, Type::Sell, {37}, {}, nullptr, nullptr},
  };
  SignIn();
  for (const auto& c : cases) {
    const std::string what = fmt::format("{} {}", c.isBeast ? "dragons" : "orbs", fmt::join(c.ids, ","));
    RecList<IUserUnit> units;
    for (const std::int64_t id : c.ids) {
      units.push_back(c.isBeast ? Rec<IUserUnit>(UserBeast::Find(id)) : Rec<IUserUnit>(UserCard::Find(id)));
    }
    bool decided = false;
    OpenPopup<PowerupConfirmPopup>(
        {.IsBeast = c.isBeast, .Type = c.type, .FeedUnits = units, .onClickDecide = [&] { decided = true; }});
    const Ref<SceneObject> popup = World::FindComponent<PowerupConfirmPopup>()->Object();
    const auto shows = [&](const char* id) { return popup->FindById(id)->ActiveInHierarchy(); };
    std::vector<std::string> icons;
    for (const Ref<Sprite>& icon : popup->GetAllInChildren<Sprite>()) {
      if (icon->Object()->Id() == "rareIcon" && icon->Object()->ActiveInHierarchy()) {
        icons.push_back(icon->SpriteName().substr(std::string_view("feed_rarity_").size()));
      }
    }
    EXPECT_EQ(icons, c.icons) << what;
    EXPECT_EQ(shows("iconRoot"), c.overRare != nullptr) << what;
    if (c.overRare) EXPECT_EQ(popup->FindById("overRareText")->Get<Label>()->Text(), c.overRare) << what;
    EXPECT_EQ(shows("checkSkipRoot"), c.type == Type::PowerupFeed) << what;
    EXPECT_EQ(shows("urConfirmRoot"), c.tickLabel != nullptr) << what;
    if (c.tickLabel) {
      EXPECT_EQ(popup->FindById("urConfirmButtonLabel")->Get<Sprite>()->SpriteName(), c.tickLabel) << what;
      EXPECT_FALSE(player.CanTap(Target("決定").In(popup->Name()))) << what;
      player.Tap("urConfirmButton");
    }
    player.Tap(Target("決定").In(popup->Name()));
    player.WaitFor([] { return !World::FindComponent<PowerupConfirmPopup>(); });
    EXPECT_TRUE(decided) << what;
  }
}

// The confirmation warns of a feed of the base's own line that could still evolve it; one of its last form could not.
TEST_F(PowerupJourney, TheConfirmationWarnsOfAFeedThatCouldEvolveTheBase) {
  constexpr char CAUTION[] = "強化素材にベースオーブの進化素材が含まれています。";
  const std::int64_t lastForm = server::GrantCard(server.World(), 1, 10060).Id();
  const auto caution = [&] {
    return StripMarkup(
        World::FindComponent<PowerupConfirmPopup>()->Object()->FindById("cautionTextTop")->Get<Label>()->Text());
  };
  OpenTab<UserCard>(3, {15}).Tap("強化する").WaitFor([] {
    return World::FindComponent<PowerupConfirmPopup>() != nullptr;
  });
  EXPECT_THAT(caution(), testing::HasSubstr(CAUTION));
  player.Tap("やめる");
  OpenTab<UserCard>(3, {lastForm}).Tap("強化する").WaitFor([] {
    return World::FindComponent<PowerupConfirmPopup>() != nullptr;
  });
  EXPECT_THAT(caution(), testing::Not(testing::HasSubstr(CAUTION)));
}

TEST_F(PowerupJourney, AnUltraRareFeedNeedsATickAndTheSceneCanBeSkipped) {
  // 38 is locked and 5 stands in a deck.
  OpenTab<UserCard>(3, {5, 38});
  EXPECT_THAT(FeedIds(), IsEmpty());
  player.Tap("feed_slot_orb");
  PickInGrid(ScreenOf<GridPowerupCardFeedPage>::PATH, {21, 20});
  EXPECT_THAT(FeedIds(), ElementsAre(21, 20));

  player.Tap("強化する").Tap("演出をスキップする").Shot("growth/powerup_confirm_ur");
  EXPECT_FALSE(player.CanTap("決定"));
  player.Tap("urConfirmButton").Tap("決定");
  player.WaitFor([] { return !UserCard::Find(20); }).Shot("growth/powerup_skipped", 2).Back();
  player.Sees("素材にするオーブを");
  EXPECT_TRUE(Setting::Powerup::IsSkipEffect());
  EXPECT_GT(UserCard::Find(3)->Level, 30);
}

TEST_F(PowerupJourney, OneGoldShortSendsNothingAndARefusalChangesNothing) {
  const auto price = server["user_cards"].At(11)["powerup_penny"].Int();
  // Through the server each time, so that the screen's watch knows the world was changed behind the game's back.
  const auto gold = [&]() -> server::Value& {
    return server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"];
  };
  gold() = 2 * price - 1;
  OpenTab<UserCard>(11, {28, 29});
  EXPECT_EQ(player.Find("usePennyLabel")->Get<Label>()->GetColor(), CustomLabelSetting::TextColor(COLOR_TYPE::PINK))
      << "the price says the gold is short before it is tried";
  player.Tap("強化する").Sees("所持ギルが足りません。").Shot("growth/gold_short").Tap("閉じる");
  EXPECT_EQ(server.Count("cards/powerup"), 0);

  gold() = 2 * price;
  player.Tap("おまかせ").Tap("RareN").Tap("costMinButton").Tap("指定なし").Tap("やめる");
  EXPECT_TRUE(Setting::PowerupFeedAuto::RareN());
  server.Next("cards/feed_select2").Add({{"selected_user_card_ids", server::List{}}});
  player.Tap("おまかせ").Tap("決定").Sees("選択できるオーブがありません。").Shot("growth/no_feed").Tap("閉じる");

  server.Next("cards/powerup").Errors("混み合っています。");
  player.Tap("強化する").Sees("混み合っています。").Tap("閉じる");
  EXPECT_THAT(FeedIds(), ElementsAre(28, 29));
  EXPECT_EQ(Gold(), 2 * price);
}

TEST_F(PowerupJourney, ADragonsChecksSendNothing) {
  const auto price = server["user_beasts"].At(13)["powerup_penny"].Int();
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"] = 2 * price - 1;
  OpenTab<UserBeast>(13);
  PowerupPage::Keep(SELECT_TYPE::BeastPowerup, {});
  OpenPage<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::BeastPowerup});
  player.Tap("育成する").Sees("育成するドラゴンを選んでください。").Tap("閉じる");
  OpenTab<UserBeast>(13).Tap("育成する").Sees("素材ドラゴンを選んでください。").Tap("閉じる");
  OpenTab<UserBeast>(13, {15, 16}).Tap("育成する").Sees("所持ギルが足りません。").Tap("閉じる");
  for (const std::string& path : server.Paths()) EXPECT_FALSE(path.starts_with("beasts/")) << path;
}

// The base dragon's panel gives its boost level and what each boost of its line raises.
TEST_F(PowerupJourney, TheBaseDragonsPanelShowsItsBoosts) {
  OpenTab<UserBeast>(13).Shot("powerup/base_dragon_boosts");
  const Rec<UserBeast> dragon = UserBeast::Find(13);
  const RecList<BeastBoost> boosts = dragon->BoostOriginBeast()->BeastBoosts();
  ASSERT_FALSE(boosts.empty());
  player.Sees(Target(Format("{0}/{1}", dragon->BoostLevel, BoostSetting::instance()->MaxBoostLevel)).In("boostInfo"));
  for (const Rec<BeastBoost>& link : boosts) player.Sees(Target(link->Boost()->Label).In("boostInfo"));
}

TEST_F(PowerupJourney, ItemsRaiseAnOrbsLevelAndItsSkillsCap) {
  OpenTab<UserCard>(3).Tap("強化アイテム").Shot("growth/powerup_items");
  player.Tap(Target("Button").In("powerup_item_002")).Tap("決定");
  TapThroughResult();
  EXPECT_GT(UserCard::Find(3)->Level, 30);

  const auto caps = [] { return Seq::Sum(UserCard::Find(3)->UserCardSkills(), &UserCardSkill::MaxLevel); };
  const int capsBefore = caps();
  player.Tap("スキル強化").ScrollTo("skillup_item_002").Shot("growth/skill_items");
  player.Tap(Target("Button").In("skillup_item_007")).Tap("決定");
  TapThroughResult();
  EXPECT_GT(caps(), capsBefore);
}

// An item that cannot serve the orb (orb 4 is at all its caps) says why over its row, which then offers neither its
// amount nor its use.
TEST_F(PowerupJourney, AnItemThatCannotServeOffersNeitherItsAmountNorItsUse) {
  OpenTab<UserCard>(4).Tap("強化アイテム").Sees("レベルが最大に到達しています。");
  // The caution's shade takes no touch: a control left under it would.
  const Ref<SceneObject> row = player.ScrollTo("powerup_item_002").Find("powerup_item_002");
  for (const char* control : {"SelectAmountButton", "Button"}) {
    const Ref<SceneObject> under = row->FindById(control);
    EXPECT_TRUE(under && !under->ActiveInHierarchy()) << control;
  }
}

TEST_F(PowerupJourney, EggsEvolveADragonWhoseOwnLineThenOffersALimitBreak) {
  SignIn();
  SkipMiniTutorials();
  PowerupPage::Keep(SELECT_TYPE::BeastPowerup, {UserBeast::Find(7)});
  PowerupPage::Keep(SELECT_TYPE::BeastPowerupFeed, {UserBeast::Find(8)});
  StartGame().Tap("footer_icon_unit").Tap("ドラゴン育成");
  WaitForPage<PowerupPage>().Sees("素材ドラゴン").Shot("growth/dragon");
  player.Tap("育成アイテム").ScrollTo("成長の卵").Shot("growth/dragon_items");
  player.Tap(Target("SelectAmountButton").Beside("成長の卵")).Tap(Target("3").In(ScreenOf<PickerPopup>::PATH));
  player.Tap(Target("Button").Beside("成長の卵")).Shot("growth/dragon_use_item").Tap("決定");
  WaitForPage<PowerupEffectPage>();
  player.Sees("result_dragon_evol").Shot("growth/dragon_result_gauges", 0.5f);
  TapThroughResultSeeing("完全体に進化", "growth/dragon_result");
  EXPECT_EQ(UserBeast::Find(7)->EvolStep, 3);
  player.Sees("badge_evol").DoesNotSee("badge_evol_off");
  EXPECT_EQ(User::Me()->Amount(251), 2);

  player.Tap("おまかせ").Shot("growth/auto_select_dragon").Tap("やめる");
  player.Tap("育成する")
      .Shot("growth/limit_feed_alert")
      .Tap("このまま強化")
      .Sees("これ以上進化できません")
      .Tap("やめる");
  player.Tap("育成する").Tap("限界突破へ").DoesNotSee("育成する");
  WaitForPage<PowerupPage>();
  const auto page = PageManager::GetCurrentPage()->Get<PowerupPage>();
  EXPECT_EQ(page->TabState(), POWERUP_CARD_TAB_STATE::BeastLimitBreak);
  EXPECT_EQ(page->BaseOf(page->TabState())->Id, 7);

  player.Tap("限界突破する").Tap("決定");
  TapThroughResult();
  EXPECT_EQ(UserBeast::Find(7)->LimitbreakStep, 1);
  EXPECT_FALSE(UserBeast::Find(8));
}

// A dragon of its own line is no limit-break feed before the base has reached its last evolution: no alert offers the
// limit break then.
TEST_F(PowerupJourney, BeforeItsLastEvolutionADragonOfTheSameLineIsFedWithoutTheLimitBreakAlert) {
  OpenTab<UserBeast>(7, {8}).Sees("素材ドラゴン").Tap("育成する").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("このまま強化"));
  EXPECT_FALSE(player.CanSee("限界突破へ"));
}

TEST_F(PowerupJourney, ItemsAwakenASubDragonAndRaiseItsBreak) {
  OpenTab<UserBeast>(3).Tap("育成アイテム");
  const int cap = UserBeast::Find(3)->MaxLevel();
  player.Tap(Target("SelectAmountButton").Beside("銀の竜魂")).Tap(Target("2").In(ScreenOf<PickerPopup>::PATH));
  player.Tap(Target("Button").Beside("銀の竜魂")).Shot("growth/dragon_burst_confirm").Tap("決定");
  TapThroughResultSeeing("レベル上限", "growth/dragon_burst_result");
  EXPECT_EQ(UserBeast::Find(3)->MaxLevel(), cap + 2 * 5);
  EXPECT_EQ(User::Me()->Amount(311), 1);

  player.Tap("育成アイテム").Tap(Target("Button").Beside("竜技の書")).Tap("決定");
  TapThroughResultSeeing("icon_subdrabure", "growth/sub_break_result");
}

// A feed of the dragon's own line promises evolution: the gauge's gain stands ahead of what the dragon holds.
TEST_F(PowerupJourney, AFeedOfTheOwnLineRaisesTheEvolutionGaugesGain) {
  OpenTab<UserBeast>(7, {8}).Sees("素材ドラゴン");
  const Ref<SceneObject> tab = World::FindComponent<BeastPowerupTabCtrl>()->Object();
  EXPECT_GT(tab->FindById("getExpSlider")->Get<Bar>()->Value(), tab->FindById("currentExpSlider")->Get<Bar>()->Value());
}

// A sub dragon whose sub break has not reached its top level is fed without the warning that its skill is at its most.
TEST_F(PowerupJourney, ASubDragonBelowItsBreaksTopLevelIsFedWithoutTheSkillWarning) {
  OpenTab<UserBeast>(3, {15}).Sees("素材ドラゴン");
  ASSERT_TRUE(UserBeast::Find(3)->Beast()->IsSubBeast());
  ASSERT_FALSE(UserBeast::Find(3)->UserBeastSubbreak()->IsMaxLevel());
  player.Tap("育成する").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("◆育成するドラゴンのスキルLv.が最大です。"));
}

// A dragon at its last form fills the tab's evolution gauge, which says so, and promises it nothing more.
TEST_F(PowerupJourney, ADragonAtItsLastFormFillsTheEvolutionGauge) {
  OpenTab<UserBeast>(1, {15}).Sees("素材ドラゴン");
  ASSERT_TRUE(UserBeast::Find(1)->IsMaxEvol());
  const Ref<SceneObject> tab = World::FindComponent<BeastPowerupTabCtrl>()->Object();
  EXPECT_EQ(tab->FindById("currentExpSlider")->Get<Bar>()->Value(), 1);
  EXPECT_EQ(tab->FindById("getExpSlider")->Get<Bar>()->Value(), 0);
  EXPECT_TRUE(tab->FindById("maxEvolLabel")->ActiveInHierarchy());
}

// Before a dragon is chosen, the items tab lists every kind of dragon item held, and no orb's.
TEST_F(PowerupJourney, WithoutABaseDragonTheItemsTabListsEveryDragonItemHeld) {
  SignIn();
  SkipMiniTutorials();
  PowerupPage::Keep(SELECT_TYPE::BeastPowerup, {});
  PowerupPage::Keep(SELECT_TYPE::BeastPowerupFeed, {});
  OpenPage<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::BeastPowerup}).Tap("育成アイテム");
  std::vector<std::string> listed;
  const Ref<SceneObject> table = World::FindComponent<BeastPowerupTabCtrl>()->Object()->FindById("powerupItemTable");
  for (const Ref<Label>& label : table->GetAllInChildren<Label>()) listed.push_back(label->Text());
  for (const char* item :
       {"竜の木の実", "竜のごちそう", "竜技の書", "万能の書", "成長の卵", "疾風の羽", "銀の竜魂", "金の竜魂"}) {
    EXPECT_THAT(listed, testing::Contains(item));
  }
  EXPECT_THAT(listed, testing::Not(testing::Contains("星のかけら")));
}

// Before a dragon is chosen, the tab's evolution gauge promises no gain.
TEST_F(PowerupJourney, WithoutABaseDragonTheEvolutionGaugeStandsEmpty) {
  SignIn();
  SkipMiniTutorials();
  PowerupPage::Keep(SELECT_TYPE::BeastPowerup, {});
  PowerupPage::Keep(SELECT_TYPE::BeastPowerupFeed, {});
  OpenPage<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::BeastPowerup}).Sees("ドラゴン選択");
  const Ref<SceneObject> tab = PageManager::GetCurrentPageObject();
  EXPECT_EQ(tab->FindById("currentExpSlider")->Get<Bar>()->Value(), 0);
  EXPECT_EQ(tab->FindById("getExpSlider")->Get<Bar>()->Value(), 0);
}

// The automatic choice with no lowest cost: the picker's 「指定なし」 reads "-" in its label, and the choice asks for
// the feeds of the dragon on the page, with no bound (the watch took the choice for a record that the request named).
TEST_F(PowerupJourney, AnAutomaticChoiceWithNoLowestCostAsksForTheBasesFeeds) {
  OpenTab<UserBeast>(13).Tap("おまかせ").Tap("costMinButton").Tap("指定なし");
  EXPECT_EQ(player.Find("costMinLabel")->Get<Label>()->Text(), "-");
  player.Tap("決定");
  player.WaitFor([&] { return server.Count("beasts/feed_select2") == 1; });
  EXPECT_EQ(server.Last("beasts/feed_select2").Int("user_beast_id"), 13);
  EXPECT_FALSE(server.Last("beasts/feed_select2").OptionalInt("min_cost")) << "a lowest cost was asked for";
}

TEST_F(PowerupJourney, WithoutADragonTheCostPickerOffersNoCosts) {
  server["user_beasts"].EraseWhere({{"user_id", 1}});
  OpenPopup<AutoSelectSettingPopup>({.isOrb = false});
  player.Tap("costMinButton").Sees("指定なし");
  EXPECT_FALSE(player.CanSee(Target("0").In(ScreenOf<PickerPopup>::PATH)));
  player.Tap("指定なし");
}

TEST_F(PowerupJourney, ACapItemAsksWhichOfSeveralSkillsToRaise) {
  OpenTab<UserCard>(2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の秘伝書"));
  player.Sees("Lv上限を上げるスキルを選んでください。").Tap("決定").Sees("1個消費します。").Tap("決定");
  TapThroughResultSeeing("result_skill_limit", "growth/skill_cap_result");
  EXPECT_NE(server.Last("cards/max_skillup_by_item").Int("skill_id"), 0);
}

// The skill cap item's popup asks the gil that the server takes for it, which grows with the orb's level.
class CapItemPriceJourney : public PowerupJourney, public testing::WithParamInterface<int> {};

TEST_P(CapItemPriceJourney, ThePopupAsksWhatTheServerTakes) {
  server["user_cards"].At(2)["level"] = GetParam();
  OpenTab<UserCard>(2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の秘伝書"));
  player.Sees("Lv上限を上げるスキルを選んでください。").Tap("決定").Sees("1個消費します。");
  std::string shown = player.Find("usePennyLabel")->Get<Label>()->PlainText();
  std::erase(shown, ',');
  const auto gil = [&] { return server::AmountOf(server.Peek(), server.Me().Id(), server::item::kPenny); };
  const std::int64_t before = gil();
  player.Tap("決定").WaitFor([&] { return server.Count("cards/max_skillup_by_item") == 1; }).Wait(1);
  EXPECT_EQ(before - gil(), std::stoll(shown)) << "at level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Levels, CapItemPriceJourney, testing::Values(1, 9, 20));

// Neither a break nor a sub break: each growth still shows its result.
TEST_F(PowerupJourney, ADragonWithoutABreakCanBeFedRaisedAndLimitBroken) {
  server["user_beast_hearts"].EraseWhere({{"user_beast_id", 13}});
  server["user_beast_hearts"].EraseWhere({{"user_beast_id", 1}});
  OpenTab<UserBeast>(13, {15, 16}).Tap("育成する");
  TapThroughResult();
  EXPECT_GT(UserBeast::Find(13)->Level, 1);
  EXPECT_FALSE(UserBeast::Find(15));

  const int level = UserBeast::Find(13)->Level;
  player.Tap("育成アイテム").Tap(Target("Button").Beside("竜の木の実")).Tap("決定");
  TapThroughResult();
  EXPECT_GT(UserBeast::Find(13)->Level, level);

  using enum POWERUP_CARD_TAB_STATE;
  OpenPage<PowerupPage>(
      {.tabState = BeastLimitBreak, .selectType = SELECT_TYPE::BeastLimitBreak, .selected = {UserBeast::Find(1)}});
  player.Tap(Target("限界突破する").Nth(0)).Tap("演出をスキップする").Tap("決定");
  player.Sees("限界突破結果").Shot("growth/limit_break_dragon_no_break").Tap("閉じる");
  EXPECT_EQ(UserBeast::Find(1)->LimitbreakStep, 1);
  EXPECT_FALSE(UserBeast::Find(1)->IsMainBeast());
}

TEST_F(PowerupJourney, TheAutomaticSettingsSurviveTheChoiceOfTheirOrb) {
  // The gacha's line-up leads there, below its draws.
  StartGame().Tap("buttonGacha").ScrollTo("N・Rオーブの自動強化・売却の設定").Shot("gacha/lineup_auto_settings");
  player.Tap("N・Rオーブの自動強化・売却の設定");
  WaitForPage<AutoPowerupPage>().Tap(Target("強化素材").Nth(0)).Tap(Target("売却").Nth(1)).Tap("オーブ選択");
  WaitForPage<GridAutoPowerupCardBasePage>();
  player.Tap("00001_Unit").Tap("longDecideBtn").Sees("設定する").Shot("growth/auto_powerup");
  player.Tap("設定する").Sees("設定を変更しました。").Shot("growth/auto_powerup_done");
  const auto sent = server.Last("my/change_auto_settings");
  EXPECT_EQ(sent.Int("r1"), 1);
  EXPECT_EQ(sent.Int("r2"), 2);
  EXPECT_TRUE(sent.Has("base_user_card_id"));
}

// The empty slot opens the picker, and the orb chosen there its details; the tick leaves the orbs with skills in,
// and both are sent as the page shows them.
TEST_F(PowerupJourney, TheAutomaticSettingsSlotPicksAnOrbAndThenShowsIt) {
  StartGame().Tap("buttonGacha").ScrollTo("N・Rオーブの自動強化・売却の設定").Tap("N・Rオーブの自動強化・売却の設定");
  WaitForPage<AutoPowerupPage>().Sees("check").DoesNotSee("thumbCard").Tap("thumbBg");
  WaitForPage<GridAutoPowerupCardBasePage>().Tap("00002_Unit");
  const auto picked = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl()->SelectedUserUnitList();
  ASSERT_EQ(picked.size(), 1u);
  player.Tap("longDecideBtn");
  WaitForPage<AutoPowerupPage>().DoesNotSee("thumbBg").Tap("thumbCard").Sees("ステータス");
  player.Sees(picked.front()->Unit()->Label).Tap("閉じる");
  player.WaitFor([] { return !PopupManager::FindFrontShownPopup(); });
  player.Tap("スキルを持つオーブは対象にしない").DoesNotSee("check").Tap("設定する").Sees("設定を変更しました。");
  const auto sent = server.Last("my/change_auto_settings");
  EXPECT_EQ(sent.Int("base_user_card_id"), picked.front()->Id);
  EXPECT_FALSE(sent.Flag("reject_has_skill"));
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The guide under each growth tab speaks of the tab shown, and of the sub-tab within it.
TEST_F(PowerupJourney, TheGuideSpeaksOfTheTabInSight) {
  using enum Hint::PAGE;
  const auto spoken = [&] {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (label->Object()->Id() == "hintLabel" && label->Object()->ActiveInHierarchy()) texts.push_back(label->Text());
    }
    return texts;
  };
  struct Case {
    const char* tap;
    Hint::PAGE page;
  };
  // The last ones go round to the dragons' tabs.
  const std::vector<Case> cases{{"強化アイテム", CardPowerupItem},      {"スキル強化", CardPowerupSkill},
                                {"素材オーブ", CardPowerupFeed},        {"evolGroupTab", CardEvol},
                                {"tabLimitBreak", LimitbreakCard},      {"tabBurst", CardBurst},
                                {"inheritGroupTab", CardInherit},       {"tabReInherit", CardReInherit},
                                {"tabPowerup", CardPowerupFeed},        {"footer_icon_unit", DragonPowerupFeed},
                                {"育成アイテム", DragonPowerupItem},    {"素材ドラゴン", DragonPowerupFeed},
                                {"tabBeastLimitBreak", LimitbreakBeast}};
  OpenTab<UserCard>(3);
  EXPECT_THAT(spoken(), ElementsAre(Hint::Sample(CardPowerupFeed)->Text)) << "as the tab opens";
  for (const Case& c : cases) {
    if (std::string_view(c.tap) == "footer_icon_unit") {
      player.Tap(c.tap).Tap("ドラゴン育成");
      WaitForPage<PowerupPage>();
    } else {
      player.Tap(c.tap);
    }
    player.Wait(0.3f);
    EXPECT_THAT(spoken(), ElementsAre(Hint::Sample(c.page)->Text)) << c.tap;
  }
}

// The lessons of both tabs leave in view the controls that their lines explain: the choice of the material and the
// guide's tip under it.
TEST_F(PowerupJourney, TheLessonsSpeakerLeavesTheTabInView) {
  StartGame().Tap("footer_icon_unit");
  for (const char* tab : {"オーブ強化", "ドラゴン育成"}) {
    if (PageManager::IsCurrentPage<PowerupPage>()) player.Tap("backButton");
    player.Tap(tab).WaitFor(StoryManager::IsShowRoot);
    // The way back waits for the lesson's end.
    player.Back().Wait(0.5f);
    EXPECT_TRUE(PageManager::IsCurrentPage<PowerupPage>()) << tab;
    for (int line = 0; StoryManager::IsShowRoot() && !StoryManager::IsShowMiniTutorialInfo(); ++line) {
      player.Wait(0.8f);
      if (line == 3)
        player.Shot(std::string("growth/lesson_") + (std::string(tab) == "オーブ強化" ? "orb" : "dragon"), 0);
      const Rect speaker = Placement(*player.Find("Chara")).Bounds();
      for (const char* pointed : {"feedListBg", "hint"}) {
        const Ref<SceneObject> target = World::Find(pointed);
        if (!target || !Sight::Shows(*target)) continue;
        EXPECT_TRUE(speaker.Intersect(Placement(*target).Bounds()).Empty())
            << tab << " line " << line << ": " << pointed;
      }
      player.TapAt({360, 1000}).Wait(0.2f);
    }
    ReadStory(player);
  }
}

}  // namespace
}  // namespace olvane
