#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

#include "base/sequences.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_growth.h"
#include "model/units/beast.h"
#include "model/units/beast_boost.h"
#include "model/units/beast_skill.h"
#include "model/units/boost.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "server/units.h"
#include "server/value.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/card_select_setting_popup.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/grid/screens.h"
#include "units/growth/screens.h"
#include "units/sort/screens.h"
#include "units/sort/sort_option_dto.h"
#include "units/sort/sort_popup.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;

constexpr std::int64_t RARE_MEDAL = 51;

class UnitGridJourney : public JourneyTest {
 protected:
  static Ref<GridSelectCtrl> Grid() { return PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl(); }
  static Ids Picked() { return Seq::Select(Grid()->SelectedUserUnitList(), &IUserUnit::Id); }
  static Ids Listed() {
    return Seq::Select(Grid()->UnitItemCtrlList(), [](const auto& cell) { return cell->UserUnit()->Id; });
  }
  static std::string Cell(int position) { return fmt::format("{:05}_Unit", position); }

  // The pick number on a cell; empty for none.
  static std::string NumberOn(int position) {
    const Ref<SceneObject> number = Grid()->UnitItemCtrlList().at(position)->Object()->FindById("selectedNumLabel");
    return number->ActiveInHierarchy() ? number->Get<Label>()->Text() : "";
  }

  // Newest first: 38 (locked), 37, 36 and so on down to 11.
  Player& OpenOrbSale() {
    SkipMiniTutorials();
    return OpenPage<PowerupTopPage>().Tap("オーブ売却");
  }

  // A picker's own controls, taken as a player would and each seen to do what it says: the sort, whose decision shows
  // on its button and orders the cells; the next page of cells and back; a unit's details and its limit-break steps;
  // and last, its way back, which leads to `back`.
  void TakeThePickersControls(const std::string& back) {
    const std::string page = PageManager::GetCurrentPage()->Object()->Name();
    player.Tap("sortButton").Tap("レア度").Tap("決定").Sees("sort_rare");
    const auto rarities =
        Seq::Select(Grid()->UnitItemCtrlList(), [](const auto& cell) { return cell->UserUnit()->Rarity; });
    EXPECT_TRUE(std::ranges::is_sorted(rarities, std::greater<>()) || std::ranges::is_sorted(rarities)) << page;

    if (player.CanTap("rightArrow")) {
      const auto shown = [&] { return player.Find("currentPageLabel")->Get<Label>()->Text(); };
      const std::string first = shown();
      player.Tap("rightArrow").WaitFor([&] { return shown() != first; }).Wait(0.5f);
      player.Tap("leftArrow").WaitFor([&] { return shown() == first; });
    }

    // A unit at its last form shows its limit-break steps, where the picker offers them; a locked one may be no pick.
    std::vector<Ref<GridUnitItemCtrl>> cells;
    player.WaitFor([&] {
      cells.clear();
      for (const auto& each : Grid()->UnitItemCtrlList()) {
        if (each->UserUnit() && player.CanTap(each->Object())) cells.push_back(each);
      }
      return !cells.empty();
    });
    const auto last = Seq::FirstOrNull(cells, [](const auto& each) {
      const Rec<IUserUnit> unit = each->UserUnit();
      return unit->IsMaxEvol() && (unit->CanLimitbreak() || unit->IsMaxLimitbreak()) && !unit->IsLocked();
    });
    const auto unlocked = Seq::FirstOrNull(cells, [](const auto& each) { return !each->UserUnit()->IsLocked(); });
    const auto cell = last ? last : unlocked ? unlocked : Seq::FirstOrNull(cells, [](const auto&) { return true; });
    ASSERT_TRUE(cell) << page;
    const Rec<IUserUnit> unit = cell->UserUnit();
    player.Tap(cell->Object()).Tap("detailButton").Sees("ステータス").Sees(unit->Unit()->Label);
    // The dragons' sort popup stays behind, put away.
    const auto closed = [] { return !PopupManager::FindFrontShownPopup(); };
    player.Tap("閉じる").WaitFor(closed);
    if (player.CanTapOnceSettled("limitBreakDetailButton")) {
      player.Tap("limitBreakDetailButton").Sees("限界突破の効果").Tap("閉じる").WaitFor(closed);
    }
    player.TapFirstOf({"キャンセル", "戻る"});
    WaitForPage(back);
  }

  void LockLastPick() {
    player.Tap("detailButton");
    for (const char* tab : {"プロフィール", "限界突破", "スキル", "ステータス"}) player.Tap(tab);
    player.Tap("LockOffButton").Sees("LockOnButton").Tap("閉じる");
    player.WaitFor([] { return !KsDialogManager::IsDialogShowing(); }).Tap("閉じる");
    player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  }
};

TEST_F(UnitGridJourney, OrbsPickedByHandAreSold) {
  OpenOrbSale();
  const int pennyBefore = User::Me()->Amount(Item::Types::Penny);
  const int medalsBefore = User::Me()->Amount(RARE_MEDAL);
  // A pick taken back, the only one, leaves the details empty again.
  player.Tap(Cell(3)).Tap(Cell(3));
  EXPECT_TRUE(player.Find(Target("cardEmpty").In("cardDetailCtrl"))->ActiveInHierarchy())
      << "the details of an orb no longer picked stay shown";
  player.Tap(Cell(3)).Tap(Cell(1)).Tap(Cell(2)).Tap("rightArrow").Tap(Cell(11)).Tap("leftArrow").Tap(Cell(1));
  EXPECT_THAT((std::vector{NumberOn(3), NumberOn(1), NumberOn(2), NumberOn(11)}), ElementsAre("1", "", "2", "3"));
  const int price = Seq::Sum(Grid()->SelectedUserUnitList(), &IUserUnit::SellPenny);
  EXPECT_EQ(Grid()->SoldPennyLabel->Text(), std::to_string(price));
  EXPECT_EQ(Grid()->soldRareMedalLabel->Text(), "1");
  // The sale takes the whole screen, under its own title, and says how many it may take at once.
  EXPECT_FALSE(CommonHeaderCtrl::INSTANCE()->Object()->ActiveInHierarchy());
  EXPECT_EQ(Grid()->HasUnitBgSprite->SpriteName(), "elm_has_orb");
  EXPECT_EQ(Grid()->SelectedUnitsTitle->SpriteName(), "card_select_orbs_selected");
  EXPECT_EQ(Grid()->SelectableUnitsLabel->Text(), "100");
  EXPECT_EQ(Grid()->SelectedUnitsLabel->Text(), "  3");
  EXPECT_EQ(Grid()->HasUnitLimitLabel->Text(), fmt::format("{:4}", User::Me()->LimitCardsCount));

  player.Shot("units/sell").Tap("売却する").Sees("選択されたオーブを全て売却します。").Shot("units/sell_confirm");
  player.Tap("決定").Sees("オーブを3体売却しました。").Shot("units/sell_done").Tap("閉じる");
  EXPECT_THAT(server.Last("cards/sell").Ints("user_card_ids"), ElementsAre(35, 36, 27));
  EXPECT_THAT(Seq::Take(Listed(), 3), ElementsAre(38, 37, 34));
  EXPECT_THAT(Picked(), ElementsAre());
  EXPECT_EQ(Grid()->HasUnitLabel->Text(), "  35");
  EXPECT_TRUE(player.Find(Target("cardEmpty").In("cardDetailCtrl"))->ActiveInHierarchy())
      << "the details of an orb sold stay shown";
  EXPECT_EQ(User::Me()->Amount(Item::Types::Penny), pennyBefore + price);
  EXPECT_EQ(User::Me()->Amount(RARE_MEDAL), medalsBefore + 1);

  // Dragons are sold R and skilled alike: those two boxes stay ticked, and a tap on them leaves the orbs' choice.
  player.Tap("戻る").Tap("ドラゴン売却").Tap("一括選択").Tap("レア度Rを含む").Tap("スキル持ちを含む");
  EXPECT_TRUE(player.Find("R2Check")->ActiveInHierarchy());
  EXPECT_TRUE(player.Find("HasSkillCheck")->ActiveInHierarchy());
  player.Tap("決定").Shot("units/sell_dragons");
  EXPECT_FALSE(Setting::UnitSellSelectAuto::R2());
  EXPECT_FALSE(Setting::UnitSellSelectAuto::HasSkill());
  EXPECT_EQ(Grid()->soldRareMedalLabel->Text(), "4") << "an R line's medal for each";
  EXPECT_EQ(Grid()->HasUnitBgSprite->SpriteName(), "elm_has_dragon");
  EXPECT_EQ(Grid()->SelectedUnitsTitle->SpriteName(), "card_select_dragon_selected");
  player.Tap("売却する").Tap("決定").Sees("ドラゴンを4体売却しました。");

  // An orb of an ultra-rare line brings fifty.
  player.Tap("閉じる").Tap("戻る").Tap("オーブ売却");
  WaitForPage(ScreenOf<GridSellPage>::PATH);
  const auto ultraRare = [] {
    return Seq::FirstOrNull(Grid()->UnitItemCtrlList(), [](const auto& cell) { return cell->UserUnit()->Id == 11; });
  };
  for (int page = 0; page < 6 && !(ultraRare() && player.CanTap(ultraRare()->Object())); ++page) {
    player.Tap("rightArrow").Wait(0.5f);
  }
  player.Tap(ultraRare()->Object());
  EXPECT_EQ(Grid()->soldRareMedalLabel->Text(), "50");
}

// An orb's cell shows the line of its skills; the boost pickers show its boost in their place.
TEST_F(UnitGridJourney, AnOrbsCellShowsItsSkillsOutsideTheBoostPickersAndItsBoostInThem) {
  const auto cellsShow = [&](const char* part) {
    player.Sees(Cell(0)).Wait(0.5f);
    const auto cells = Grid()->UnitItemCtrlList();
    EXPECT_GE(cells.size(), 3u);
    for (std::size_t position = 0; position < std::min<std::size_t>(cells.size(), 3); ++position) {
      EXPECT_TRUE(cells.at(position)->ThumbObject()->FindById(part)->ActiveSelf()) << part << " of " << Cell(position);
    }
  };
  OpenOrbSale();
  cellsShow("skillSprite");
  OpenPage<DeckPage>().Tap("ブースト").Tap("ブーストを追加");
  WaitForPage<GridDeckBoostCardPage>();
  cellsShow("boostRoot");
}

TEST_F(UnitGridJourney, ARefusedSaleChangesNothing) {
  server["user_cards"].At(35)["card_id"] = 999;  // an orb that this client's masters lack
  OpenOrbSale().Tap("売却する").Sees("売却するオーブを選んでください。").Tap("閉じる");
  EXPECT_EQ(server.Count("cards/sell"), 0);

  const Ids listed = Listed();
  server.Next("cards/sell").Errors("売却できませんでした。");
  player.Tap(Cell(1)).Tap(Cell(3)).Tap("売却する").Tap("決定").Sees("売却できませんでした。").Tap("閉じる");
  EXPECT_THAT(Picked(), ElementsAre(37, 35));
  EXPECT_EQ(Listed(), listed);
}

// A picture still on its way is no picture that never came: its cell shows the frame empty meanwhile, not the figure
// that stands in for a missing one, and only once the server has said it lacks the picture does the figure come.
TEST_F(UnitGridJourney, ACellShowsNoStrangerWhileItsPictureIsOnItsWay) {
  server["cards"].At(11)["image_number"] = 99999;  // a picture that the server does not have
  const std::int64_t pictureless = server::GrantCard(server.World(), 1, 11).Id();
  server.Always("asset_bundle/images/chara/*").Delay(3);
  // The cells that show the figure and no picture over it.
  const auto strangers = [] {
    Ids ids;
    for (const auto& cell : Grid()->UnitItemCtrlList()) {
      const Ref<SceneObject> figure = cell->Object()->FindById("noPictureSprite");
      const Ref<Picture> picture = cell->Object()->FindById("thumbTexture")->Get<Picture>();
      if (figure->ActiveInHierarchy() && !picture->GetTexture()) ids.push_back(cell->UserUnit()->Id);
    }
    return ids;
  };
  OpenOrbSale().WaitFor([] { return Listed().size() == 16; });
  EXPECT_THAT(strangers(), testing::IsEmpty()) << "a stranger where a picture is coming";
  player.WaitFor([&] { return !strangers().empty(); }, 10);
  EXPECT_THAT(strangers(), ElementsAre(pictureless));
}

TEST_F(UnitGridJourney, AnOrbWithoutItsPictureOrItsMasterStaysInTheList) {
  server["cards"].At(11)["image_number"] = 99999;  // a picture that the server does not have
  server["user_cards"].At(36)["card_id"] = 999;    // a master that this client lacks
  const std::int64_t pictureless = server::GrantCard(server.World(), 1, 11).Id();
  OpenOrbSale().WaitFor([] { return Listed().size() == 16; });
  EXPECT_THAT(Seq::Take(Listed(), 4), ElementsAre(pictureless, 38, 37, 36));

  player.Tap(Cell(0)).Tap(Cell(3)).Shot("units/sell_without_master");
  if (player.CanTap("detailButton")) player.Tap("detailButton").Wait(0.5f).Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });

  player.Tap(Cell(3)).Sees(Card::Find(11)->Label).Tap("detailButton");
  player.Sees("ステータス").Sees("noPictureFigure").Shot("units/detail_without_picture").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); }).Tap(Cell(3)).Shot("units/sell_without_picture");
  EXPECT_THAT(Picked(), ElementsAre(pictureless, 36));

  // The server knows no master of that number either, and refuses the orb.
  player.Tap("売却する").Tap("決定").Sees("対象が見つかりませんでした。").Tap("閉じる").Tap(Cell(3));
  player.Tap("売却する").Tap("決定").Sees("オーブを1体売却しました。").Tap("閉じる");
  player.WaitFor([] { return !Listed().empty(); });
  EXPECT_THAT(Seq::Take(Listed(), 3), ElementsAre(38, 37, 36));
}

TEST_F(UnitGridJourney, FeedsArePickedInAnOrderThatSurvivesARestart) {
  for (int i = 0; i < 8; ++i) server::GrantCard(server.World(), 1, 9 + i);
  SkipMiniTutorials();
  const auto openFeedPicker = [&] {
    WaitForPage<PowerupPage>().Tap("emptyCard");
    WaitForPage<GridPowerupCardFeedPage>();
  };

  OpenPage<PowerupTopPage>().Tap("オーブ強化").Tap("オーブ選択").Tap(Cell(0)).Tap("longDecideBtn");
  openFeedPicker();
  const std::size_t requests = server.Paths().size();
  player.Tap("sortButton").Tap("コスト").Tap("昇順").Tap("rarityN").Shot("units/sort_feed").Tap("決定");
  player.Swipe(Cell(0), Toward::Left).Swipe(Cell(8), Toward::Left).Tap(Cell(16)).Tap(Cell(17)).Shot("units/feed");
  const Ids order = Seq::Take(Listed(), 16);
  const auto units = Seq::Select(order, [](std::int64_t id) { return UserCard::Find(id); });
  EXPECT_TRUE(std::ranges::is_sorted(Seq::Select(units, &UserCard::Cost)));
  EXPECT_GT(Seq::Min(units, &UserCard::Rarity), 1);

  // The picker's marks promise what the power-up page then promises for the same feeds.
  const auto marks = [&] {
    return std::tuple(player.CanSee("medalOn"), player.CanSee("skillupOn"), player.CanSee("levelMaxOn"));
  };
  const auto promised = marks();
  EXPECT_NE(promised, std::tuple(false, false, false));
  const RecList<IUserUnit> feeds = Grid()->SelectedUserUnitList();
  player.Tap("決定");
  WaitForPage<PowerupPage>().Shot("units/feeds_picked");
  EXPECT_EQ(marks(), promised);
  const auto thumbs = PageManager::GetCurrentPageObject()->GetAllInChildren<ThumbCtrl>();
  EXPECT_THAT(Seq::Select(thumbs, &ThumbCtrl::UserUnit), testing::IsSupersetOf(feeds));
  EXPECT_EQ(server.Paths().size(), requests);

  player.Restart();
  OpenPage<PowerupTopPage>().Tap("オーブ強化");
  openFeedPicker();
  player.Sees("sort_cost");
  EXPECT_EQ(Listed(), order);
}

// A power-up takes twenty feeds at most: the twenty-first tapped stays unpicked.
TEST_F(UnitGridJourney, APowerUpTakesTwentyFeedsAtMost) {
  for (int i = 0; i < 16; ++i) server::GrantCard(server.World(), 1, 9 + i % 8);
  SkipMiniTutorials();
  OpenPage<PowerupTopPage>().Tap("オーブ強化").Tap("オーブ選択").Tap(Cell(0)).Tap("longDecideBtn");
  WaitForPage<PowerupPage>().Tap("emptyCard");
  WaitForPage<GridPowerupCardFeedPage>().Wait(0.5f);
  const auto grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
  // Page by page, each orb that may go once.
  int taps = 0;
  for (int page = 0; page < 10 && taps < 21; ++page) {
    for (const Ref<GridUnitItemCtrl>& cell : grid->UnitItemCtrlList()) {
      if (taps == 21 || !cell->UserUnit() || cell->UserUnit()->IsLocked() || !player.CanTap(cell->Object())) continue;
      player.Tap(cell->Object());
      ++taps;
    }
    if (taps < 21) player.Tap("rightArrow").Wait(1);
  }
  ASSERT_EQ(taps, 21);
  EXPECT_EQ(grid->SelectedUserUnitList().size(), 20u);
}

TEST_F(UnitGridJourney, AnOrbLockedInItsDetailsLeavesThePicksOfTheSale) {
  OpenOrbSale();
  // An orb picked by hand that the automatic pick leaves out loses its pick and its number.
  player.Tap(Cell(1));
  ASSERT_EQ(Picked().size(), 1u);
  player.Tap("一括選択").Tap("Lv.1のみ").Shot("units/auto_sell").Tap("決定");
  const Ids automatic = Picked();
  ASSERT_FALSE(automatic.empty());
  for (const auto& unit : Grid()->SelectedUserUnitList()) EXPECT_TRUE(unit->Level == 1 && unit->Rarity == 1);
  // Each automatic pick wears its number among the picks on its cell, and no other cell wears one.
  const auto cells = Grid()->UnitItemCtrlList();
  for (const Ref<GridUnitItemCtrl>& cell : cells) {
    const auto place = std::ranges::find(automatic, cell->UserUnit()->Id);
    const Ref<SceneObject> number = cell->Object()->FindById("selectedNumLabel");
    EXPECT_EQ(number->ActiveInHierarchy() ? number->Get<Label>()->Text() : "",
              place == automatic.end() ? "" : std::to_string(place - automatic.begin() + 1))
        << cell->UserUnit()->Id;
  }

  player.Tap(Cell(1));
  EXPECT_EQ(NumberOn(1), std::to_string(automatic.size() + 1));
  LockLastPick();
  EXPECT_EQ(server.Last("cards/toggle_lock").Int("user_card_id"), 37);
  EXPECT_EQ(Picked(), automatic);
  EXPECT_EQ(NumberOn(1), "");
  // The sale's count and price leave the locked orb out.
  EXPECT_EQ(Grid()->SelectedUnitsLabel->Text(), fmt::format("{:3}", automatic.size()));
  EXPECT_EQ(Grid()->SoldPennyLabel->Text(),
            Extentions::ToCommaString(Seq::Sum(Grid()->SelectedUserUnitList(), &IUserUnit::SellPenny)));
  player.WaitFor(Target("blackMaskSprite").In(Cell(1)), 1).Shot("units/sell_locked");

  player.Tap(Cell(1)).Sees("LockOnButton");
  EXPECT_EQ(Picked(), automatic);
}

// Each picker of the growth tabs, reached by the tab's own button, offers the same controls and leads back to its tab.
// Each box of the automatic pick shows its state as it is tapped, is saved by 決定 alone and opens as it was kept.
TEST_F(UnitGridJourney, TheAutomaticPicksBoxesAreTickedAsTappedAndKeptByTheDecision) {
  using Saved = Setting::UnitSellSelectAuto;
  const std::vector<std::tuple<const char*, const char*, std::function<bool()>>> boxes{
      {"Lv.1のみ", "Level1Check", [] { return Saved::Level1(); }},
      {"進化済みを含む", "EvoledCheck", [] { return Saved::Evoled(); }},
      {"レア度Rを含む", "R2Check", [] { return Saved::R2(); }},
      {"スキル持ちを含む", "HasSkillCheck", [] { return Saved::HasSkill(); }}};
  const auto ticked = [this](const char* mark) { return player.CanSee(mark); };
  OpenOrbSale().Tap("一括選択");
  for (const auto& [label, mark, saved] : boxes) {
    EXPECT_FALSE(ticked(mark)) << label;
    player.Tap(label);
    EXPECT_TRUE(ticked(mark)) << label;
  }
  player.Tap("決定");
  for (const auto& [label, mark, saved] : boxes) EXPECT_TRUE(saved()) << label;

  player.Tap("一括選択");
  for (const auto& [label, mark, saved] : boxes) {
    EXPECT_TRUE(ticked(mark)) << label;
    player.Tap(label);
    EXPECT_FALSE(ticked(mark)) << label;
  }
  player.Tap("キャンセル");
  for (const auto& [label, mark, saved] : boxes) EXPECT_TRUE(saved()) << label << " changed by a cancel";
}

constexpr char ONE_UNIT_GUIDE[] = "ユニットを1体タップして選んでください。";

TEST_F(UnitGridJourney, EachGrowthPickerSortsPagesShowsItsUnitsAndLeadsBack) {
  SkipMiniTutorials();
  StartGame().Tap("footer_icon_unit").Tap("オーブ強化");
  const std::string growth = ScreenOf<PowerupPage>::PATH;
  // The tab shown takes no tap.
  const auto pick = [&](const char* tab, const char* select, const std::string& picker) {
    WaitForPage(growth);
    if (tab) player.Tap(tab);
    if (select) player.Tap(select);
    WaitForPage(picker);
  };
  const auto pickBase = [&] {
    player.Tap(Cell(0)).Tap("longDecideBtn");
    WaitForPage(growth);
  };
  pick(nullptr, "オーブ選択", ScreenOf<GridPowerupCardBasePage>::PATH);
  TakeThePickersControls(growth);
  pick(nullptr, "オーブ選択", ScreenOf<GridPowerupCardBasePage>::PATH);
  pickBase();
  player.Tap("emptyCard");
  // A feed picker takes many units, and does not ask for one.
  WaitForPage<GridPowerupCardFeedPage>().Wait(0.5f).DoesNotSee(ONE_UNIT_GUIDE);
  TakeThePickersControls(growth);

  pick("evolGroupTab", "オーブ選択", ScreenOf<GridEvolCardPage>::PATH);
  TakeThePickersControls(growth);
  pick("tabLimitBreak", "オーブ選択", ScreenOf<GridLimitBreakCardPage>::PATH);
  TakeThePickersControls(growth);
  pick("tabEvol", "オーブ選択", ScreenOf<GridEvolCardPage>::PATH);
  player.TapFirstOf({"キャンセル", "戻る"});
  pick("tabBurst", "オーブ選択", ScreenOf<GridBurstCardPage>::PATH);
  TakeThePickersControls(growth);
  pick("tabPowerup", nullptr, growth);

  pick("inheritGroupTab", "オーブ選択", ScreenOf<GridInheritCardPage>::PATH);
  TakeThePickersControls(growth);
  pick("tabReInherit", nullptr, ScreenOf<PowerupPage>::PATH);
  pick("tabInherit", "オーブ選択", ScreenOf<GridInheritCardPage>::PATH);
  pickBase();
  player.Tap("オーブ選択");
  WaitForPage<GridInheritFeedPage>();
  TakeThePickersControls(growth);
  pick("tabReInherit", "オーブ選択", ScreenOf<GridReInheritCardPage>::PATH);
  TakeThePickersControls(growth);
  pick(nullptr, "オーブ選択", ScreenOf<GridReInheritCardPage>::PATH);
  pickBase();
  player.Tap("オーブ選択");
  WaitForPage<GridReInheritFeedPage>();
  TakeThePickersControls(growth);

  player.Tap("footer_icon_unit").Tap("ドラゴン育成");
  pick("tabBeastLimitBreak", "ドラゴン選択", ScreenOf<GridLimitBreakBeastBasePage>::PATH);
  TakeThePickersControls(growth);
  pick("tabBeastPowerup", "ドラゴン選択", ScreenOf<GridPowerupBeastBasePage>::PATH);
  TakeThePickersControls(growth);
  pick(nullptr, "ドラゴン選択", ScreenOf<GridPowerupBeastBasePage>::PATH);
  pickBase();
  player.Tap("emptyBeast");
  WaitForPage<GridPowerupBeastFeedPage>().Wait(0.5f).DoesNotSee(ONE_UNIT_GUIDE);
  TakeThePickersControls(growth);
}

// So do the deck's pickers, the sale's and that of the automatic power-up's orb, each leading back to where it was
// opened.
TEST_F(UnitGridJourney, TheDecksTheSalesAndTheAutomaticPickersSortPagesShowTheirUnitsAndLeadBack) {
  server.Me()["max_deck_beast_count"] = 3;
  SkipMiniTutorials();
  StartGame().Tap("footer_icon_unit").Tap("オーブ売却");
  WaitForPage<GridSellPage>();
  TakeThePickersControls(ScreenOf<PowerupTopPage>::PATH);

  const std::string deck = ScreenOf<DeckPage>::PATH;
  player.Tap("デッキ編成");
  WaitForPage(deck).Wait(0.5f).Tap("オーブを追加");
  WaitForPage<GridDeckCardPage>();
  TakeThePickersControls(deck);
  player.Wait(0.5f).Tap("ドラゴン").Tap("ドラゴンを追加");
  WaitForPage<GridDeckBeastPage>();
  TakeThePickersControls(deck);
  player.Wait(0.5f).Tap("ブースト").Tap("ブーストを追加");
  WaitForPage<GridDeckBoostCardPage>();
  TakeThePickersControls(deck);
  player.Wait(0.5f).Tap("ブーストを追加").Tap(Cell(0)).Tap("longDecideBtn");
  WaitForPage<GridDeckBoostBeastPage>();
  TakeThePickersControls(deck);

  player.Tap("buttonGacha").ScrollTo("N・Rオーブの自動強化・売却の設定").Tap("N・Rオーブの自動強化・売却の設定");
  WaitForPage<AutoPowerupPage>().Tap("オーブ選択");
  WaitForPage<GridAutoPowerupCardBasePage>();
  TakeThePickersControls(ScreenOf<AutoPowerupPage>::PATH);
}

TEST_F(UnitGridJourney, ASingleChoiceFollowsTheLastTap) {
  SignIn();
  OpenPage<GridInheritFeedPage>(
      {.selectable = ListOf<IUserUnit>(UserCard::SellableUserCards()), .selected = {UserCard::Find(37)}});
  player.Tap(Cell(2)).Tap("rightArrow").WaitFor([] { return Listed().size() == 24; }).Tap("leftArrow");
  player.Shot("units/single_choice");
  EXPECT_THAT(Picked(), ElementsAre(36));
  EXPECT_FALSE(player.CanSee(Target("selectedRoot").In(Cell(1))));

  LockLastPick();
  EXPECT_THAT(Picked(), ElementsAre());
}

TEST_F(UnitGridJourney, TheDragonPickersPopupComesBackOnItsBoostTab) {
  SignIn();
  OpenPage<GridPowerupBeastBasePage>({.selectable = ListOf<IUserUnit>(UserBeast::PowerupableUserBeasts())});
  player.Tap("sortButton").Tap("minCostButton").Tap("指定なし").Shot("units/sort_dragon_base");
  player.Tap("ブースト").Tap("ブースト効果").Tap("boostCategory").Tap("指定無し").Shot("units/sort_dragon_boost");
  player.Tap("決定").Sees("sort_boost_effect").Tap(Cell(0)).Shot("units/dragon_base");
  player.Tap("sortLongButton").Sees("ブーストLv.").Back().DoesNotSee("ブーストLv.");
}

// The limit-break picker orders by the tab that its decision was made on, under its own flag.
TEST_F(UnitGridJourney, TheLimitBreakPickerOrdersByTheTabOfItsDecision) {
  SignIn();
  const UnitPick dragons{.selectable = ListOf<IUserUnit>(UserBeast::PowerupableUserBeasts())};
  OpenPage<GridLimitBreakBeastBasePage>(dragons).Tap("rightArrow").Sees("currentPageLabel");
  const auto page = [&] { return player.Find("currentPageLabel")->Get<Label>()->Text(); };
  player.WaitFor([&] { return page() == "2"; }).Wait(0.5f).Tap("leftArrow").WaitFor([&] { return page() == "1"; });
  player.Tap("sortButton").Tap("決定");
  EXPECT_FALSE(Grid()->SortOption().IsBoostTabInLimitBreakBeastBase) << "decided on the base tab";
  player.Tap("sortButton").Tap("ブースト").Tap("決定");
  EXPECT_TRUE(Grid()->SortOption().IsBoostTabInLimitBreakBeastBase);
  EXPECT_FALSE(Grid()->SortOption().IsBoostTabInPowerupBeastBase) << "the growth picker's flag";
}

// A dragon picker's resonance filter, order and lowest cost show again as they were decided, so that deciding again
// keeps them.
TEST_F(UnitGridJourney, TheResonanceFilterOpensAsItWasDecided) {
  SignIn();
  const UnitPick dragons{.selectable = ListOf<IUserUnit>(UserBeast::PowerupableUserBeasts())};
  const int cheapest = User::Me()->UserBeastsMinCost();
  OpenPage<GridPowerupBeastBasePage>(dragons).Tap("sortButton").Tap("地").Tap("昇順");
  player.Tap("minCostButton").Tap(std::to_string(cheapest)).Tap("決定");
  const auto ground = Heart::RESONANCE_KIND::Ground;
  ASSERT_THAT(Grid()->SortOption().detail.resonanceKinds, testing::Not(testing::Contains(ground)));
  ASSERT_EQ(EnumName(Grid()->SortOption().Order(SORT_TYPE::PowerupBeastBase)), "Asc");
  ASSERT_EQ(Grid()->SortOption().detail.minCost, cheapest);
  OpenPage<GridPowerupBeastBasePage>(dragons).Tap("sortButton").Tap("決定");
  EXPECT_THAT(Grid()->SortOption().detail.resonanceKinds, testing::Not(testing::Contains(ground)));
  EXPECT_EQ(EnumName(Grid()->SortOption().Order(SORT_TYPE::PowerupBeastBase)), "Asc");
  EXPECT_EQ(Grid()->SortOption().detail.minCost, cheapest);
}

// Each cell of a picker wears the badge of the deck its unit stands in: the deck in use, its boosts too, before another
// deck, and none outside the decks.
TEST_F(UnitGridJourney, EachCellWearsTheBadgeOfItsDeck) {
  std::map<std::int64_t, std::string> orbs, dragons;
  const auto note = [](std::map<std::int64_t, std::string>& badges, std::int64_t id, bool inUse) {
    std::string& badge = badges[id];
    if (inUse || badge.empty()) badge = inUse ? "label_deck_main" : "label_deck_sub";
  };
  for (const server::Row& deck : server["user_decks"].Where({{"user_id", 1}})) {
    const bool inUse = deck["used"].Bool();
    for (const server::Row& slot : server["user_deck_cards"].Where({{"user_deck_id", deck.Id()}})) {
      note(orbs, slot["user_card_id"].Int(), inUse);
      for (const server::Row& boost : server["user_deck_card_beasts"].Where({{"user_deck_card_id", slot.Id()}}))
        note(dragons, boost["user_beast_id"].Int(), inUse);
    }
    for (const server::Row& member : server["user_deck_beasts"].Where({{"user_deck_id", deck.Id()}}))
      note(dragons, member["user_beast_id"].Int(), inUse);
  }
  const auto worn = [] {
    std::map<std::int64_t, std::string> badges;
    for (const Ref<GridUnitItemCtrl>& cell : Grid()->UnitItemCtrlList()) {
      const Ref<SceneObject> badge = cell->Object()->FindDeep("deckBadge");
      if (badge && badge->ActiveSelf()) badges[cell->UserUnit()->Id] = badge->Get<Sprite>()->SpriteName();
    }
    return badges;
  };
  const auto shown = [](const std::map<std::int64_t, std::string>& badges) {
    std::map<std::int64_t, std::string> listed;
    for (const Ref<GridUnitItemCtrl>& cell : Grid()->UnitItemCtrlList()) {
      if (const auto found = badges.find(cell->UserUnit()->Id); found != badges.end()) listed.insert(*found);
    }
    return listed;
  };
  const auto wornBy = [](const std::map<std::int64_t, std::string>& badges, const char* badge) {
    return std::ranges::count(badges | std::views::values, badge);
  };
  SignIn();
  OpenPage<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(User::Me()->UserCards())});
  EXPECT_EQ(worn(), shown(orbs));
  OpenPage<GridPowerupBeastBasePage>({.selectable = ListOf<IUserUnit>(User::Me()->UserBeasts())});
  EXPECT_EQ(worn(), shown(dragons));
  for (const auto* badges : {&orbs, &dragons}) {
    EXPECT_GT(wornBy(*badges, "label_deck_main"), 0);
    EXPECT_GT(wornBy(*badges, "label_deck_sub"), 0);
  }
}

// A base is picked to be raised, which a lock does not forbid: locking it keeps the pick.
TEST_F(UnitGridJourney, AnOrbLockedOnTheBasePickerStaysPicked) {
  SignIn();
  OpenPage<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(UserCard::SellableUserCards())}).Tap(Cell(1));
  const Ids picked = Picked();
  ASSERT_EQ(picked.size(), 1u);
  LockLastPick();
  EXPECT_EQ(Picked(), picked);
}

// The reset puts every filter back as the list starts, the cost bounds and the boxes too.
TEST_F(UnitGridJourney, TheResetPutsEveryFilterBackAsTheListStarts) {
  SignIn();
  OpenPage<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(UserCard::SellableUserCards())});
  const std::string cheapest = std::to_string(User::Me()->UserCardsMinCost());
  player.Tap("sortButton").Tap("minCostButton").Tap(cheapest).Sees(Target(cheapest).In("minCostButton"));
  player.Tap("Lv.1のみ").Tap("リセット").Tap("決定");
  const SortOption defaults = SortOption::Defaults(SORT_TYPE::PowerupCardBase);
  EXPECT_EQ(Grid()->SortOption().detail.minCost, std::nullopt);
  for (const auto& [box, ticked] : defaults.sortCheckBoxes) {
    EXPECT_EQ(Grid()->SortOption().sortCheckBoxes.ValueOr(box, !ticked), ticked) << EnumName(box);
  }
}

TEST_F(UnitGridJourney, AFilterKeepsItsLastButtonAndThePicksInSight) {
  SignIn();
  OpenPage<GridEvolCardPage>({.selectable = {UserCard::Find(28)}});
  player.Tap("sortButton").Tap("rarityN").Tap("rarityR").Tap("raritySR").Tap("rarityUR").Shot("units/sort_evol");
  player.Tap("決定").Sees("ソート条件にあてはまるオーブがありません。").Sees("表示できるユニットがありません。").Back();
  EXPECT_THAT(Grid()->SortOption().detail.rarities, ElementsAre(IUnit::RARITY::UR, IUnit::RARITY::LG));
  // The next visit, under the filter kept, says so too.
  OpenPage<GridEvolCardPage>({.selectable = {UserCard::Find(28)}});
  player.Sees("ソート条件にあてはまるオーブがありません。").Back();

  player.Shot("units/grid_empty").Tap("sortButton").Tap("リセット").Tap("決定").Tap(Cell(0));
  player.Tap("sortButton").Tap("デッキ編成中のみ").Tap("決定").Wait(1);
  EXPECT_THAT(Listed(), ElementsAre(28));
}

// Each choice that a sort keeps shows again when its popup opens, so that deciding again keeps it: a popup opened on an
// option with one choice changed decides that choice, and nothing else, apart from what it decides unchanged.
TEST_F(UnitGridJourney, EachKeptChoiceOpensAsItWasDecided) {
  using enum SORT_TYPE;
  using RARITY = IUnit::RARITY;
  struct Choice {
    const char* name;
    SORT_TYPE type;
    std::function<void(SortOption&)> change;
  };
  const Choice choices[] = {
      {"orb kinds", SellCard, [](SortOption& o) { o.cardKinds = {Card::KIND::God}; }},
      {"dragon kinds", SellBeast, [](SortOption& o) { o.beastKinds = {BeastSkill::KIND::Sub}; }},
      {"boost marks", BoostCardBase, [](SortOption& o) { o.boostMarks = {Card::MARK_KIND::Blue}; }},
      {"inherited skills", InheritBase, [](SortOption& o) { o.inheritableSkillKinds = {Skill::DISPLAY_KIND::Back}; }},
      {"skills inherited again", ReInheritBase,
       [](SortOption& o) { o.reInheritableSkillKinds = {Skill::DISPLAY_KIND::Back}; }},
      {"burst items", BurstBase, [](SortOption& o) { o.burstItemCardRarities = {RARITY::SR}; }},
      {"orb rarities", CardDictionary, [](SortOption& o) { o.cardRarities = {RARITY::R}; }},
      {"dragon rarities", BeastDictionary, [](SortOption& o) { o.beastRarities = {RARITY::R}; }},
      {"name", CardDictionary, [](SortOption& o) { o.searchWord = "騎士"; }},
      {"skills in detail", PowerupCardBase, [](SortOption& o) { o.detail.skillKinds = {Skill::DISPLAY_KIND::Back}; }},
      {"orb rarities in detail", PowerupCardBase, [](SortOption& o) { o.detail.rarities = {RARITY::R}; }},
      {"dragon rarities in detail", PowerupBeastFeed, [](SortOption& o) { o.detail.rarities = {RARITY::R}; }},
      {"resonance", DeckBeast, [](SortOption& o) { o.detail.resonanceKinds = {Heart::RESONANCE_KIND::Ground}; }},
      {"highest cost", PowerupCardBase, [](SortOption& o) { o.detail.maxCost = User::Me()->UserCardsMaxCost(); }},
      {"box", PowerupCardBase, [](SortOption& o) { o.sortCheckBoxes.Set(CHECK_BOX::Lv1, true); }},
      {"rule", PowerupCardBase, [](SortOption& o) { o.sortRule = SORT_RULE::Cost; }},
      {"boost rule", BoostBeastBase, [](SortOption& o) { o.boostSortRule = SORT_RULE::BoostLv; }},
      {"skill rule", DeckSkill, [](SortOption& o) { o.skillSortRule = SKILL_SORT_RULE::Ap; }},
      {"book's skill rule", SkillDictionary,
       [](SortOption& o) { o.dictionarySkillSortRule = DICTIONARY_SKILL_SORT_RULE::Cost; }},
      {"order", SellCard, [](SortOption& o) { o.sortOrder = SORT_ORDER::Asc; }},
      {"base tab's order", PowerupBeastBase, [](SortOption& o) { o.sortOrderBaseTab = SORT_ORDER::Asc; }},
      {"boost tab's order", PowerupBeastBase, [](SortOption& o) { o.sortOrderBoostTab = SORT_ORDER::Asc; }},
  };
  SignIn();
  // What a popup opened on that option decides, in the form that is saved.
  const auto decide = [&](SORT_TYPE type, const SortOption& last) {
    std::optional<SortOption> decided;
    const SortPopup::OnDecide keep = [&](const SortOption& option) { decided = option; };
    OpenPopup<SortPopup>({.sortType = type, .onClickDecide = keep, .lastOption = last}).Tap("決定");
    player.WaitFor([&] { return decided.has_value(); });
    PopupManager::DestroyAllPopup();
    return *decided;
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.name);
    const SortOption unchanged = decide(choice.type, SortOption::Defaults(choice.type));
    SortOption changed = unchanged;
    choice.change(changed);
    const std::string kept = SortOptionDTO::Write(changed, choice.type);
    ASSERT_NE(kept, SortOptionDTO::Write(unchanged, choice.type)) << "the choice is the one that the list starts with";
    EXPECT_EQ(SortOptionDTO::Write(decide(choice.type, changed), choice.type), kept);
  }
}

TEST_F(UnitGridJourney, TheListsWithoutAGridHaveTheirOwnSections) {
  SignIn();
  SortOption decided;
  const SortPopup::OnDecide keep = [&](const SortOption& option) { decided = option; };
  OpenPopup<SortPopup>({.sortType = SORT_TYPE::CardDictionary, .onClickDecide = keep});
  player.Tap("神").Type("騎士").Shot("units/sort_dictionary").Tap("決定");
  EXPECT_THAT(decided.cardKinds, ElementsAre(Card::KIND::Human, Card::KIND::Daemon));
  EXPECT_EQ(decided.searchWord, "騎士");

  using ORDER = CardSelectSettingPopup::CARD_ORDER;
  ORDER order = ORDER::HIGH_COST;
  const CardSelectSettingPopup::OnDecide keepOrder = [&](bool, bool, ORDER chosen) { order = chosen; };
  OpenPopup<CardSelectSettingPopup>({.useCardOrders = std::vector{ORDER::NEW, ORDER::HIGH_COST},
                                     .level1 = true,
                                     .cardOrder = order,
                                     .onDecideAction = keepOrder,
                                     .showLevel1 = true,
                                     .showInDeck = true});
  player.Tap("コスト高い順").Tap("新着順").Shot("units/card_select_setting").Tap("決定");
  EXPECT_EQ(order, ORDER::NEW);
}

// The orb list's setting hands back the order picked and each switch as its tick shows it; a switch not asked for
// is not offered, and a cancel hands back nothing.
TEST_F(UnitGridJourney, TheOrbListSettingHandsBackWhatItsTicksShow) {
  SignIn();
  using ORDER = CardSelectSettingPopup::CARD_ORDER;
  using Decided = std::tuple<bool, bool, ORDER>;
  std::optional<Decided> decided;
  const CardSelectSettingPopup::OnDecide keep = [&](bool level1, bool inDeck, ORDER order) {
    decided = Decided{level1, inDeck, order};
  };
  const auto ticked = [this](const char* mark) { return player.CanSee(mark); };
  OpenPopup<CardSelectSettingPopup>(
      {.level1 = true, .cardOrder = ORDER::LOW_COST, .onDecideAction = keep, .showLevel1 = true, .showInDeck = true})
      .Sees("コスト低い順");
  EXPECT_TRUE(ticked("level1Check"));
  EXPECT_FALSE(ticked("inDeckCheck"));
  player.Tap("Lv.1のみ");
  EXPECT_FALSE(ticked("level1Check"));
  player.Tap("デッキ編成中のみ");
  EXPECT_TRUE(ticked("inDeckCheck"));
  player.Tap("コスト低い順").Tap("新着順").Sees("新着順").Tap("決定");
  EXPECT_EQ(decided, Decided(false, true, ORDER::NEW));

  decided.reset();
  OpenPopup<CardSelectSettingPopup>({.inDeck = true, .onDecideAction = keep, .showLevel1 = true})
      .Sees("Lv.1のみ")
      .DoesNotSee("デッキ編成中のみ")
      .Tap("Lv.1のみ")
      .Tap("キャンセル");
  EXPECT_EQ(decided, std::nullopt) << "a cancel hands something back";
  OpenPopup<CardSelectSettingPopup>({.inDeck = true, .onDecideAction = keep, .showInDeck = true})
      .Sees("デッキ編成中のみ")
      .DoesNotSee("Lv.1のみ")
      .Tap("決定");
  EXPECT_EQ(decided, Decided(false, true, ORDER::NONE));
}

// The details under a picker show what the unit picked brings: a boosted dragon names each boost of its line.
TEST_F(UnitGridJourney, APickedDragonsDetailsNameItsBoosts) {
  SignIn();
  const Rec<UserBeast> dragon = UserBeast::Find(13);
  OpenPage<GridPowerupBeastBasePage>({.selectable = ListOf<IUserUnit>(RecList<UserBeast>{dragon})}).Tap(Cell(0));
  const RecList<BeastBoost> boosts = dragon->BoostOriginBeast()->BeastBoosts();
  ASSERT_FALSE(boosts.empty());
  for (const Rec<BeastBoost>& link : boosts) player.Sees(Target(link->Boost()->Label).In("cardDetailCtrl"));
  player.Shot("units/picked_dragon_boosts");
}

}  // namespace
}  // namespace olvane
