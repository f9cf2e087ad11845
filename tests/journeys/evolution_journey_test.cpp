/*
 * Plays the growth page as a player would, tap by tap, against a test server, covering evolution,
 * limit break, inheritance and awakening. A test sets rows in the server's tables, reaches a tab
 * through WalkToTab or OpenTab, takes the action, and then compares the screen, the client's
 * records and the requests that the server logged. Both ways to a tab sign in first, so rows set
 * before them are there from the start. Rows changed after the sign-in are followed by a restart
 * or a reload before the client is expected to know of them.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "base/sequences.h"
#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/core/data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_growth.h"
#include "server/units.h"
#include "shell/pickers/screens.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "tests/support/growth_journey_test.h"
#include "tests/support/story_steps.h"
#include "units/books/screens.h"
#include "units/grid/screens.h"
#include "units/growth/result/limit_break_effect_ctrl.h"
#include "units/growth/result/powerup_effect_page.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tab = POWERUP_CARD_TAB_STATE;
// The notice that the bulk evolution is expected to give once both feeds of orb 3 are locked.
constexpr char ORB_IN_DECK_ALERT[] = "デッキ編成中のオーブを素材とすることはできません。";

// Adds to the growth fixture two ways onto a tab and readers for what the tabs, pickers and slots
// hold. The helpers that check something use EXPECT, so a mismatch is recorded and the test goes
// on.
class EvolutionJourney : public GrowthJourneyTest {
 protected:
  // From the footer, through the top page and the tab's own button.
  Player& WalkToTab(const std::string& button, const std::string& growth = "オーブ強化") {
    SignIn();
    SkipMiniTutorials();
    StartGame().Tap("footer_icon_unit").Tap(growth);
    return WaitForPage<PowerupPage>().Tap(button);
  }

  // Skips the footer and the picker: the page opens with the orb already chosen as its base. The
  // orb is looked up only after the sign-in, so orbId must name a card that the player holds by
  // then.
  Player& OpenTab(Tab tab, SELECT_TYPE kind, std::int64_t orbId) {
    SignIn();
    const RecList<IUserUnit> chosen{UserCard::Find(orbId)};
    return OpenPage<PowerupPage>({.tabState = tab, .selectType = kind, .selected = chosen});
  }

  // The base unit of the tab that shows, which must be that one.
  static Rec<IUserUnit> BaseOn(Tab tab) {
    const auto page = PageManager::GetCurrentPage()->Get<PowerupPage>();
    // If another tab shows, this records a failure, yet the base kept for the asked tab is still
    // returned.
    EXPECT_EQ(page->TabState(), tab);
    return page->BaseOf(tab);
  }

  // The result lights one more star, and goes no further until it is tapped.
  void TapThroughLimitBreak(int steps) {
    // The component is searched for only once its page is up, and the same reference then serves
    // for every step.
    WaitForPage<PowerupEffectPage>();
    const Ref<PowerupEffectPage> page = World::FindComponent<PowerupEffectPage>();
    // Stars are counted from one, so this fits a base that had no star lit before: after the first
    // step one yellowStar is expected, after the second two.
    for (int step = 1; step <= steps; ++step) {
      player.WaitFor([&] { return page->IsWaitingForTap(); }).Wait(2);
      const auto parts = World::FindComponent<LimitBreakEffectCtrl>()->Object()->GetAllInChildren<Sprite>();
      EXPECT_EQ(std::ranges::count(parts, "yellowStar", [](const auto& part) { return part->Object()->Id(); }), step);
      // The short wait lets the tap take effect. Without it the next pass could find the page
      // still waiting from this step and count its stars a step too early.
      player.TapAt({360, 1100}).Wait(0.1f);
    }
    TapThroughResult();
  }

  // The orbs of the picker shown whose cells count the feeds they could evolve with, and the count each shows. No cell
  // of these pickers wears boost marks.
  static std::map<std::int64_t, std::string> FeedCountsShown() {
    // An orb whose count is absent or inactive stays out of the map, so an empty map means that no
    // cell shows one. A grid that has no cells yet gives the same result, which is why callers
    // wait for the picker's page first.
    std::map<std::int64_t, std::string> shown;
    for (const auto& cell : PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl()->UnitItemCtrlList()) {
      const Ref<SceneObject> thumb = cell->ThumbObject();
      if (!thumb) continue;
      EXPECT_FALSE(thumb->FindById("boostRoot")->ActiveSelf()) << cell->UserUnit()->Id;
      const Ref<SceneObject> count = thumb->FindById("evolFeedCountRoot");
      if (count && count->ActiveSelf()) shown[cell->UserUnit()->Id] = count->GetInChildren<Label>()->Text();
    }
    return shown;
  }

  // Writes straight into the server's world for user 1, past the client, so it belongs before the
  // sign-in that loads the player's cards.
  std::int64_t GiveOrb(std::int64_t cardId) { return server::GrantCard(server.World(), 1, cardId).Id(); }
  // Goes from the id of a slot's record to the skill it holds now. The two ids are of different
  // kinds: slot 7, for example, may hold skill 102. The slot must exist in the client's records.
  static std::int64_t SkillInSlot(std::int64_t slotId) { return UserCardSkill::Find(slotId)->SkillId; }
};

// Takes orb 3 from step 1 to 4 with three feeds at once, then uses the orbs left over, 15 and 16,
// for two limit breaks.
TEST_F(EvolutionJourney, AnOrbEvolvesInBulkAndThenBreaksItsLimit) {
  constexpr int SAGE = 10057;
  const Ids more{GiveOrb(SAGE), GiveOrb(SAGE), GiveOrb(SAGE)};
  // The lock keeps orb 15 out of the feeds until the limit break's tab unlocks it further down.
  server["user_cards"].At(15)["locked"] = 1;
  WalkToTab("evolGroupTab").Sees("進化するオーブを選択してください。").Shot("growth/evol_empty").Tap("オーブ選択");
  // The evolution's picker counts on an orb the feeds it could evolve with; the limit break's picker counts none.
  WaitForPage(ScreenOf<GridEvolCardPage>::PATH);
  // The expected count comes from the orb's own record, and Contains leaves room for other orbs
  // that show counts as well.
  EXPECT_THAT(FeedCountsShown(),
              testing::Contains(testing::Pair(3, fmt::format("×{}", UserCard::Find(3)->EvolFeedCount()))));
  PickInGrid(ScreenOf<GridEvolCardPage>::PATH, {3});
  // Worked out before the evolution, while the record still has the price of the first form: three
  // steps at 2,000 make the 6,000 that the confirmation names.
  const int goldAfter = Gold() - 3 * UserCard::Find(3)->EvolPenny;
  player.Shot("growth/evol").Tap("まとめて進化").Sees("6,000ギルが必要です。").Shot("growth/evol_confirm").Tap("決定");
  TapThroughResultSeeing("これが真の力。", "growth/evol_result");
  // Exactly the three granted orbs must go, in the order they were given. That leaves 16 for the
  // limit break, while 15 is locked.
  EXPECT_EQ(server.Last("cards/evol_by_feeds").Ints("feed_user_card_ids"), more);
  EXPECT_EQ(BaseOn(Tab::Evol)->EvolStep, 4);
  EXPECT_EQ(BaseOn(Tab::Evol)->Unit()->RarityEnum(), IUnit::RARITY::LG);
  EXPECT_EQ(Gold(), goldAfter);
  EXPECT_THAT(UserCard::FindByIds(more), IsEmpty());

  player.Sees("最終進化に到達しました。").Tap("tabLimitBreak").Tap("オーブ選択");
  WaitForPage(ScreenOf<GridLimitBreakCardPage>::PATH);
  EXPECT_THAT(FeedCountsShown(), IsEmpty());
  PickInGrid(ScreenOf<GridLimitBreakCardPage>::PATH, {3});
  // Only 16 counts here, since 15 is still locked. The popup is cancelled so that the same button
  // can be tried again after the unlocking.
  player.Tap("まとめて限界突破").Sees("選択素材オーブ数 1").Tap("やめる");
  player.Tap("ロック解除").Tap("閉じる").DoesNotSee("ロック解除").Shot("growth/limit_break");
  // With 15 unlocked there are two feeds of one step each, so the price is 2 x 500,000.
  player.Tap("まとめて限界突破").Sees("1,000,000ギルが必要です。").Shot("growth/limit_break_bulk").Tap("決定");
  TapThroughLimitBreak(2);
  EXPECT_THAT(server.Last("cards/limitbreak").Ints("feed_user_card_ids"), ElementsAre(15, 16));
  EXPECT_EQ(BaseOn(Tab::LimitBreak)->Id, 3);
  EXPECT_EQ(BaseOn(Tab::LimitBreak)->LimitbreakStep, 2);
  EXPECT_THAT(UserCard::FindByIds({15, 16}), IsEmpty());
  player.Sees("限界突破の素材となるオーブを所持していません。").Shot("growth/limit_break_no_feed");
}

// Covers a cancelled confirmation, a request that the server refuses, and a second try from the
// popup that is still open.
TEST_F(EvolutionJourney, ARefusedEvolutionChangesNothing) {
  OpenTab(Tab::Evol, SELECT_TYPE::Evol, 3);
  const int gold = Gold();
  player.Tap("進化する").Tap("演出をスキップする").Tap("やめる");
  // The skip was ticked but the popup was cancelled, so the setting must not have been kept.
  EXPECT_FALSE(Setting::Powerup::IsSkipEffectEvol());

  // Prepares an error for the next evolution request only. The later try goes through without any
  // further setup.
  server.Next("cards/evol").Errors("ただいま進化できません。");
  player.Tap("進化する")
      .Tap("演出をスキップする")
      .Tap("決定")
      .Sees("ただいま進化できません。")
      .Shot("growth/evol_refused")
      .Tap("閉じる")
      .Sees("進化させますか？");
  // Gold, step and feed are read from the client's records: a refusal must not leave the client
  // ahead of the server.
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(UserCard::Find(3)->EvolStep, 1);
  EXPECT_TRUE(UserCard::Find(15));

  // The confirmation came back after the error, and deciding again now succeeds. The effect was
  // ticked to be skipped, so there is no result to tap through: Back returns to the growth page,
  // where the base stands at step 2.
  player.Tap("決定").DoesNotSee("進化させますか？").Wait(2).Back();
  player.WaitFor([] { return PageManager::IsCurrentPage<PowerupPage>(); }).Wait(2);
  EXPECT_EQ(BaseOn(Tab::Evol)->EvolStep, 2);
}

// The panels keep the records that the tab was built with; a lock set since then must still keep its orb.
TEST_F(EvolutionJourney, AnOrbLockedOnTheTabIsNoFeedOfABulkEvolution) {
  OpenTab(Tab::Evol, SELECT_TYPE::Evol, 3);
  const Ids listed = Seq::Select(UserCard::Find(3)->EvolFeeds(), &UserCard::Id);
  // The steps below pick feeds by their place in the list, so the test stops here if the list is
  // not these two in this order.
  ASSERT_THAT(listed, ElementsAre(15, 16));
  const auto lock = [&](int at) {
    // The panels are numbered from zero with three digits: 0 gives 05_card_000 and 1 gives
    // 05_card_001. Naming the panel keeps the tap off the other feed's details button.
    const Target details = Target("詳細").In(fmt::format("05_card_{:03}", at));
    player.ScrollTo(details).Tap(details).Tap("ロックする").Sees("ロックしました。").Tap("閉じる");
    // Waits until the notice and the details are gone, so that the next tap lands on the tab and
    // not on a closing popup.
    player.DoesNotSee("ロックしました。").Tap("closeButton").DoesNotSee("LockOnButton");
  };

  lock(0);
  // One of two feeds is locked, so a single step is left and the price is 2,000 instead of 4,000.
  player.ScrollTo("まとめて進化").Tap("まとめて進化").Sees("2,000ギルが必要です。").Tap("やめる");
  lock(1);
  player.ScrollTo("まとめて進化").Tap("まとめて進化").Sees(ORB_IN_DECK_ALERT).Tap("閉じる");
  // With both feeds locked the button ends in the notice, and the first popup was cancelled, so no
  // request may have gone out.
  EXPECT_EQ(server.Count("cards/evol_by_feeds"), 0);
  EXPECT_TRUE(UserCard::Find(15)->IsLocked() && UserCard::Find(16)->IsLocked());
}

// A feed that has broken its own limit passes its steps on, and the player must confirm with a
// tick that it is to be used up.
TEST_F(EvolutionJourney, ALimitBrokenDragonIsFedOnlyAfterATick) {
  // Dragon 7 stands for three steps because of the two of its own, hence 3 x 750,000 = 2,250,000
  // on the panel and step 3 on the base afterwards.
  server["user_beasts"].At(7)["limitbreak_step"] = 2;
  server["user_beasts"].Erase(8);
  WalkToTab("tabBeastLimitBreak", "ドラゴン育成").Tap("ドラゴン選択");
  PickInGrid(ScreenOf<GridLimitBreakBeastBasePage>::PATH, {1});
  player.ScrollTo("2,250,000").Shot("growth/limit_break_dragon").Tap("限界突破する").Shot("growth/limit_break_tick");
  // The decision stays out of reach until the warning is ticked.
  EXPECT_FALSE(player.CanTap("決定"));
  player.Tap("確認しました").Tap("決定");
  TapThroughResult();
  EXPECT_EQ(BaseOn(Tab::BeastLimitBreak)->LimitbreakStep, 3);
  EXPECT_EQ(UserBeast::Find(1)->UserBeastHeart()->HeartId, 8);
  player.Tap("footerChangeButtonSprite").Sees("最終進化に達したドラゴン").Shot("growth/limit_break_no_unit");
}

// Goes through the checks that the client makes by itself. Each must end in a notice, and the
// server's log is searched at the end for any request that slipped out.
TEST_F(EvolutionJourney, FailedChecksSendNothing) {
  // Item 41 is the gold. 1,999 is one short of the 2,000 that a step of orb 3 costs, and it is too
  // little for the limit break and the awakening below as well.
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"] = 1999;
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 351}})["amount"] = 0;
  // Waits for the text to vanish after closing. The same notice comes up several times, and one
  // left over could pass for the next.
  const auto isRefused = [&](const char* text) { player.Sees(text).Tap("閉じる").DoesNotSee(text); };
  OpenTab(Tab::Evol, SELECT_TYPE::Evol, 3).Tap("進化する");
  isRefused("所持ギルが足りません。");
  // The missing ring is noticed at the button for choosing a base, before any picker opens.
  player.Tap("inheritGroupTab").Sees("0個").Tap("オーブ選択");
  isRefused("継承の指輪がありません。");
  OpenTab(Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1).Tap("まとめて限界突破");
  isRefused("所持ギルが足りません。");
  OpenTab(Tab::Burst, SELECT_TYPE::Burst, 3).Tap("使用する").Tap("決定");
  isRefused("所持ギルが足りません。");

  // The deck in use is locked during a guild battle.
  server.Me().Set({{"battle_start_at", TestServer::START}, {"battle_end_at", TestServer::START + 1200}});
  // Enough gold to reach the confirmation, so that the refusal after it comes from the deck's lock
  // and not from the price.
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"] = 500000;
  player.Restart();
  OpenTab(Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1)
      .Tap("限界突破する")
      .Shot("growth/limit_break_confirm")
      .Tap("決定");
  isRefused("限界突破はできません");
  // The feed has to be kept before the tab opens, as OpenTab hands over only the base.
  PowerupPage::Keep(SELECT_TYPE::ReInheritFeed, {UserCard::Find(2)});
  OpenTab(Tab::ReInherit, SELECT_TYPE::ReInherit, 13).Tap("selectButtonEnable");
  isRefused("メインデッキに編成しているオーブの");
  // No path under cards/ may appear, whichever of the tabs above was used.
  for (const std::string& path : server.Paths()) EXPECT_FALSE(path.starts_with("cards/")) << path;
}

// The gold checked before the confirmation is the price on the feed's panel, steps of the feed's own limit breaks
// included, which is what the server takes.
TEST_F(EvolutionJourney, ALimitBreakNeedsThePriceOnItsFeedsPanel) {
  // This first visit only serves to learn which orb is the first feed of orb 1. The rows are
  // altered afterwards and read in again by the restart in the loop.
  OpenTab(Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1);
  const std::int64_t feedId = UserCard::Find(1)->LimitbreakFeeds().at(0)->Id;
  server["user_cards"].At(feedId)["limitbreak_step"] = 1;
  server["user_beasts"].At(7)["limitbreak_step"] = 2;
  server["user_beasts"].Erase(8);
  // One gold short comes first, then the exact price, so the loop ends with the confirmation open
  // for the checks that follow.
  for (const int short_ : {1, 0}) {
    player.Restart();
    OpenTab(Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1);
    const Rec<UserCard> base = UserCard::Find(1);
    const Rec<UserCard> feed = UserCard::Find(feedId);
    // A feed gives its evolution steps plus its own limit breaks, but never more than the base has
    // left. At evolution step 1 with one limit break it gives 2, if the base has room for 2.
    const int steps = std::min(base->LimitbreakRemainCount(), feed->EvolStep + feed->LimitbreakStep);
    // If the base's remaining steps capped both sums, the feed's limit break would not change the
    // price and the test would show nothing.
    ASSERT_GT(steps, std::min(base->LimitbreakRemainCount(), feed->EvolStep));
    const int price = steps * base->LimitBreakPenny();
    // The price is known only from records that hold the altered feed, so the gold is set after
    // the first restart and needs a second one to reach the client.
    server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"] = price - short_;
    player.Restart();
    OpenTab(Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1).ScrollTo(Extentions::ToCommaString(price)).Tap("限界突破する");
    player.Sees(short_ ? "所持ギルが足りません。" : "限界突破させますか？");
  }
  // The feed has broken its limit once: the warning asks for a tick before the decision.
  player.Sees("限界突破しているオーブを強化素材にしています");
  EXPECT_FALSE(player.CanTap("決定"));
  // The dragon's feed counts for three steps: 2,250,000 in all, and the player gets 2,249,999.
  constexpr int DRAGON_PRICE = 3 * 750000;
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"] = DRAGON_PRICE - 1;
  player.Restart();
  WalkToTab("tabBeastLimitBreak", "ドラゴン育成").Tap("ドラゴン選択");
  PickInGrid(ScreenOf<GridLimitBreakBeastBasePage>::PATH, {1});
  player.ScrollTo(Extentions::ToCommaString(DRAGON_PRICE))
      .Tap("限界突破する")
      .Sees("所持ギルが足りません。")
      .Tap("閉じる");
  // Matching the end of the path covers orbs and dragons alike. Even the pass with enough gold
  // stopped at its confirmation, so nothing may have been sent.
  for (const std::string& path : server.Paths()) EXPECT_FALSE(path.ends_with("/limitbreak")) << path;
}

// Orb 2 first takes the skill of orb 28 over one of its slots, then hands it on to orb 1.
TEST_F(EvolutionJourney, ASkillReplacesAnInheritedOneAndMovesOn) {
  WalkToTab("inheritGroupTab").Sees("スキル継承するオーブを選択してください。").Shot("growth/inherit_empty");
  player.Tap("オーブ選択");
  // The base picker names the ring that the inheritance spends.
  WaitForPage(ScreenOf<GridInheritCardPage>::PATH).Sees("itemLayout").Sees("継承の指輪");
  PickInGrid(ScreenOf<GridInheritCardPage>::PATH, {2});
  player.Tap("オーブ選択");
  PickInGrid(ScreenOf<GridInheritFeedPage>::PATH, {28});
  player.ScrollTo("selectButtonEnable").Shot("growth/inherit").Tap("selectButtonEnable").Shot("growth/inherit_slots");
  // The first slot is chosen and cancelled, then the second one is taken: Nth counts from zero.
  player.Tap("決定").Tap("やめる").Tap(Target("決定").Nth(1));
  player.Shot("growth/inherit_confirm");
  EXPECT_FALSE(player.CanTap("inheritButton"));
  player.Tap("確認しました").Tap("inheritButton");
  TapThroughResultSeeing("スラッシュを継承しました", "growth/inherit_result");
  EXPECT_EQ(BaseOn(Tab::Inherit)->Id, 2);
  // The request names the slot that is written over, and that slot must now hold 101. Checking 102
  // in slot 7 as well shows a write that went to the wrong slot.
  EXPECT_EQ(SkillInSlot(server.Last("cards/inherit").Int("override_user_card_skill_id")), 101);
  EXPECT_EQ(SkillInSlot(7), 102);
  EXPECT_FALSE(UserCard::Find(28));

  player.Tap("tabReInherit").Tap("オーブ選択");
  PickInGrid(ScreenOf<GridReInheritCardPage>::PATH, {1});
  player.Tap("オーブ選択");
  PickInGrid(ScreenOf<GridReInheritFeedPage>::PATH, {2});
  player.Shot("growth/re_inherit").Tap("selectButtonEnable").Shot("growth/re_inherit_confirm").Tap("再継承する");
  TapThroughResultSeeing("result_re_inherit", "growth/re_inherit_result");
  // The skill moves and is not copied: 101 is now in slot 3, and slot 8 counts as not learnt.
  EXPECT_EQ(SkillInSlot(3), 101);
  EXPECT_TRUE(UserCardSkill::Find(8)->IsNotLearnInherits());
  player.Tap("footerChangeButtonSprite").Sees("再継承の指輪がありません。").Tap("閉じる").Tap("スキル図鑑");
  WaitForPage<DictionarySkillPage>();
}

// The limit break's tab explains itself and shows its base's steps; the inheritance's leads to the exchange for rings.
TEST_F(EvolutionJourney, TheTabsLeadToTheirHelpTheBasesStepsAndTheExchange) {
  WalkToTab("evolGroupTab").Tap("tabLimitBreak").Tap("限界突破とは");
  WaitForPage<WebViewPage>().Sees("限界をこえて強くなる").Tap("backButton");
  WaitForPage<PowerupPage>().Tap("オーブ選択");
  WaitForPage(ScreenOf<GridLimitBreakCardPage>::PATH).Tap("00000_Unit").Tap("longDecideBtn");
  WaitForPage<PowerupPage>().Tap("limitBreakDetailButton").Sees("限界突破の効果").Tap("閉じる");
  // The popup must be gone before the tabs are tapped again, or the tap could meet the popup
  // instead.
  player.WaitFor([] { return !PopupManager::FindFrontShownPopup(); });
  player.Tap("inheritGroupTab").Tap("交換所");
  WaitForPage<WebViewPage>();
}

// A feed locked after it was chosen gives no skill, which would use it up, until the player unlocks it on the tab.
TEST_F(EvolutionJourney, ALockedFeedGivesNoSkillUntilItIsUnlocked) {
  WalkToTab("inheritGroupTab").Tap("オーブ選択");
  PickInGrid(ScreenOf<GridInheritCardPage>::PATH, {2});
  player.Tap("オーブ選択");
  PickInGrid(ScreenOf<GridInheritFeedPage>::PATH, {28});
  // The lock is set on the server alone, after the feed was picked. The reload brings it to the
  // client, and the test waits for it to finish before the tab is built again.
  server["user_cards"].At(28)["locked"] = 1;
  const Request reload = DataManager::Instance()->RequestReloadData();
  player.WaitFor([&] { return !reload.IsRunning(); });
  // Names neither base nor feed, so the tab shows the pair that the page kept from the picking
  // above.
  OpenPage<PowerupPage>({.tabState = Tab::Inherit}).ScrollTo("selectButtonDisable");
  EXPECT_FALSE(player.CanSee("selectButtonEnable"));
  // Taps the middle of the disabled button by position, then gives a popup time to open before its
  // absence is checked.
  player.TapAt(Placement(*player.Find("selectButtonDisable")).Bounds().Center()).Wait(0.5f);
  EXPECT_FALSE(PopupManager::FindFrontShownPopup()) << "the locked feed's skill offers no slot";
  player.Shot("growth/inherit_locked_feed").Tap("ロック解除").Sees("ロックを解除しました。").Tap("閉じる");
  player.ScrollTo("selectButtonEnable").DoesNotSee("selectButtonDisable");
  EXPECT_EQ(server["user_cards"].At(28)["locked"], 0);
}

// An orb whose rarity has only the stone for every orb is offered that one, down to its last awakening; with none
// held, or none left to it, the tab says so.
TEST_F(EvolutionJourney, AwakeningOffersTheStoneForEveryOrbOrSaysThatNoneIsHeld) {
  // One visit to the tab: the stones held, the awakenings the orb still has, and the notice
  // expected, if any.
  struct Case {
    int silverStones;
    int awakeningsLeft;
    const char* says;  // none where the stone is offered
  };
  SignIn();
  // The rarity is that of the card the orb evolved from, since evolving can raise the rarity of
  // the unit itself.
  const Rec<UserCard> orb = Seq::FirstOrNull(UserCard::BurstableUserCards(), [](const Rec<UserCard>& unit) {
    return Card::Find(unit->EvolOrigin())->RarityEnum() == IUnit::RARITY::SR;
  });
  ASSERT_TRUE(orb);
  // Only the id is carried over. Each case reloads the data and looks the orb up again.
  const std::int64_t orbId = orb->Id;
  for (const Case& each :
       {Case{4, 4, nullptr}, Case{4, 1, nullptr}, Case{0, 4, "覚醒に使用するアイテムを所持していません。"},
        Case{4, 0, "最終覚醒に達しています。"}}) {
    (*server["user_items"].FindBy({{"user_id", 1}, {"item_id", 301}}))["amount"] = each.silverStones;
    server["user_cards"].At(orbId)["burst_potential"] = each.awakeningsLeft;
    const Request reload = DataManager::Instance()->RequestReloadData();
    player.WaitFor([&] { return !reload.IsRunning(); });
    OpenPage<PowerupPage>(
        {.tabState = Tab::Burst, .selectType = SELECT_TYPE::Burst, .selected = {UserCard::Find(orbId)}});
    player.Wait(0.5f);
    // The stone and a notice exclude each other: with 4 stones and 1 awakening left the stone
    // shows, with 4 stones and 0 left only the notice does.
    EXPECT_EQ(player.CanSee("銀の覚醒石"), !each.says) << each.awakeningsLeft;
    if (each.says) EXPECT_TRUE(player.CanSee(each.says)) << each.says;
  }
}

TEST_F(EvolutionJourney, AwakeningRaisesTheCapWithTheItemsThatFit) {
  // Adds the item to the list of items but gives the player none, so the tab of orb 20 still says
  // that he holds nothing for it.
  server["items"].Insert({{"name", "burst_card_r4_for#10077"}, {"label", "夜の覚醒石"}, {"icon_id", 1031}});
  OpenTab(Tab::Burst, SELECT_TYPE::Burst, 20).Sees("専用アイテムを所持していません。").DoesNotSee("所持数");
  // What is held of each rarity, R to UR, and of the items for some orbs only, SR and UR.
  const auto texts = [](const char* id) {
    return Seq::Select(Target(id).Matches(),
                       [](const Ref<SceneObject>& label) { return label->Get<Label>()->PlainText(); });
  };
  EXPECT_EQ(texts("stockLabel"), (std::vector<std::string>{"1", "4", "2"}));
  EXPECT_EQ(texts("limitedLabel"), (std::vector<std::string>{"0", "2"}));
  std::vector<std::shared_ptr<Texture>> icons;
  // Icons get their textures after the tab is up. An empty list would end this wait too, but the
  // count of three below would then fail.
  player.WaitFor([&] {
    icons = Seq::Select(Target("stockIcon").Matches(),
                        [](const Ref<SceneObject>& icon) { return icon->Get<Picture>()->GetTexture(); });
    return std::ranges::none_of(icons, [](const auto& icon) { return icon == nullptr; });
  });
  EXPECT_EQ(std::set(icons.begin(), icons.end()).size(), 3) << "each rarity shows its own stone";
  player.Shot("growth/burst_no_item").Tap("detailButtonOn").Shot("growth/burst_items").Tap("閉じる");
  player.Tap("footerChangeButtonSprite");
  PickInGrid(ScreenOf<GridBurstCardPage>::PATH, {3});
  // Read before the awakening, for comparison with the cap afterwards.
  const int cap = BaseOn(Tab::Burst)->MaxLevel();
  player.Sees("小さな金の覚醒石").Shot("growth/burst").Tap("SelectAmountButton");
  player.Tap(Target("2").In(ScreenOf<PickerPopup>::PATH)).Tap("使用する").Shot("growth/burst_confirm").Tap("決定");
  TapThroughResultSeeing("レベル上限", "growth/burst_result");
  EXPECT_EQ(server.Last("cards/burst").Int("item_id"), 304);
  // Two stones were chosen in the picker, each worth 5 levels.
  EXPECT_EQ(BaseOn(Tab::Burst)->MaxLevel(), cap + 2 * 5);
  // Both small stones are spent, so the tab turns to the other gold stone.
  player.ScrollTo("金の覚醒石").DoesNotSee("小さな金の覚醒石");
}

}  // namespace
}  // namespace olvane
