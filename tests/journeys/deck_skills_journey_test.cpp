#include <algorithm>
#include <cctype>

#include "base/format.h"
#include "base/sequences.h"
#include "deck/cost/screens.h"
#include "deck/deck_util.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "deck/search/screens.h"
#include "deck/search/search_skill_popup.h"
#include "deck/skills/screens.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"
#include "model/preferences/setting_skill_order.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_select_ctrl.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class DeckSkillsJourney : public JourneyTest {
 protected:
  explicit DeckSkillsJourney(const std::string& scenario = "") : JourneyTest(scenario) {}

  Player& OpenDeck() {
    SignIn();
    SkipMiniTutorials();
    OpenPage<DeckPage>();
    return BackOnDeck();
  }

  Player& BackOnDeck() { return WaitForPage<DeckPage>().Wait(0.5f); }
  Player& Alerts(const std::string& text) { return player.Sees(text).Tap("閉じる").DoesNotSee(text); }
  Player& Sent(const std::string& path) {
    return player.WaitFor([&] { return server.Count(path) == 1; }).Wait(1);
  }

  static std::vector<Ref<ListItemSkillCtrl>> Rows() {
    return PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>();
  }
  static RecList<Skill> Listed() { return Seq::Select(Rows(), &ListItemSkillCtrl::Skill); }
  static std::vector<std::int64_t> ListedIds() { return Seq::Select(Listed(), &Skill::Id); }

  // The skills of the rows as they stand on the screen, from the top.
  static std::vector<std::int64_t> IdsFromTheTop() {
    std::vector<std::pair<float, std::int64_t>> rows;
    for (const Ref<ListItemSkillCtrl>& row : Rows()) {
      if (row->ActiveInHierarchy()) rows.emplace_back(-Placement(*row->Object()).Bounds().max.y, row->Skill()->Id);
    }
    std::ranges::sort(rows);
    return Seq::Select(rows, &std::pair<float, std::int64_t>::second);
  }

  // A kind's tab lists that kind alone, and the tab of every kind lists them all again.
  void ExpectTheKindTabsNarrow() {
    const std::size_t all = IdsFromTheTop().size();
    player.Tap(Target("物理").In("skillFrontTabsUI")).Wait(0.5f);
    const auto assault = IdsFromTheTop();
    EXPECT_FALSE(assault.empty());
    EXPECT_LT(assault.size(), all);
    for (const std::int64_t id : assault) EXPECT_EQ(Skill::Find(id)->KindEnum(), Skill::KIND::Assault) << id;
    player.Tap(Target("すべて").In("skillFrontTabsUI")).Wait(0.5f);
    EXPECT_EQ(IdsFromTheTop().size(), all);
  }

  // Whether the deck offers that button, in view or scrolled away.
  static bool Offered(const char* id) {
    const Ref<SceneObject> button = PageManager::GetCurrentPageObject()->FindById(id);
    return button && button->ActiveInHierarchy();
  }

  // A button of that skill's row, by its id.
  Player& TapOn(std::int64_t skillId, const char* button) {
    return player.Tap(Rows().at(Seq::IndexOf(ListedIds(), skillId))->Object()->FindById(button));
  }
};

// A line's picker offers the skills of that line's kinds alone, and no empty inherit slot of its orbs as a skill to
// set: the front's orbs hold the leader's 攻撃の継承枠, the back's the fourth orb's 支援の継承枠.
TEST_F(DeckSkillsJourney, EachLinesPickerOffersItsOwnKindsAndNoEmptyInheritSlot) {
  server.Me()["max_skill_cost"] = 99;
  OpenDeck();
  for (const auto& [tab, slot] : {std::pair("前衛スキル", "攻撃の継承枠"), std::pair("後衛スキル", "支援の継承枠")}) {
    const auto held = [&](const Rec<UserCard>& orb) {
      return Seq::Any(orb->UserCardSkills(), [&](const Rec<UserCardSkill>& row) {
        return row->Skill() && row->Skill()->Label == slot && !row->IsSecret();
      });
    };
    ASSERT_TRUE(Seq::Any(DeckUtil::MyDeck(0)->UserCards(), held)) << "no orb of the deck carries " << slot;
    BackOnDeck();
    // The panel comes back on the tabs that it left.
    for (const char* step : {"スキル", tab}) {
      if (player.CanTap(step)) player.Tap(step);
    }
    player.Tap("スキルを追加");
    WaitForPage<SelectSkillPage>().Wait(0.5f);
    EXPECT_FALSE(Listed().empty()) << tab;
    EXPECT_FALSE(Seq::Any(Listed(), &Skill::IsInherit)) << tab << " offers " << testing::PrintToString(ListedIds());
    const bool isFront = std::string(tab) == "前衛スキル";
    EXPECT_TRUE(Seq::All(Listed(), isFront ? &Skill::IsFront : &Skill::IsBack))
        << tab << " offers " << testing::PrintToString(ListedIds());
    player.DoesNotSee(slot).Tap("キャンセル");
  }
}

// An order decided in the sort popup moves the deck's rows on the screen.
TEST_F(DeckSkillsJourney, TheSkillsOrderDecidedMovesTheRows) {
  server.Me()["max_skill_cost"] = 30;
  OpenDeck().Tap("スキル").Wait(0.5f);
  const auto aps = [](const std::vector<std::int64_t>& ids) {
    return Seq::Select(ids, [](std::int64_t id) { return Skill::Find(id)->Ap; });
  };
  const std::vector<std::int64_t> before = IdsFromTheTop();
  ASSERT_FALSE(std::ranges::is_sorted(aps(before))) << "the rows stand in the order of their cost at first";
  player.Tap("skillSortButton").Tap("消費AP").Tap("昇順").Tap("決定").Wait(0.5f);
  const std::vector<std::int64_t> after = IdsFromTheTop();
  EXPECT_TRUE(std::ranges::is_sorted(aps(after))) << testing::PrintToString(aps(after));
  EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
  // The order decided is the one the rows come in when the deck is opened again.
  OpenPage<DeckPage>();
  BackOnDeck().Tap("スキル").Wait(0.5f);
  EXPECT_EQ(IdsFromTheTop(), after);

  // The picker of skills to add opens in its own order, the highest cost first, and tells the cost that the deck's
  // skills take; an order decided there moves its rows as well.
  player.Tap("スキルを追加");
  WaitForPage<SelectSkillPage>().Sees("23/  30").Wait(0.5f);
  const auto costs = Seq::Select(IdsFromTheTop(), [](std::int64_t id) { return Skill::Find(id)->Cost; });
  EXPECT_TRUE(std::ranges::is_sorted(costs, std::greater{})) << testing::PrintToString(costs);
  player.Tap("sortButtonLabel").Tap("消費AP").Tap("昇順").Tap("決定").Wait(0.5f);
  EXPECT_TRUE(std::ranges::is_sorted(aps(IdsFromTheTop()))) << testing::PrintToString(aps(IdsFromTheTop()));
  ExpectTheKindTabsNarrow();
}

// The deck's own skill list narrows to a kind by its tabs, and the back line's formation opens on the back line.
TEST_F(DeckSkillsJourney, TheDecksSkillsNarrowByKindAndEachLineArrangesItsOwn) {
  OpenDeck().Tap("スキル").Wait(0.5f);
  ExpectTheKindTabsNarrow();

  // The back line's tab narrows by the back line's kinds.
  player.Tap("後衛スキル").Sees("skillBackTabsUI").DoesNotSee("skillFrontTabsUI").Tap("配置変更");
  WaitForPage<DeckSkillChangeFormationPage>().Wait(0.5f).Sees("補助");
  EXPECT_FALSE(player.CanTap("補助")) << "the formation opened on another tab than the back line's first";
}

TEST_F(DeckSkillsJourney, SkillsAreAddedChangedAndRemovedWithinTheCost) {
  server.Me()["max_skill_cost"] = 30;
  OpenDeck().Tap("スキル").Sees("23/30").ScrollTo("はずす").Shot("deck_skills/panel");
  EXPECT_EQ(std::tuple(Offered("skillRecommentButtonFront"), Offered("skillRecommentButtonBack")),
            std::tuple(true, false));
  EXPECT_THAT(ListedIds(), ElementsAre(103, 102, 202, 701, 301));

  player.Tap("物理").Tap("スキルを追加");
  WaitForPage<SelectSkillPage>().Tap("決定");
  Alerts("何も選択していません。");
  for (const int skillId : {702, 704, 101}) TapOn(skillId, "deckSelect");
  // The decision counts what is marked, and the kind shown says nothing of having none.
  const auto marked = [] { return World::Find("buttonCountLabel")->Get<Label>()->PlainText(); };
  player.Sees("35/  30").DoesNotSee("選択できるスキルがありません。").Shot("deck_skills/add");
  EXPECT_EQ(marked(), "3");
  player.Tap("決定");
  Alerts("コストが足りません。");
  TapOn(704, "deckSelectOn");
  EXPECT_EQ(marked(), "2");
  player.Tap("決定");
  Sent("deck_skills/multi_add");
  BackOnDeck().Sees("30/30");
  EXPECT_THAT(ListedIds(), ElementsAre(103, 102, 101));

  player.Tap("スキルを追加");
  Alerts("コストが足りません。").Tap("変更");
  WaitForPage<SelectSkillPage>().Shot("deck_skills/change");
  TapOn(106, "changeButtons");
  Alerts("コストが足りません。");
  TapOn(704, "changeButtons");
  Sent("deck_skills/replace");
  BackOnDeck().Sees("29/30").Tap("はずす");
  Alerts("スキルをデッキからはずしました。");
  EXPECT_THAT(ListedIds(), ElementsAre(101));

  BackOnDeck().Tap("後衛スキル").Tap("全てはずす").Tap("決定");
  Alerts("スキルをデッキからはずしました。").Sees("0/30");
  BackOnDeck().Tap("後衛おすすめ").Sees("後衛スキルのみを").Tap("決定");
  Alerts("おすすめ編成に設定しました。").WaitFor([] { return !Rows().empty(); });
  EXPECT_TRUE(Seq::All(Listed(), &Skill::IsBack));

  // The recommended set of a line takes the place of the order the player gave that line's skills in battle; the
  // other line keeps its own.
  Setting::GuildBattle::SaveSkillSort(0, {103, 102, 401});
  BackOnDeck().Tap("前衛スキル").Tap("前衛おすすめ").Sees("前衛スキルのみを").Tap("決定");
  Alerts("おすすめ編成に設定しました。").WaitFor([] { return !Rows().empty(); });
  EXPECT_FALSE(Seq::Any(Listed(), &Skill::IsBack));
  EXPECT_THAT(Setting::GuildBattle::LoadSkillSort(0), ElementsAre(401));
}

// A change to a skill that takes the last of the cost left is made: 紅蓮斬 (5) for 暁の聖剣 (9) takes the deck from 23
// to 27 of 27. Each line's picker offers the kinds of its own line.
TEST_F(DeckSkillsJourney, AChangeThatTakesTheLastOfTheCostIsMade) {
  server.Me()["max_skill_cost"] = 27;
  OpenDeck().Tap("スキル").Sees("23/27").Tap("後衛スキル").Tap("スキルを追加");
  WaitForPage<SelectSkillPage>().Sees("skillBackTabsUI").DoesNotSee("skillFrontTabsUI").Tap("キャンセル");
  BackOnDeck().Tap("前衛スキル");
  ASSERT_EQ(Skill::Find(106)->Cost - Skill::Find(102)->Cost, 4);
  player.Tap(Target("変更").Beside(Skill::Find(102)->Label));
  WaitForPage<SelectSkillPage>().Sees("skillFrontTabsUI").DoesNotSee("skillBackTabsUI");
  TapOn(106, "changeButtons");
  Sent("deck_skills/replace");
  BackOnDeck().Sees("27/27");
}

TEST_F(DeckSkillsJourney, BreaksAreChangedAddedAndRemoved) {
  OpenDeck().Tap("スキル").Tap("ドラゴンブレイク");
  // Each tab's recommendation says which breaks it sets.
  player.Tap("heartAotoButton").Sees("ドラゴンブレイクのみを").DoesNotSee("サブドラブレのみを").Tap("キャンセル");
  player.ScrollTo("変更").Shot("deck_skills/breaks");
  player.DoesNotSee("はずす").Tap("変更").Sees("ドラゴンブレイク選択").Shot("deck_skills/select_break").Tap("選択");
  Sent("deck_hearts/replace");
  BackOnDeck().Tap("ブレイクを追加").Tap("選択");
  Sent("deck_hearts/add");
  BackOnDeck().Tap("ブレイクを追加");
  Alerts("選択できるドラゴンブレイクがありません。").Tap("はずす");
  Alerts("ドラゴンブレイクを外しました。");

  BackOnDeck().Tap("サブドラブレ").Tap("subbreakAotoButton").Sees("サブドラブレのみを").Tap("キャンセル");
  player.ScrollTo("変更").Shot("deck_skills/sub_breaks").Tap("変更");
  player.Sees("サブドラブレ選択").Tap("選択");
  Sent("deck_subbreaks/replace");
  BackOnDeck().Tap("はずす");
  Alerts("サブドラブレを外しました。");
  EXPECT_TRUE(DeckUtil::MyDeck(0)->UserDeckSubbreaks().empty());
  // The tab's count reads the sub breaks that the deck sets.
  const auto counted = [] { return PageManager::GetCurrentPageObject()->FindById("heartNumChildLabel")->Get<Label>(); };
  EXPECT_EQ(counted()->Text(), "0");
  BackOnDeck().Tap("ブレイクを追加").Sees("サブドラブレ選択").Tap("選択");
  Sent("deck_subbreaks/add");
  BackOnDeck();
  EXPECT_EQ(counted()->Text(), "1");
  // The book opens at the sub dragons' breaks: their tab is the one chosen.
  player.Tap("スキル図鑑").Sees("メインドラゴン").Shot("books/sub_breaks");
  EXPECT_TRUE(player.CanTap("メインドラゴン"));
  EXPECT_FALSE(player.CanTap("サブドラゴン")) << "the book opened on another tab than the sub dragons'";
}

// Each break tab's recommendation sets the breaks of that tab alone, and the deck comes back on it.
TEST_F(DeckSkillsJourney, EachBreakTabsRecommendationSetsItsOwnBreaks) {
  OpenDeck().Tap("スキル").Tap("ドラゴンブレイク").Tap("heartAotoButton").Tap("決定");
  Alerts("おすすめ編成に設定しました。");
  EXPECT_EQ(std::tuple(server.Count("deck_hearts/auto"), server.Count("deck_subbreaks/auto")), std::tuple(1, 0));
  BackOnDeck().Tap("サブドラブレ").Tap("subbreakAotoButton").Tap("決定");
  Alerts("おすすめ編成に設定しました。");
  EXPECT_EQ(std::tuple(server.Count("deck_hearts/auto"), server.Count("deck_subbreaks/auto")), std::tuple(1, 1));
  EXPECT_TRUE(BackOnDeck().CanSee("subbreakAotoButton"));
}

// A deck holds as many sub breaks as the game allows, and the way to add one says so once they are all there.
TEST_F(DeckSkillsJourney, ADeckWithEverySubBreakItMayHoldIsToldSo) {
  server["user_deck_beasts"].Insert({{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 12}, {"kind", 2}});
  server["user_deck_subbreaks"].Insert({{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 4}, {"subbreak_id", 1}});
  server["user_deck_subbreaks"].Insert(
      {{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 12}, {"subbreak_id", 3}});
  OpenDeck().Tap("スキル").Tap("サブドラブレ").Sees("設定数").Tap("ブレイクを追加");
  Alerts("これ以上サブドラブレを追加できません。");
  EXPECT_FALSE(PageManager::IsCurrentPage<SelectHeartPage>());
  // The help beside the tab tells what a sub break is, on its lesson's page.
  player.Tap("subbreakHelpButton");
  WaitForPage<WebViewPage>().Sees("もうひとつの竜の力");
  EXPECT_EQ(server.Count("web/lessons/subbreak"), 1);
}

// A deck opened on its sub breaks, as each edit and picker brings it back, shows the rows made after the tab.
TEST_F(DeckSkillsJourney, ADeckOpenedOnItsSubBreaksShowsEachRowOneBelowAnother) {
  server["user_deck_beasts"].Insert({{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 12}, {"kind", 2}});
  server["user_deck_subbreaks"].Insert({{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 4}, {"subbreak_id", 1}});
  server["user_deck_subbreaks"].Insert(
      {{"user_id", 1}, {"user_deck_id", 1}, {"user_beast_id", 12}, {"subbreak_id", 3}});
  SignIn();
  SkipMiniTutorials();
  using Deck = ScreenOf<DeckPage>;
  OpenPage<DeckPage>({.state = Deck::DECK_STATE::Skill, .skillTab = Deck::SKILL_TAB::SubBreak});
  BackOnDeck().Wait(1);
  // A row's own box is its anchor: the table sets them a row's height apart.
  std::vector<float> tops;
  for (const Ref<ListItemHeartCtrl>& row : PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemHeartCtrl>()) {
    if (row->ActiveInHierarchy()) tops.push_back(Placement(*row->Object()).Bounds().max.y);
  }
  ASSERT_EQ(tops.size(), DeckUtil::MyDeck(0)->UserDeckSubbreaks().size());
  ASSERT_GE(tops.size(), 2U);
  std::ranges::sort(tops, std::greater{});
  for (std::size_t i = 1; i < tops.size(); ++i) {
    EXPECT_GT(tops[i - 1] - tops[i], 100) << "sub break row " << i << " lies over the one above it";
  }
}

TEST_F(DeckSkillsJourney, ASavedOrderSurvivesARestartAndCanBeReset) {
  const auto leftOf = [&](const char* a, const char* b) {
    return player.Find(a)->Position().x < player.Find(b)->Position().x;
  };
  OpenDeck().Tap("スキル").Tap("配置変更").Sees("入れ替えはできません").Tap("物理");
  player.LongPress("紅蓮斬").Tap("雷光突き").Shot("deck_skills/formation");
  EXPECT_EQ(std::ranges::count_if(Target("Skill_Btn_Fix_Off").Matches(),
                                  [](const Ref<SceneObject>& button) { return Sight::Shows(*button); }),
            1)
      << "one save button for a list that fits";
  player.Tap("紅蓮斬");
  server.ClearLog();
  player.Tap("回復").Shot("deck_skills/unsaved").Tap("保存しない").Tap("物理");
  EXPECT_TRUE(leftOf("紅蓮斬", "雷光突き"));
  player.Tap("雷光突き").Tap("紅蓮斬").Tap("Skill_Btn_Fix_On");
  Alerts("スキルの配置を変更しました");
  EXPECT_TRUE(server.Paths().empty());

  player.Restart();
  OpenDeck().Tap("スキル").Tap("配置変更");
  WaitForPage<DeckSkillChangeFormationPage>().Tap("物理");
  EXPECT_TRUE(leftOf("雷光突き", "紅蓮斬"));
  player.Press({200, 720}).Wait(1).Sees(Skill::Find(103)->Text).Shot("deck_skills/explanation").Release();
  player.Tap("resetButton").Tap("決定").Wait(0.5f);
  EXPECT_TRUE(leftOf("紅蓮斬", "雷光突き"));
  EXPECT_TRUE(Setting::GuildBattle::LoadSkillSort(0).empty());
}

// Swaps left unsaved on a tab are saved when the player says so, and then the tab asked for opens.
TEST_F(DeckSkillsJourney, SwapsSavedOnLeavingATabKeepTheirOrder) {
  const auto leftOf = [&](const char* a, const char* b) {
    return player.Find(a)->Position().x < player.Find(b)->Position().x;
  };
  OpenDeck().Tap("スキル").Tap("配置変更").Tap("物理");
  ASSERT_TRUE(leftOf("紅蓮斬", "雷光突き"));
  player.Tap("紅蓮斬").Tap("雷光突き").Tap("回復").Sees("配置の保存").Tap("保存する").DoesNotSee("配置の保存");
  EXPECT_FALSE(player.CanTap("回復")) << "the tab asked for is shown";
  EXPECT_FALSE(Setting::GuildBattle::LoadSkillSort(0).empty());
  player.Tap("物理").Wait(0.5f).DoesNotSee("配置の保存");
  EXPECT_TRUE(leftOf("雷光突き", "紅蓮斬"));
}

// The formation marks the tab it shows, and the row of its line; saving is offered only where two skills can swap and
// once they have, and a reset only for an order that is not the deck's own.
TEST_F(DeckSkillsJourney, TheFormationOffersSavingAndResettingOnlyWhereTheyDoSomething) {
  const auto part = [](const char* id) { return PageManager::GetCurrentPageObject()->FindById(id); };
  const auto shows = [&](const char* id) { return Sight::Shows(*part(id)); };
  const auto sprite = [&](const char* id) { return part(id)->Get<Sprite>()->SpriteName(); };
  OpenDeck().Tap("スキル").Tap("配置変更").Sees("入れ替えはできません");
  EXPECT_FALSE(player.CanTap("魔法")) << "the tab shown";
  EXPECT_FALSE(shows("decideButtonTop") || shows("decideButtonUnder")) << "one magic skill has nothing to swap with";
  EXPECT_FALSE(player.CanTap("resetButton"));

  player.Tap("物理").Wait(0.5f);
  EXPECT_FALSE(player.CanTap("物理"));
  // Each skill says how many times the deck may use it.
  const std::string uses = player.Find(Target("skillUseCount").Beside("紅蓮斬"))->Get<Label>()->PlainText();
  EXPECT_TRUE(!uses.empty() && std::ranges::all_of(uses, ::isdigit)) << '"' << uses << '"';
  EXPECT_TRUE(player.CanTap("魔法"));
  EXPECT_TRUE(shows("decideButtonTop"));
  EXPECT_EQ(sprite("decideButtonTop"), "Skill_Btn_Fix_Off");
  EXPECT_FALSE(player.CanTap("decideButtonTop")) << "nothing swapped yet";
  EXPECT_EQ(sprite("resetButton"), "Skill_Btn_Reset_off");
  EXPECT_FALSE(player.CanTap("resetButton")) << "the deck's own order";
  const auto marked = [] {
    return std::ranges::count_if(Target("selectedUI").Matches(),
                                 [](const auto& frame) { return Sight::Shows(*frame); });
  };
  EXPECT_EQ(marked(), 0) << "no skill is picked yet";
  player.Tap("紅蓮斬");
  EXPECT_EQ(marked(), 1) << "the skill picked to swap is marked";
  player.Tap("雷光突き");
  EXPECT_EQ(sprite("decideButtonTop"), "Skill_Btn_Fix_On");
  EXPECT_EQ(sprite("resetButton"), "Skill_Btn_Reset");
  player.Tap("decideButtonTop");
  Alerts("スキルの配置を変更しました");

  player.Tap("後衛").Wait(0.5f).Sees("補助").Sees("射撃").DoesNotSee("物理");
  EXPECT_FALSE(player.CanTap("補助"));
  // A kind that the deck has no skill of says so.
  EXPECT_FALSE(player.CanSee("この種類のスキルは設定されていません。"));
  player.Tap("射撃").Wait(0.5f).Sees("この種類のスキルは設定されていません。");
  player.Tap("応援").Wait(0.5f);
  EXPECT_FALSE(player.CanTap("応援")) << "the tab shown";
  EXPECT_TRUE(player.CanTap("射撃"));
  player.Tap("前衛").Wait(0.5f).Tap("物理").Wait(0.5f);
  EXPECT_EQ(sprite("resetButton"), "Skill_Btn_Reset") << "the saved order can be reset";
  EXPECT_TRUE(player.CanTap("resetButton"));
}

// A list too long for the screen has its save button at its end as well, where the player's swaps end.
TEST_F(DeckSkillsJourney, ALongFormationHasASecondSaveButtonAtItsEnd) {
  std::int64_t id = 900;
  for (const std::int64_t skill : {101, 104, 105, 106, 101, 104, 105, 106, 101, 104, 105, 106}) {
    server["user_deck_skills"].Insert(
        {{"id", id++}, {"user_id", 1}, {"user_deck_id", 1}, {"skill_id", skill}, {"line", 1}});
  }
  OpenDeck().Tap("スキル").Tap("配置変更").Tap("物理").Wait(0.5f);
  const auto part = [](const char* id) { return PageManager::GetCurrentPageObject()->FindById(id); };
  EXPECT_TRUE(part("decideButtonTop")->ActiveInHierarchy());
  EXPECT_TRUE(part("decideButtonUnder")->ActiveInHierarchy());
  player.ScrollTo("decideButtonUnder").Shot("deck_skills/formation_long");
}

// A skill taken out of the deck leaves the saved order, so that it does not come back to its old place.
TEST_F(DeckSkillsJourney, ASkillTakenOutLeavesTheSavedOrder) {
  OpenDeck().Tap("スキル").Tap("配置変更").Tap("物理");
  player.Tap("紅蓮斬").Tap("雷光突き").Tap("Skill_Btn_Fix_On");
  Alerts("スキルの配置を変更しました");
  ASSERT_THAT(Setting::GuildBattle::LoadSkillSort(0), testing::Contains(103));
  player.Back();
  BackOnDeck();
  ASSERT_EQ(ListedIds().front(), 103);
  player.Tap("はずす");
  Alerts("スキルをデッキからはずしました。");
  EXPECT_THAT(Setting::GuildBattle::LoadSkillSort(0), testing::Not(testing::Contains(103)));
  EXPECT_THAT(Setting::GuildBattle::LoadSkillSort(0), testing::Contains(102));
}

// Taking every skill out of the back line forgets the places of the back line's skills, and keeps the front line's.
TEST_F(DeckSkillsJourney, EmptyingTheBackLineKeepsTheFrontLinesOrder) {
  Setting::GuildBattle::SaveSkillSort(0, {103, 401});
  OpenDeck();
  ASSERT_TRUE(Skill::Find(103)->IsFront() && !Skill::Find(103)->IsBack());
  ASSERT_TRUE(Skill::Find(401)->IsBack() && !Skill::Find(401)->IsFront());
  player.Tap("スキル").Tap("後衛スキル").Tap("全てはずす").Tap("決定");
  Alerts("スキルをデッキからはずしました。");
  EXPECT_THAT(Setting::GuildBattle::LoadSkillSort(0), ElementsAre(103));
}

// The lowest cost a skill can have is a choice of its own, shown as chosen both when the popup opens on it and when it
// is picked; only no cost at all reads ALL.
TEST_F(DeckSkillsJourney, TheLowestSkillCostIsShownAsChosen) {
  SignIn();
  const auto shown = [] {
    return World::FindComponent<SearchSkillPopup>()->Object()->FindById("skillCostLabel")->Get<Label>()->Text();
  };
  OpenPopup<SearchSkillPopup>({.selectedSkillCost = 1, .skillCosts = {1, 2}}).Sees("スキル検索");
  EXPECT_EQ(shown(), "1 Pt");
  player.Tap("skillCostLabel").Tap("picker_item000").DoesNotSee("picker_item000");
  EXPECT_EQ(shown(), "ALL");
  player.Tap("skillCostLabel").Tap("picker_item001").DoesNotSee("picker_item001");
  EXPECT_EQ(shown(), "1 Pt");
  player.Tap("skillCostLabel").Tap("picker_item002").DoesNotSee("picker_item002");
  EXPECT_EQ(shown(), "2 Pt");
}

TEST_F(DeckSkillsJourney, OrbsAreFoundByTheirSkills) {
  OpenDeck().Tap("スキルから探す");
  const std::size_t requests = server.Paths().size();
  // It first asks for any kind and any cost.
  player.Tap("検索条件").Sees("スキル検索");
  for (const char* choice : {"skillCategoryLabel", "skillCostLabel"}) {
    EXPECT_EQ(World::FindComponent<SearchSkillPopup>()->Object()->FindById(choice)->Get<Label>()->Text(), "ALL")
        << choice;
  }
  // A cost picked is shown as picked (a cost of 0 is no choice of one), and ALL takes it back.
  const auto shown = [](const char* choice) {
    return World::FindComponent<SearchSkillPopup>()->Object()->FindById(choice)->Get<Label>()->Text();
  };
  player.Tap("skillCostLabel").Sees("picker_item002");
  const std::string picked = player.Find("picker_item002")->GetInChildren<Label>()->Text();
  player.Tap("picker_item002").DoesNotSee("picker_item002");
  EXPECT_EQ(shown("skillCostLabel"), picked);
  player.Tap("skillCostLabel").Tap("picker_item000").DoesNotSee("picker_item000");
  EXPECT_EQ(shown("skillCostLabel"), "ALL");
  player.Tap("並び替え").Tap("消費APが大きい順").DoesNotSee("picker_item000");
  EXPECT_EQ(shown("skillOrderLabel"), "消費APが大きい順");
  player.Shot("deck_skills/search");
  player.Tap("検索").Shot("deck_skills/from_skill");
  EXPECT_GT(Listed().size(), 10);
  EXPECT_TRUE(std::ranges::is_sorted(Seq::Select(Listed(), &Skill::Ap), std::greater()));
  // And they stand on the screen in that order.
  const auto ap = [](std::int64_t id) { return Skill::Find(id)->Ap; };
  EXPECT_TRUE(std::ranges::is_sorted(Seq::Select(IdsFromTheTop(), ap), std::greater()));
  // The order's picker marks the order chosen, and no other.
  player.Tap("検索条件").Tap("消費APが大きい順").Sees("picker_item003");
  for (int item = 0; item < 9; ++item) {
    EXPECT_EQ(player.Find(Format("picker_item{0:000}", item))->FindById("selectedMark")->ActiveSelf(), item == 3);
  }
  player.Tap("消費APが大きい順").Sees("消費APが大きい順").Back().Wait(0.5f);
  EXPECT_EQ(server.Paths().size(), requests);

  TapOn(101, "selectFromSkillButtons").Sees("00000_Unit");
  // The picker offers the orbs that hold the skill, and only those.
  const Ref<BaseGridPage> picker = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
  ASSERT_TRUE(picker);
  int offered = 0;
  for (const auto& cell : picker->GridCtrl()->UnitItemCtrlList()) {
    const Ref<ThumbCtrl> thumb = cell ? cell->Object()->GetInChildren<ThumbCtrl>() : nullptr;
    if (!thumb || !thumb->UserUnit()) continue;
    ++offered;
    const Rec<UserCard> orb = UserCard::Find(thumb->UserUnit()->Id);
    ASSERT_TRUE(orb);
    EXPECT_TRUE(std::ranges::any_of(orb->UserCardSkills(), [](const auto& owned) { return owned->SkillId == 101; }))
        << orb->Id;
  }
  EXPECT_GT(offered, 0);
  player.Tap("00000_Unit").Tap("決定");
  Sent("decks/multi_add_card");
  // Or any orb that the deck does not hold yet.
  WaitForPage<SelectFromSkillPage>().Tap("全てのオーブから選ぶ");
  WaitForPage<GridDeckCardPage>().Sees("00000_Unit");
  const auto any = PageManager::GetCurrentPageObject()->Get<BaseGridPage>()->GridCtrl()->UnitItemCtrlList();
  EXPECT_GT(Seq::Count(any, [](const auto& cell) { return cell && cell->UserUnit(); }), offered);
  player.Tap("キャンセル");
  WaitForPage<SelectFromSkillPage>().Tap("キャンセル");
  BackOnDeck();
}

// How many of the page's controls of that name show: one row's up button, say, is its active twin or the inactive one.
int Showing(const std::string& id, const Ref<SceneObject>& within = PageManager::GetCurrentPageObject()) {
  int count = 0;
  for (std::vector<Ref<SceneObject>> open{within}; !open.empty();) {
    const Ref<SceneObject> at = open.back();
    open.pop_back();
    count += at->Id() == id && at->ActiveInHierarchy();
    for (const Ref<SceneObject>& child : at->Children()) open.push_back(child);
  }
  return count;
}

// Without a point to give out, the deck offers no way to the allocation.
TEST_F(DeckSkillsJourney, WithoutPointsTheDeckOffersNoCostUp) {
  server.Me()["up_cost"] = 0;
  OpenDeck().DoesNotSee("コストアップ");
  EXPECT_FALSE(Offered("costUpButtonCtrl"));
}

// A player who has never had the hourglass that resets the points holds none of it: the page offers the exchange for
// one, not the reset.
TEST_F(DeckSkillsJourney, WithoutTheResetItemThePageOffersItsExchange) {
  server["user_items"].EraseWhere({{"user_id", server.Me().Id()}, {"item_id", 401}});
  OpenDeck().Tap("コストアップ").Sees("ふりわける").Sees("0個");
  EXPECT_EQ(std::tuple(Showing("ResetButton"), Showing("GoExchangeButtonBottom")), std::tuple(0, 1));
}

TEST_F(DeckSkillsJourney, CostPointsAreGivenOutAndReset) {
  const int points = server.Me()["up_cost"].Int();
  ASSERT_GT(points, 5);
  OpenDeck().Tap("コストアップ").Sees("ふりわける");
  const auto remains = [&] { return player.Find("RemainCost")->Get<Label>()->Text(); };
  // Nothing is given out yet: only the way up is open.
  EXPECT_EQ(remains(), std::to_string(points));
  EXPECT_EQ(std::tuple(Showing("PlusButtonOn"), Showing("MinusButtonOn"), Showing("MinusButtonOff")),
            std::tuple(4, 0, 4));
  EXPECT_EQ(std::tuple(Showing("AllocateButtonOn"), Showing("ClearButtonOn"), Showing("AutoAllocateButton")),
            std::tuple(0, 0, 1));
  player.LongPress("PlusButtonOn", 1).Tap(Target("PlusButtonOn").Nth(2));
  EXPECT_EQ(remains(), std::to_string(points - 4));
  EXPECT_EQ(
      std::tuple(Showing("MinusButtonOn"), Showing("Arrow"), Showing("AllocateButtonOn"), Showing("ClearButtonOn")),
      std::tuple(2, 2, 1, 1));
  // The rest on the orbs: nothing is left to raise, and the clear takes it all back.
  player.Tap("AllButtonOn");
  EXPECT_EQ(remains(), "0");
  EXPECT_EQ(std::tuple(Showing("PlusButtonOn"), Showing("PlusButtonOff"), Showing("AllButtonOn")), std::tuple(0, 4, 0));
  player.Tap("ClearButtonOn");
  EXPECT_EQ(remains(), std::to_string(points));
  player.LongPress("PlusButtonOn", 1).Tap(Target("PlusButtonOn").Nth(2));
  player.Shot("cost/page").Tap("ふりわける").Sees("153(+3)").Shot("cost/confirm");
  // Given out by hand, the window says so, and not that the split was made for the player.
  player.Sees("ふりわけ確認").DoesNotSee("自動ふりわけ確認");
  // The confirmation points an arrow at the two values raised, by three and by one, and at the points left.
  EXPECT_EQ(Showing("Arrow", PopupManager::FindFrontShownPopup()), 3);
  const auto pictureOf = [&](const Target& target) { return player.Find(target)->Get<Picture>()->GetTexture(); };
  EXPECT_NE(pictureOf("ResetItemIconTop"), nullptr);
  EXPECT_EQ(pictureOf(Target("CostPicture").Nth(4)), pictureOf("ResetItemIconTop")) << "the points look alike";
  player.Tap("キャンセル");
  player.Tap("自動ふりわけ").Sees("自動ふりわけ確認").Sees("サブドラゴンコストにはふりわけられません。");
  player.Shot("cost/auto").Tap("決定");
  player.Sees("ふりわけ完了").Shot("cost/finish").Tap("閉じる");
  player.WaitFor([] { return Showing("GoExchangeButtonTop") == 1; });
  EXPECT_EQ(std::tuple(remains(), Showing("AutoAllocateButton"), Showing("PlusButtonOn")), std::tuple("0", 0, 0));
  const Rec<User> raised = User::Me();
  EXPECT_THAT((std::array{raised->MaxDeckCost, raised->MaxDeckCostBeast, raised->MaxDeckCostSubBeast,
                          raised->MaxSkillCost, raised->UpCost}),
              ElementsAre(152, 61, 50, 63, 0));

  // The reset's windows tell the points that come back, and with what.
  const auto windowSays = [] {
    std::vector<std::string> said;
    for (const Ref<Label>& label : PopupManager::FindFrontShownPopup()->GetAllInChildren<Label>()) {
      said.push_back(label->PlainText());
    }
    return said;
  };
  player.Tap("リセット").Sees("60(-92)").Shot("cost/reset");
  EXPECT_THAT(windowSays(), IsSupersetOf({"186", "忘却の砂時計"}));
  player.Tap("リセットする").Sees("リセット完了");
  EXPECT_THAT(windowSays(), Contains("186"));
  player.Tap("閉じる");
  player.Sees("0個").DoesNotSee("ResetButton");
  EXPECT_EQ(User::Me()->MaxDeckCost, 60);
}

// A reset's confirmation tells the ceilings and the free points that the server then gives: the points held yet
// come back with those given out, and a ceiling comes back no lower than the cheapest orb or dragon owned, so that
// each still fits a deck.
struct ResetCase {
  const char* name;
  int freeHeld, orbsCost, dragonsCost;  // 0: the world's own costs, some under the first ceilings
  std::array<int, 5> after;             // orbs, dragons, sub dragons, skills, free points
};

void PrintTo(const ResetCase& reset, std::ostream* out) { *out << reset.name; }

class DeckCostResetJourney : public DeckSkillsJourney, public testing::WithParamInterface<ResetCase> {};

TEST_P(DeckCostResetJourney, TheConfirmationTellsWhatTheResetGives) {
  const auto& [name, freeHeld, orbsCost, dragonsCost, after] = GetParam();
  if (orbsCost > 0) {
    for (server::Row& card : server["cards"].All()) card["cost"] = orbsCost;
  }
  if (dragonsCost > 0) {
    for (server::Row& beast : server["beasts"].All()) beast["cost"] = dragonsCost;
  }
  server.Me().Set({{"up_cost", freeHeld},
                   {"max_deck_cost", 100},
                   {"max_deck_cost_beast", 40},
                   {"max_deck_cost_sub_beast", 20},
                   {"max_skill_cost", 45}});
  OpenDeck().Tap("コストアップ").Sees("ふりわける").Tap("リセット").Sees("リセットする");
  std::array<int, 5> shown{};
  for (std::size_t row = 0; row < shown.size(); ++row) {
    shown[row] = std::stoi(
        player.Find(Target("CostAfter").In("costTable").Nth(static_cast<int>(row)))->Get<Label>()->PlainText());
  }
  EXPECT_EQ(shown, after) << "the confirmation";
  player.Shot(std::string("cost/reset_") + (orbsCost > 0 ? "floor" : "held"), 0.2f);
  player.Tap("リセットする").Sees("リセット完了");
  const server::Row& me = server.Me();
  std::array<int, 5> given{};
  for (std::size_t row = 0; const char* column : {"max_deck_cost", "max_deck_cost_beast", "max_deck_cost_sub_beast",
                                                  "max_skill_cost", "up_cost"}) {
    given[row++] = static_cast<int>(me[column].Int());
  }
  EXPECT_EQ(given, after) << "what the server gave";
}

INSTANTIATE_TEST_SUITE_P(Resets, DeckCostResetJourney,
                         testing::Values(ResetCase{"PointsHeldYet", 7, 0, 0, {60, 30, 20, 30, 72}},
                                         ResetCase{
                                             "EveryOrbAndDragonOverItsFirstCeiling", 2, 64, 35, {64, 35, 20, 30, 58}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What cannot be done yet takes no tap: with nothing given out, the clear, the decision and the way down; with all of
// it given, the ways up. A tap on the way down takes one point back; and with no points, then no reset, left, the
// exchange opens from where each was.
TEST_F(DeckSkillsJourney, TheCostPageTakesOnlyTheTapsThatDoSomething) {
  const int points = server.Me()["up_cost"].Int();
  OpenDeck().Tap("コストアップ").Sees("ふりわける").Wait(1);
  const auto remains = [&] { return player.Find("RemainCost")->Get<Label>()->Text(); };
  const auto refused = [&](const char* off) {
    const std::string before = remains();
    player.TapAt(Placement(*player.Find(off)).Bounds().Center()).Wait(0.5f);
    EXPECT_EQ(remains(), before) << off;
    EXPECT_FALSE(PopupManager::FindFrontShownPopup()) << off;
  };
  for (const char* off : {"ClearButtonOff", "AllocateButtonOff", "MinusButtonOff"}) refused(off);
  player.Tap("PlusButtonOn").Tap("PlusButtonOn");
  EXPECT_EQ(remains(), std::to_string(points - 2));
  player.Tap("MinusButtonOn");
  EXPECT_EQ(remains(), std::to_string(points - 1));
  player.Tap("AllButtonOn");
  EXPECT_EQ(remains(), "0");
  for (const char* off : {"PlusButtonOff", "AllButtonOff"}) refused(off);

  player.Tap("ClearButtonOn").Tap("自動ふりわけ").Tap("決定").Sees("ふりわけ完了").Tap("閉じる");
  player.WaitFor([] { return Showing("GoExchangeButtonTop") == 1; }).Tap("GoExchangeButtonTop");
  WaitForPage<WebViewPage>().Tap("backButton");
  WaitForPage<StatusAllocatePage>().Tap("リセット").Tap("リセットする").Sees("リセット完了").Tap("閉じる");
  player.WaitFor([] { return Showing("GoExchangeButtonBottom") == 1; }).Tap("GoExchangeButtonBottom");
  WaitForPage<WebViewPage>();
}

TEST_F(DeckSkillsJourney, ABattleLocksSkillsAndCosts) {
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  OpenDeck().Tap("閉じる").Tap("スキル").ScrollTo("紅蓮斬");
  for (const char* button : {"スキルを追加", "はずす", "前衛おすすめ", "skillSortButton"}) player.DoesNotSee(button);
  player.Tap("後衛スキル").Wait(0.5f);
  EXPECT_EQ(std::tuple(Offered("skillRecommentButtonFront"), Offered("skillRecommentButtonBack")),
            std::tuple(false, false));
  player.Tap("コストアップ").Tap("自動ふりわけ");
  Alerts("召喚バトル中はふりわけることができません。").Tap("リセット");
  Alerts("召喚バトル中はリセットできません。");
}

// Each holder of a deck's skill is listed with its level, and with the level's cap once the caps have begun.
class DeckSkillLevelsJourney : public DeckSkillsJourney, public testing::WithParamInterface<bool> {};

TEST_P(DeckSkillLevelsJourney, EachHoldersLevelShowsItsCapOnceTheCapsHaveBegun) {
  const bool capped = GetParam();
  server["global_settings"].First()["gain_skill_level_start_at"] = TestServer::START + (capped ? -60 : 24 * 60 * 60);
  OpenDeck().Tap("スキル").ScrollTo("紅蓮斬");
  const auto rows = Rows();
  const auto row = std::ranges::find_if(rows, [](const auto& one) { return one->Skill()->Label == "紅蓮斬"; });
  ASSERT_NE(row, rows.end());
  EXPECT_EQ((*row)->Object()->FindById("skillLvLabel")->Get<Label>()->PlainText(),
            capped ? " 5/10\n 1/10\n 4/10" : " 5\n 1\n 4");
}

INSTANTIATE_TEST_SUITE_P(Caps, DeckSkillLevelsJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Begun" : "NotYet"; });

// The first deck's front line holds 紅蓮斬 in two rows, one for each orb that carries it.
class DeckSkillTwiceJourney : public DeckSkillsJourney {
 protected:
  DeckSkillTwiceJourney() : DeckSkillsJourney("deck_skill_twice") {}
};

// The line pays for a skill that two of its orbs carry once, so that it can be filled up to the most it may take.
TEST_F(DeckSkillTwiceJourney, ASkillThatTwoOrbsOfTheLineCarryIsPaidForOnce) {
  server.Me()["max_skill_cost"] = 30;
  ASSERT_EQ(server["user_deck_skills"].Where({{"user_deck_id", 1}, {"line", 1}, {"skill_id", 102}}).size(), 2u);
  OpenDeck().Tap("スキル").Sees("23/30");
  EXPECT_THAT(ListedIds(), ElementsAre(103, 102, 202, 701, 301));
  player.Tap("スキルを追加");
  WaitForPage<SelectSkillPage>().Sees("23/  30");
  for (const int skillId : {702, 101}) TapOn(skillId, "deckSelect");
  player.Sees("30/  30").Tap("決定");
  Sent("deck_skills/multi_add");
  BackOnDeck().Sees("30/30");
  EXPECT_THAT(ListedIds(), ElementsAre(103, 102, 202, 701, 702, 101, 301));
}

// A skill of as many uses as a count holds, which more than one orb of the line carries: the formation says how often
// the deck may use it, no fewer than one orb gives, written as the game writes its counts.
TEST_F(DeckSkillTwiceJourney, UsesOfASkillNearTheMostACountHoldsAreNoFewerThanOneOrbGives) {
  constexpr std::int64_t MOST = 2'147'483'647;
  server["skills"].At(102)["available_num"] = MOST;
  server["skills"].At(102)["max_available_num"] = MOST;
  OpenDeck().Tap("スキル").Tap("配置変更");
  player.Tap("物理").Wait(0.5f).Shot("deck/skill_uses_near_the_most");
  const std::string uses = player.Find(Target("skillUseCount").Beside("紅蓮斬"))->Get<Label>()->PlainText();
  std::string digits;
  for (const char c : uses) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  ASSERT_FALSE(digits.empty()) << '"' << uses << '"';
  EXPECT_GE(std::stoll(digits), MOST) << '"' << uses << "\" reads fewer uses than one orb gives";
}

}  // namespace
}  // namespace olvane
