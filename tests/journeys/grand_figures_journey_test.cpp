#include "deck/cost/screens.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "deck/skills/screens.h"
#include "events/dragon/map/screens.h"
#include "guild/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/books/screens.h"

namespace olvane {
namespace {

// A veteran's world: every cost a hundred times the ready-made one's, 1,200 cost points to give out, and a guild of
// four-figure records. Each screen writes those figures with their digits grouped, as every quantity is written: the
// watch of the figures fails a label that shows one bare, on any frame.
class GrandFiguresJourney : public JourneyTest {
 protected:
  GrandFiguresJourney() : JourneyTest("grand_figures") {}

  Player& OpenDeck() {
    SignIn();
    SkipMiniTutorials();
    OpenPage<DeckPage>();
    return BackOnDeck();
  }
  Player& BackOnDeck() { return WaitForPage<DeckPage>().Wait(0.5f); }
};

// The front line's skills cost 2,300 of the 6,000 that a line may, on the deck's panel and on the picker alike.
TEST_F(GrandFiguresJourney, TheSkillCostsOfALineReadAlikeOnThePanelAndThePicker) {
  OpenDeck().Tap("スキル").Sees("2,300/6,000").Shot("grand/deck_skills");
  player.Tap("スキルを追加");
  WaitForPage<SelectSkillPage>().Sees("2,300/6,000").Shot("grand/skill_picker").Tap("キャンセル");
  BackOnDeck().Tap("後衛スキル").Sees("/6,000");
}

// A skill searched for by its cost offers and shows the costs of four figures grouped, and so does the leader's
// detail its orb's cost.
TEST_F(GrandFiguresJourney, ACostPickedForTheSearchAndAnOrbsDetailAreGrouped) {
  OpenDeck().Tap("スキルから探す");
  player.Tap("検索条件").Sees("スキル検索").Tap("skillCostLabel").ScrollTo("1,000 Pt").Shot("grand/skill_costs");
  player.Tap("1,000 Pt").DoesNotSee("picker_item000").Sees("1,000 Pt").Tap("キャンセル");
  player.Back();
  BackOnDeck().Tap("詳細").Tap("ステータス").Wait(0.5f).Shot("grand/orb_detail");
}

// The members' costs and the most that the deck may cost, on the deck and on the picker of its orbs.
TEST_F(GrandFiguresJourney, TheDecksCostsOfFourFiguresAreGrouped) {
  OpenDeck().Sees("15,000").Shot("grand/deck_members").Tap("オーブを追加");
  WaitForPage<GridDeckCardPage>().Wait(0.5f).Shot("grand/orb_picker").Tap("キャンセル");
  BackOnDeck().Tap("ドラゴン").Tap("ドラゴンを追加");
  WaitForPage<GridDeckBeastPage>().Wait(0.5f).Shot("grand/dragon_picker").Tap("キャンセル");
  BackOnDeck();
}

// The cost points left, the ceilings and the ceilings they raise, as the points are given out and confirmed.
TEST_F(GrandFiguresJourney, TheCostPointsOfFourFiguresAreGroupedAsTheyAreGivenOut) {
  OpenDeck().Tap("コストアップ");
  WaitForPage<StatusAllocatePage>().Sees("1,200").Tap("PlusButtonOn").Sees("1,199").Shot("grand/cost_points");
  player.Tap("ふりわける").Sees("15,001(+1)").Shot("grand/cost_confirm").Tap("キャンセル");
  player.Tap("リセット").Sees("リセットする").Shot("grand/cost_reset");
}

// The skills' book, whose dearest skills cost 1,000 and 1,200.
TEST_F(GrandFiguresJourney, TheSkillsBookGroupsTheCostsOfItsDearestSkills) {
  StartGame().Tap("ユニット").Tap("スキル図鑑");
  WaitForPage<DictionarySkillPage>().ScrollTo("1,000").Shot("grand/skill_book");
  player.Tap(Target("所持オーブ").Beside("星降りの大魔法")).Wait(0.5f).Shot("grand/skill_book_orbs");
}

// Slime powder gathered for years, on the home's button and in the window that uses it.
TEST_F(GrandFiguresJourney, ThePowderHeldOfFourFiguresIsGrouped) {
  StartGame().Sees("x1,234").Tap("powderButton").Sees("1,234").Wait(0.5f).Shot("grand/powder");
}

// A dragon battle's preparation, and the dragons that a map brings, with their costs.
class GrandDragonFiguresJourney : public JourneyTest {
 protected:
  GrandDragonFiguresJourney() : JourneyTest("dragon_battle,grand_figures") { server.PauseActors(); }
};

TEST_F(GrandDragonFiguresJourney, TheDragonsCostsOfFourFiguresAreGrouped) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Sees("予想ダメージ").Shot("grand/dragon_prepare").Tap("出現ドラゴン");
  player.Wait(1).Shot("grand/dragon_encounters");
}

// The guild's records of years of battles.
TEST_F(GrandFiguresJourney, TheGuildsRecordsOfFourFiguresAreGrouped) {
  SignIn();
  SkipMiniTutorials();
  OpenPage<GuildPage>();
  WaitForPage<GuildPage>().ScrollTo("totalWinLabel").Sees("1,280").Sees("1,031").Shot("grand/guild_records");
}

}  // namespace
}  // namespace olvane
