#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/content/template.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/profile/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/books/screens.h"
#include "units/books/skill_catalog.h"
#include "units/books/unit_collection.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/grid_unit_container_ctrl.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

class BooksJourney : public JourneyTest {
 protected:
  Player& OpenGrowthTop() {
    SignIn();
    SkipMiniTutorials();
    return OpenPage<PowerupTopPage>();
  }

  // A thumbnail framed as its orb's evolution step and rarity, not the blank face it starts with.
  static bool Framed(const Ref<ThumbCtrl>& thumb) {
    return thumb && thumb->Object()->FindById("raritySprite")->Get<Sprite>()->SpriteName().starts_with("evol_");
  }

  // How many cells the gallery's first page holds, and the name of its second, which says at which cell it begins.
  static std::pair<std::size_t, std::string> FirstPage() {
    const auto pages = PageManager::GetCurrentPageObject()->GetAllInChildren<GridUnitContainerCtrl>(Inactive::Include);
    if (pages.size() < 2) return {0, ""};
    return {pages[0]->Object()->GetAllInChildren<GridUnitItemCtrl>().size(), pages[1]->Object()->Name()};
  }
};

TEST_F(BooksJourney, TheUnitBooksShowWhatWasOwnedAndFilterIt) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->Text(); };
  // The count is of the entries the player has owned, out of all the book's entries.
  const auto expectCounts = [&](const UnitCollection& units, const RecList<IUnit>& entries) {
    const std::size_t owned = units.OwnedOf(entries).size();
    EXPECT_GT(owned, 0u);
    EXPECT_LT(owned, entries.size());
    EXPECT_EQ(std::pair(text("currentCountLabel"), text("maxCountLabel")),
              std::pair(ToText(owned), ToText(entries.size())));
  };
  // Each book says what it holds.
  OpenGrowthTop()
      .Tap("growth_book_orb")
      .Sees("grid_orb_last_evol")
      .Sees("◆これまでに獲得したオーブを閲覧することができます。");
  player.Shot("books/orbs");
  expectCounts(UnitCollection::Orbs(), UnitCollection::Orbs().BookEntries());
  EXPECT_EQ(FirstPage(), std::pair(std::size_t{16}, std::string("00016_UnitData")));
  player.Tap("00000_Unit").Sees("unitNameLabel").DoesNotSee("ロックする").Tap("閉じる");

  player.Tap("絞り込み").Type("searchWordInput", "どこにもいない").Tap("決定");
  player.Sees("ソート条件にあてはまるオーブがありません。").Tap("閉じる").Sees("grid_orb_last_evol");
  player.Tap("絞り込み").Type("searchWordInput", Card::Find(21)->Label).Tap("決定").Wait(1);
  player.Sees("00000_Unit").DoesNotSee("00001_Unit").DoesNotSee("grid_orb_last_evol");
  // The name opens again as it was decided, so that deciding again keeps it.
  player.Tap("絞り込み").Tap("決定").Wait(1).Sees("00000_Unit").DoesNotSee("00001_Unit");

  player.Back().Tap("growth_book_dragon").Sees("elm_beast_num").Sees("grid_beast");
  player.Sees("◆これまでに獲得したドラゴンを閲覧することができます。").Shot("books/dragons");
  expectCounts(UnitCollection::Dragons(), UnitCollection::Dragons().All());
  EXPECT_EQ(FirstPage(), std::pair(std::size_t{12}, std::string("00012_UnitData")));
  player.Back().Tap("growth_book_orb").Sees("grid_orb_last_evol");
  const auto page = [&] { return text("currentPageLabel"); };
  player.Tap("rightArrow").WaitFor([&] { return page() == "2"; }).Wait(0.5f);
  // Pages further on are brought in and filled as they are reached.
  player.Tap("rightArrow").WaitFor([&] { return page() == "3"; }).Wait(0.5f).Sees("00032_Unit");
  // Each cell of the pages seen shows either its unit's picture or the cover, never both.
  std::set<bool> covers;
  for (const Ref<GridUnitItemCtrl>& cell : PageManager::GetCurrentPageObject()->GetAllInChildren<GridUnitItemCtrl>()) {
    const bool covered = cell->Object()->FindById("notGetSprite")->ActiveSelf();
    EXPECT_NE(covered, Framed(cell->Object()->GetInChildren<ThumbCtrl>())) << cell->Object()->Name();
    EXPECT_EQ(covered, cell->Object()->FindById("buttonDetail")->ActiveSelf()) << "？ on " << cell->Object()->Name();
    covers.insert(covered);
  }
  EXPECT_EQ(covers.size(), 2u) << "both owned and covered cells";
  EXPECT_TRUE(player.Find("00032_Unit")->ActiveInHierarchy());
  player.Tap("leftArrow").WaitFor([&] { return page() == "2"; }).Wait(0.5f);
  player.Tap("leftArrow").WaitFor([&] { return page() == "1"; }).Wait(0.5f);
  // Filtered from a later page, the book comes back to the first page of what it keeps.
  player.Tap("rightArrow").WaitFor([&] { return page() == "2"; }).Wait(0.5f);
  player.Tap("絞り込み").Type("searchWordInput", Card::Find(21)->Label).Tap("決定").Wait(1);
  player.WaitFor([&] { return page() == "1"; }).Sees("00000_Unit");
}

TEST_F(BooksJourney, TheSkillBookIsSearchedAndNamesTheOrbs) {
  const auto rowCount = [] {
    return PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>().size();
  };
  // A line that will carry the searched skill from tomorrow on, and is not in its list today.
  server::Row unreleased = server["cards"].At(10005);
  unreleased["id"] = 90005;
  unreleased["evol_origin"] = 90005;
  unreleased["next_card_id"] = nullptr;
  unreleased["max_evol_step"] = 1;
  unreleased["label"] = "明日の勇者アルテア";
  unreleased["publish_at"] = TestServer::START + 24 * 60 * 60;
  server["cards"].Insert(unreleased);
  server["card_skills"].Insert({{"card_id", 90005}, {"skill_id", 102}});
  // And one that will gain it by limit break.
  unreleased["id"] = 90006;
  unreleased["evol_origin"] = 90006;
  unreleased["label"] = "明日の剣士ベルン";
  server["cards"].Insert(unreleased);
  server["card_limitbreak_skills"].Insert(
      {{"evol_origin", 90006}, {"step", 5}, {"skill_id", 102}, {"limitbreak_secret", true}});
  // And one out today that gains it at its fifth limit break.
  unreleased["id"] = 90007;
  unreleased["evol_origin"] = 90007;
  unreleased["label"] = "今日の剣士ベルン";
  unreleased["publish_at"] = TestServer::START - 60;
  server["cards"].Insert(unreleased);
  server["card_limitbreak_skills"].Insert(
      {{"evol_origin", 90007}, {"step", 5}, {"skill_id", 102}, {"limitbreak_secret", true}});
  // And one whose line's first form is missing from the masters, which names no line.
  unreleased["id"] = 90008;
  unreleased["evol_origin"] = 90099;
  unreleased["label"] = "迷子の剣士ベルン";
  server["cards"].Insert(unreleased);
  server["card_skills"].Insert({{"card_id", 90008}, {"skill_id", 102}});
  // And an eleventh skill of the front line, which takes the list to a second page.
  server::Row eleventh = server["skills"].At(103);
  eleventh["id"] = 199;
  eleventh["label"] = "試しの一撃";
  server["skills"].Insert(eleventh);
  server["card_skills"].Insert({{"card_id", 1}, {"skill_id", 199}});
  // And an eleventh of the back line, which stands alone on its second page.
  server::Row backEleventh = server["skills"].AtBy({{"label", "極・凱歌"}});
  backEleventh["id"] = 299;
  backEleventh["label"] = "試しの歌";
  server["skills"].Insert(backEleventh);
  server["card_skills"].Insert({{"card_id", 1}, {"skill_id", 299}});
  OpenGrowthTop().Tap("growth_book_skill").Sees("所持オーブ").Shot("books/skills");
  EXPECT_EQ(rowCount(), 10);
  const auto paged = [] { return PageManager::GetCurrentPageObject()->FindById("pager")->ActiveInHierarchy(); };
  EXPECT_TRUE(paged()) << "a second page";
  const auto firstRow = [] {
    return PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>().front()->Skill()->Id;
  };
  const std::int64_t first = firstRow();
  player.Tap(Target("2").In("buttonsRoot")).Sees("試しの一撃");
  EXPECT_NE(firstRow(), first);
  player.Tap(Target("1").In("buttonsRoot")).DoesNotSee("試しの一撃");
  EXPECT_EQ(std::tuple(firstRow(), rowCount()), std::tuple(first, 10u));
  player.Tap("後衛スキル").Wait(0.1f);
  EXPECT_TRUE(paged()) << "eleven skills take a second page";
  player.Tap(Target("2").In("buttonsRoot")).Wait(0.1f);
  EXPECT_EQ(rowCount(), 1);
  // The rows of the pages turned from are gone, not kept hidden under the page shown.
  EXPECT_EQ(PageManager::GetCurrentPageObject()->FindById("table")->ChildCount(), 1u);
  player.Tap("前衛スキル").Wait(0.1f);
  player.Type("SearchKeyWordInput", "　紅蓮 ").Tap("検索").Wait(0.1f);
  EXPECT_EQ(rowCount(), 1);
  EXPECT_FALSE(paged()) << "the one row found has a page of its own";
  player.Tap("所持オーブ").Sees("物攻").Sees(Card::Find(10005)->Label).DoesNotSee("明日の勇者アルテア");
  player.DoesNotSee("明日の剣士ベルン").DoesNotSee("迷子の剣士ベルン");
  // Each line shows its picture.
  const Ref<SceneObject> orbList = PopupManager::FindFrontPopupObj();
  const auto lines = std::ranges::count_if(orbList->GetAllInChildren<Label>(), [](const Ref<Label>& label) {
    return label->Object()->Name() == "nameLabel";
  });
  EXPECT_GT(lines, 0);
  EXPECT_EQ(std::ssize(orbList->GetAllInChildren<ThumbCardCtrl>()), lines);
  // Each line shows the figures of its first form.
  const Rec<Card> line = Card::Find(10005);
  const auto figure = [&](const char* id) { return player.Find(Target(id).Beside(line->Label))->Get<Label>()->Text(); };
  const std::pair<const char*, int> figures[] = {{"assaultAtkLabel", line->BaseEvolAssaultAtk()},
                                                 {"assaultDfnLabel", line->BaseEvolAssaultDfn()},
                                                 {"magicAtkLabel", line->BaseEvolMagicAtk()},
                                                 {"magicDfnLabel", line->BaseEvolMagicDfn()}};
  for (const auto& [id, value] : figures) EXPECT_EQ(figure(id), Extentions::ToCommaString(value)) << id;
  EXPECT_EQ(figure("costLabel"), ToText(line->Cost));
  // A line that gains the skill by limit break says at which step.
  EXPECT_EQ(player.Find(Target("secretLabel").Beside("今日の剣士ベルン"))->Get<Label>()->PlainText(), "究極秘技★5");
  player.Shot("books/orb_list").Tap("閉じる");
  // A tab of the other line forgets the word, and coming back shows the whole list again.
  player.Tap("後衛スキル").Tap("前衛スキル").Wait(0.1f);
  EXPECT_EQ(rowCount(), 10);

  // A trait of both lines is listed under the traits of each; one of a single line under its own line's only.
  player.Type("SearchKeyWordInput", "").Tap("検索").Tap("特性").Wait(0.1f);
  player.Sees("闘志").Sees("節約の心得").DoesNotSee("響く歌声");
  // Each row shows the skill's cost and what it does.
  const Rec<Skill> saving = Skill::Find(704);
  EXPECT_EQ(player.Find(Target("skillCostLabel").Beside(saving->Label))->Get<Label>()->Text(), ToText(saving->Cost));
  player.Sees(saving->Text);
  player.Tap("後衛スキル").Tap("特性").Wait(0.1f);
  player.Sees("響く歌声").Sees("節約の心得").DoesNotSee("闘志");
  player.Tap("前衛スキル").Type("SearchKeyWordInput", "　紅蓮 ");
  player.Tap("魔法").Tap("検索").Sees("キーワードにあてはまるスキルがありません。").Tap("閉じる");
  player.Tap("後衛スキル").Sees("極・凱歌");
  player.Tap("ドラゴンブレイク").DoesNotSee("SortButton").Wait(0.1f);
  // The breaks are paged by their own count, not by the back skills' two pages.
  EXPECT_FALSE(paged()) << "the breaks fill one page";
  player.Tap("limitHeartButton");
  player.ScrollTo("heartLimitBreakLearnStepLabel").Shot("books/breaks");
  // The sub dragons' breaks have a tab of their own.
  const std::string mainBreak = SkillCatalog::AllHearts().front().skill->Label;
  const std::string subBreak = SkillCatalog::AllSubbreaks().front().skill->Label;
  player.Tap("サブドラゴン").Sees(subBreak).DoesNotSee(mainBreak).Shot("books/sub_breaks");
  player.Tap("メインドラゴン").Sees(mainBreak);
  // Each break's row names the dragon that has it.
  const Rec<Beast> holder = SkillCatalog::AllHearts().front().beast;
  EXPECT_EQ(player.Find(Target("beastNameLabelInSkillPedia").Beside(mainBreak))->Get<Label>()->PlainText(),
            holder->Label);
  // Skills are sorted again once their tab is back.
  player.Tap("後衛スキル").Sees("SortButton");
  // An order decided in the sort popup moves the rows.
  const auto aps = [] {
    return Seq::Select(PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>(),
                       [](const Ref<ListItemSkillCtrl>& row) { return row->Skill()->Ap; });
  };
  ASSERT_FALSE(std::ranges::is_sorted(aps()));
  player.Tap("SortButton").Tap("消費AP").Tap("昇順").Tap("決定").Wait(0.5f);
  EXPECT_TRUE(std::ranges::is_sorted(aps())) << testing::PrintToString(aps());
  // And the sort button names it.
  EXPECT_EQ(player.Find("sortButtonLabel")->Get<Sprite>()->SpriteName(), "label_sort_AP");
}

// A page of the skill book turned from the foot of the list opens at its top.
TEST_F(BooksJourney, ATurnedPageOfTheSkillBookOpensAtItsTop) {
  server::Row more = server["skills"].At(103);
  for (int id = 180; id < 190; ++id) {
    more["id"] = id;
    more["label"] = Format("試しの一撃{0}", id);
    server["skills"].Insert(more);
  }
  OpenGrowthTop().Tap("growth_book_skill").Sees("所持オーブ");
  const auto list = [] { return PageManager::GetCurrentPageObject()->FindById("scrollView")->Get<ScrollView>(); };
  player.Swipe("scrollView", Toward::Up).WaitFor([&] { return !list()->IsMoving(); });
  ASSERT_GT(list()->Position().y, 0);
  player.Tap(Target("2").In("buttonsRoot")).Wait(0.1f);
  EXPECT_EQ(list()->Position(), Vec2(0));
}

TEST_F(BooksJourney, TheIconIsChosenAndReturnedToTheLeader) {
  OpenPage<LeaderIconPage>().Tap("リーダーオーブに戻す").Sees("すでにリーダーオーブを設定中です。").Tap("閉じる");
  const OptionalId leader = User::Me()->LeaderCardId;
  player.Tap("00000_Unit")
      .Sees("◆ギルドやバトル等、全てのアイコンがこのオーブに設定されます。")
      .Sees(Card::Find(1)->Label);
  // The orb asked about, and the icon at the head of the page, show their pictures.
  const auto pictured = [&](const char* root) { return Framed(player.Find(root)->GetInChildren<ThumbCtrl>()); };
  EXPECT_TRUE(pictured("LeaderOrb"));
  player.Shot("books/icon_confirm").Tap("決定");
  WaitForPage<ProfilePage>();
  EXPECT_EQ(server.Last("my/change_leader_card").Field("card_id"), "1");

  OpenPage<LeaderIconPage>().Sees(Card::Find(1)->Label).Shot("books/icon");
  EXPECT_TRUE(pictured("IconPanel"));
  // The icon's own cell is marked, and taps nothing.
  EXPECT_TRUE(player.Find("00000_Unit")->FindById("selectedRoot")->ActiveInHierarchy());
  EXPECT_FALSE(player.CanTap("00000_Unit"));
  // Another orb takes the icon's place; the leader does not come back for it.
  player.Tap("00001_Unit").Sees("アイコンをこのオーブに設定します。").Tap("決定");
  WaitForPage<ProfilePage>();
  EXPECT_EQ(server.Count("my/change_leader_card"), 2);
  EXPECT_NE(server.Last("my/change_leader_card").Field("card_id"), "1");
  EXPECT_EQ(server.Count("my/revert_leader_card"), 0);

  OpenPage<LeaderIconPage>().Tap("リーダーオーブに戻す").Sees("アイコンに設定しますか？");
  player.Sees("◆メインデッキを変更しリーダーオーブが").Tap("決定");
  WaitForPage<ProfilePage>();
  EXPECT_EQ(User::Me()->LeaderCardId, leader);
  EXPECT_EQ(server.Count("my/revert_leader_card"), 1);
}

// The icon's orbs turn their pages and are filtered as a book's are.
TEST_F(BooksJourney, TheIconsOrbsArePagedAndFiltered) {
  OpenGrowthTop();
  OpenPage<LeaderIconPage>().Sees("00000_Unit");
  EXPECT_EQ(FirstPage(), std::pair(std::size_t{12}, std::string("00012_UnitData")));
  const auto page = [&] { return player.Find("currentPageLabel")->Get<Label>()->Text(); };
  player.Tap("rightArrow").WaitFor([&] { return page() == "2"; }).Wait(0.5f);
  player.Tap("leftArrow").WaitFor([&] { return page() == "1"; });
  player.Tap("絞り込み").Type("searchWordInput", Card::Find(21)->Label).Tap("決定").Wait(1);
  player.Sees("00000_Unit").DoesNotSee("00001_Unit");
}

// While a battle is on, the icon stays as it is, and the player is told why.
TEST_F(BooksJourney, TheIconWaitsForTheBattleToEnd) {
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  OpenPage<LeaderIconPage>().Tap("00000_Unit").Tap("決定").Sees("召喚バトル中はこちらの操作を").Tap("閉じる");
  EXPECT_EQ(server.Count("my/change_leader_card"), 0);
}

}  // namespace
}  // namespace olvane
