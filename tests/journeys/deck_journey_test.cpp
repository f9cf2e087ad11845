#include "base/format.h"
#include "base/sequences.h"
#include "common/hints/hint_ctrl.h"
#include "deck/boost/deck_boost_list_item_card_ctrl.h"
#include "deck/deck_header_ctrl.h"
#include "deck/deck_util.h"
#include "deck/members/deck_list_item_card_boost_info_ctrl.h"
#include "deck/members/deck_main_card_ctrl.h"
#include "deck/open/open_deck_beast_list_ctrl.h"
#include "deck/open/screens.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "deck/search/screens.h"
#include "deck/select/deck_select_popup.h"
#include "engine/render/placement.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "guild/screens.h"
#include "model/core/data_manager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_skill_order.h"
#include "model/user/user.h"
#include "server/units.h"
#include "server/value.h"
#include "shell/labels/custom_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/display/elm_skill_ctrl.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_ctrl.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_select_ctrl.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr char LOCKED[] = "召喚バトル中は、\nデッキ編成できません。";
// What another player's skills tabs say of a line or tab with nothing set.
constexpr char NONE_SET[] = "何も設定されていません。";

class DeckJourney : public JourneyTest {
 protected:
  Player& OpenDeck() {
    SignIn();
    SkipMiniTutorials();
    OpenPage<DeckPage>();
    return Settle();
  }

  // Until the page has all its cards and its popup is built.
  Player& Settle() { return WaitForPage<DeckPage>().Wait(0.5f); }
  // With what the server holds now of the player.
  Player& Reopen() {
    const Request reload = DataManager::Instance()->RequestReloadData();
    player.WaitFor([&] { return !reload.IsRunning(); });
    OpenPage<DeckPage>();
    return Settle();
  }
  Player& Alerts(const std::string& text) { return player.Sees(text).Tap("閉じる").DoesNotSee(text); }
  void IsRefused(const char* button) {
    player.Tap(button);
    Alerts(LOCKED);
  }
  static Rec<UserDeck> Deck(int no = 0) { return DeckUtil::MyDeck(no); }
  // The other player whose deck the open-deck page shows.
  static Rec<User> Minamo() {
    return User::Make([](User& user) {
      user.Id = 2;
      user.Label = PlayerText("ミナモ");
      user.MaxDeckCardCount = 10;
      user.MaxDeckBeastCount = user.MaxDeckSubBeastCount = 3;
    });
  }

  // Beside those in decks, so that a picker has one page.
  void OwnOnlyOrbs(const std::vector<int>& kept) {
    for (int id = 11; id <= 38; ++id) {
      if (!Seq::Contains(kept, id)) server["user_cards"].Erase(id);
    }
  }

  Player& Pick(std::int64_t unitId) {
    Ref<SceneObject> found;
    player.WaitFor([&] {
      const auto page = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
      if (!page) return false;
      for (const auto& cell : page->GridCtrl()->UnitItemCtrlList()) {
        const auto thumb = cell ? cell->Object()->GetInChildren<ThumbCtrl>() : nullptr;
        if (thumb && thumb->UserUnit() && thumb->UserUnit()->Id == unitId) found = cell->Object();
      }
      return found != nullptr;
    });
    return player.Tap(found);
  }

  Ref<Label> LabelOf(const char* id) { return player.Find(id)->Get<Label>(); }

  // How many cells of the picker shown wear their unit's boost marks.
  static std::size_t CellsWithBoostMarks() {
    const Ref<GridSelectCtrl> grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
    return std::ranges::count_if(grid->UnitItemCtrlList(), [](const Ref<GridUnitItemCtrl>& cell) {
      const Ref<SceneObject> thumb = cell->ThumbObject();
      return thumb && thumb->FindById("boostRoot")->ActiveSelf();
    });
  }

  // The boost's dragon picker opens with only the dragon given picked, which it offers to keep, and no gone one
  // offered.
  void ExpectTheDragonPickerHoldsOnly(std::int64_t dragon) {
    WaitForPage<GridDeckBoostBeastPage>();
    const Ref<GridSelectCtrl> grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
    const auto ids = [](const RecList<IUserUnit>& units) {
      return Seq::Select(units, [](const Rec<IUserUnit>& unit) { return unit ? unit->Id : 0; });
    };
    EXPECT_THAT(ids(grid->SelectableUserUnitList()), testing::Not(testing::Contains(0))) << "a gone dragon offered";
    EXPECT_THAT(ids(grid->SelectableUserUnitList()), testing::Contains(dragon)) << "the picked dragon cannot be kept";
    EXPECT_THAT(ids(grid->SelectedUserUnitList()), testing::ElementsAre(dragon));
    EXPECT_EQ(LabelOf("deckBoostBeastCurrentCountLabel")->PlainText(), "1");
  }
};

TEST_F(DeckJourney, TheFirstVisitRemovingAnOrbAndTheAutomaticEdit) {
  StartGame();
  for (const auto type : EnumValues<MiniTutorialType>()) {
    if (type != MiniTutorialType::Deck) Setting::User::SaveShowedMinitutorial(type);
  }
  ReadStory(player.Tap("ユニット").Tap("デッキ編成"));
  EXPECT_EQ(server.Count("decks/init"), 1);
  player.Sees("デッキ1").Sees(Extentions::ToCommaString(Deck()->AtkDfnSum())).Shot("deck/page");
  player.ScrollTo("はずす").Shot("deck/members").Tap("はずす");
  Alerts("オーブをデッキからはずしました。");
  EXPECT_EQ(server.Last("decks/replace_card").FieldNames(), std::vector<std::string>{"from_user_deck_card_id"});
  EXPECT_EQ(Deck()->UserDeckCards().size(), 7);

  Setting::GuildBattle::SaveSkillSort(0, {202, 102});
  Settle().Tap("ブースト").Tap("おすすめ編成").Sees("スキルを含めたデッキ全てを").Tap("決定");
  Alerts("おすすめ編成に設定しました。");
  Settle().Sees("ブースト編成").Sees(Extentions::ToCommaString(Deck()->AtkDfnSum()));
  EXPECT_GT(Deck()->UserDeckCards().size(), 7);
  EXPECT_TRUE(Setting::GuildBattle::LoadSkillSort(0).empty());
  EXPECT_EQ(server.Count("decks/init"), 1);

  player.Back();
  WaitForPage<PowerupTopPage>();
}

// The skill view's tabs stand inside the page's panel, clear of its edge and of the bar that scrolls it, each caption
// clear of the round ends of its tab.
TEST_F(DeckJourney, TheSkillTabsAndTheirCaptionsStandClearOfTheEdges) {
  OpenDeck().Tap("スキル").Sees("前衛スキル");
  for (const char* tab : {"後衛スキル", "ドラゴンブレイク", "サブドラブレ", "前衛スキル"}) {
    player.Tap(tab).Wait(0.3f);
    EXPECT_EQ(CrowdedCaptions(player.Find("skillTabCtrl"), 12), "") << tab;
  }
  const Rect panel = Placement(*player.Find("scrollView")).Bounds();
  const Rect tabs = Placement(*player.Find("skillTabCtrl")).Bounds();
  EXPECT_GE(tabs.min.x - panel.min.x, 20);
  EXPECT_GE(panel.max.x - tabs.max.x, 20);
  player.Shot("deck/skill_tabs");
}

TEST_F(DeckJourney, CopyingUsingAndRenamingADeck) {
  OpenDeck();
  // The header shows the leaders of the deck, the orb's and the dragon's faces.
  const Ref<DeckHeaderCtrl> header = PageManager::GetCurrentPageObject()->GetInChildren<DeckHeaderCtrl>();
  ASSERT_TRUE(header);
  const auto leader = [](const Ref<SceneObject>& root) {
    const Ref<ThumbCtrl> thumb = root->GetInChildren<ThumbCtrl>();
    return thumb && thumb->UserUnit() ? thumb->UserUnit()->Id : 0;
  };
  EXPECT_EQ(leader(header->Object()->FindById("leaderCardRoot")), Deck(0)->LeaderCard()->UserCardId);
  EXPECT_EQ(leader(header->Object()->FindById("leaderBeastRoot")), Deck(0)->LeaderBeast()->UserBeastId);
  Setting::GuildBattle::SaveSkillSort(0, {202, 102});
  player.Tap("デッキ選択")
      .Sees("コピー")
      .Shot("deck/select")
      .Tap("コピー")
      .Tap("魔法デッキ")
      .Sees("上書きコピー")
      .Tap("決定");
  Alerts("デッキをコピーしました。").Tap("useButton");
  Alerts("メインデッキに設定しました。");
  // The list marks the deck in use at once: its button is spent and its badge shows.
  EXPECT_FALSE(player.CanTap("useButton"));
  EXPECT_TRUE(player.CanSee("mainButtonOff"));
  EXPECT_TRUE(player.CanSee("mainBadge"));
  player.Tap("編成する");
  Settle().Sees("デッキ2").Sees("deck_main_badge");
  EXPECT_EQ(Deck(1)->UserCards(), Deck(0)->UserCards());
  EXPECT_EQ(Setting::GuildBattle::LoadSkillSort(1), Setting::GuildBattle::LoadSkillSort(0));

  player.Tap("nameButton").Type("nameInput", "　").Tap("決定");
  Alerts("文字が入力されていません。")
      .Tap("nameButton")
      .Type("nameInput", "あいうえおかきくけこさしすせそた")
      .Tap("決定");
  Alerts("デッキ名が全角15文字を超えています。").Tap("nameButton").Type("nameInput", " 魔法デッキ ").Tap("決定");
  // Fifteen full-width letters are the most a name holds, and they are taken.
  player.Tap("nameButton").Type("nameInput", "あいうえおかきくけこさしすせそ").Tap("決定");
  Alerts("デッキ名を変更しました。").Sees("あいうえおかきくけこさしすせそ");
  player.Tap("nameButton").Type("nameInput", "炎のデッキ").Shot("deck/rename").Tap("決定");
  Alerts("デッキ名を変更しました。").Sees("炎のデッキ");
  EXPECT_EQ(server.Count("decks/update_name"), 2);
}

// A member's details open from its row; another deck is made the main one from its header, which then says it is in
// use and takes no second tap.
TEST_F(DeckJourney, AMembersDetailsAndTheMainDeckFromTheHeader) {
  OpenDeck();
  const Rec<UserCard> leader = Deck()->LeaderCard()->UserCard();
  player.Tap("詳細").Sees("ステータス").Sees(leader->Unit()->Label).Shot("deck/member_detail").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::FindFrontShownPopup(); }).Sees("使用中").DoesNotSee("メインに設定");
  // A dragon at its last form shows its limit-break steps.
  player.Tap("ドラゴン").Tap("limitBreakDetailButton").Sees("限界突破の効果").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::FindFrontShownPopup(); });

  player.Tap("デッキ選択").Tap(Target("IndexButton").In("index_01")).Tap("編成する");
  Settle().Sees("デッキ2");
  EXPECT_FALSE(player.CanSee("mainBadge")) << "a deck not in use wears the main badge";
  player.Tap("メインに設定");
  Alerts(KsStrings::CARD_SET_MAIN_DECK).Sees("使用中").DoesNotSee("メインに設定");
  EXPECT_TRUE(player.CanSee("mainBadge"));
  EXPECT_EQ(server.Last("decks/use").Int("no"), 1);
  EXPECT_TRUE(Deck(1)->Used);
  player.TapAt(Placement(*player.Find("mainButtonOff")).Bounds().Center()).Wait(1);
  EXPECT_EQ(server.Count("decks/use"), 1) << "the deck in use is not set again";
  EXPECT_FALSE(PopupManager::FindFrontShownPopup());
}

TEST_F(DeckJourney, TenDecksTakeASecondRowOfIndexButtons) {
  server["global_settings"].First()["max_deck_types_count"] = 10;
  OpenDeck();
  EXPECT_EQ(server.Count("decks/init"), 1);
  player.Tap("デッキ選択").Tap(Target("IndexButton").In("index_09")).Sees("デッキ10").Shot("deck/select_ten");
  const auto y = [&](const char* index) { return player.Find(index)->Position().y; };
  EXPECT_EQ(y("index_07"), y("index_00"));
  EXPECT_FLOAT_EQ(y("index_00") - y("index_08"),
                  DeckSelectPopup::DECK_INDEX_ITEM_HEIGHT + DeckSelectPopup::DECK_INDEX_ITEM_INTERVAL_POS_Y);
  // The buttons under the index make room for the second row.
  EXPECT_GT(y("index_08") - y("メインに設定"), 0.75f * (y("index_00") - y("index_08")));
  EXPECT_GT(y("メインに設定") - y("閉じる"), 0);
  player.Tap("編成する");
  Settle().Sees("デッキ10");
}

TEST_F(DeckJourney, ClearingTheShownDeckAndThenAnotherStillRebuildsThePage) {
  OpenDeck().Tap("デッキ選択").Tap("クリア").Tap("決定");
  Alerts("デッキをクリアしました。").Tap(Target("IndexButton").In("index_01")).Tap("クリア").Tap("決定");
  Alerts("デッキをクリアしました。").Tap("footerButtons").Wait(1);
  Settle().Sees("デッキ1");
  EXPECT_EQ(LabelOf("countLabel")->PlainText(), "1");
}

TEST_F(DeckJourney, ClearingTheShownDeckAloneRebuildsThePage) {
  OpenDeck().Tap("デッキ選択").Tap("クリア").Tap("決定");
  Alerts("デッキをクリアしました。").Tap("footerButtons").Wait(1);
  Settle().Sees("デッキ1");
  EXPECT_EQ(LabelOf("countLabel")->PlainText(), "1");
}

TEST_F(DeckJourney, AddingOrbsKeepsToCostLineAndCount) {
  OwnOnlyOrbs({18, 19, 28});
  OpenDeck();
  const int cost = Deck()->CardCostSum();
  const int added = UserCard::Find(18)->Cost() + UserCard::Find(28)->Cost();
  const int power = Deck()->AtkDfnSum();
  const int gain = UserCard::Find(18)->TotalStrength() + UserCard::Find(28)->TotalStrength();
  // Nothing picked yet changes nothing.
  player.Tap("オーブを追加").Sees(Format("{0:#,0} → {0:#,0} (+0)", power)).Tap("決定");
  Alerts("何も選択していません。");
  Pick(18);
  Pick(19).Tap("決定");
  Alerts("同じ名前のユニット(進化後を含む)は");
  Pick(28).Tap("決定");
  Alerts("ユニット編成枠の上限に達しています。");
  Pick(19).Sees(Format("{0:#,0} → {1:#,0} (+{2:#,0})", power, power + gain, gain)).Shot("deck/picker");
  EXPECT_EQ(LabelOf("deckCardCurrentCostLabel")->PlainText(), ToText(cost + added));
  EXPECT_EQ(LabelOf("deckCardCurrentCountLabel")->PlainText(), ToText(Deck()->UserDeckCards().size() + 2));
  // An order by one figure counts that figure, of the deck and of what it gains.
  const int assault = Deck()->AssaultAtkSum();
  const int assaultGain = UserCard::Find(18)->AssaultAtk + UserCard::Find(28)->AssaultAtk;
  player.Tap("sortButton").Tap("物理攻撃").Tap("決定");
  player.Sees(Format("{0:#,0} → {1:#,0} (+{2:#,0})", assault, assault + assaultGain, assaultGain));
  EXPECT_EQ(server.Count("decks/multi_add_card"), 0);
  player.Tap("決定");
  Settle().Sees(Extentions::ToCommaString(power + gain)).Tap("オーブを追加");
  Alerts("オーブ編成枠の上限に達しています。");
  EXPECT_EQ(server.Last("decks/multi_add_card").Ints("user_card_ids"), (std::vector<std::int64_t>{18, 28}));

  server.Me()["max_deck_cost"] = cost;
  player.Tap("はずす");
  Alerts("オーブをデッキからはずしました。");
  Settle().Tap("変更");
  const std::size_t requests = server.Paths().size();
  Pick(9).Tap("決定");
  EXPECT_EQ(LabelOf("deckCardCurrentCostLabel")->GetColor(), CustomLabelSetting::TextColor(COLOR_TYPE::PINK));
  Alerts("コストが足りません。");
  EXPECT_EQ(server.Paths().size(), requests);
  EXPECT_TRUE(PageManager::IsCurrentPage<GridDeckCardPage>());
  player.Tap("キャンセル");
  Settle().ScrollTo("デッキ1");

  // A pick that takes the cost to its limit exactly is sent.
  server.Me()["max_deck_cost"] = Deck()->CardCostSum() + UserCard::Find(9)->Cost();
  Reopen().Tap("オーブを追加");
  Pick(9).Tap("決定");
  Settle();
  EXPECT_EQ(server.Last("decks/multi_add_card").Ints("user_card_ids"), (std::vector<std::int64_t>{9}));
}

// The add buttons say when the dragons are full, or no cost is left for an orb; one cost left still opens the picker,
// and a dragon added is no choice of the leader.
TEST_F(DeckJourney, TheAddButtonsSayWhatIsFullAndOpenAPickerWhileACostIsLeft) {
  const auto reopen = [&] { Reopen(); };
  // Each table of members gives its guide's advice once its tab is shown.
  const auto advises = [](const char* table) {
    const Ref<HintCtrl> hint =
        PageManager::GetCurrentPageObject()->FindById(table)->GetInChildren<HintCtrl>(Inactive::Include);
    return hint->Object()->ActiveInHierarchy() && !hint->Object()->FindById("hintLabel")->Get<Label>()->Text().empty();
  };
  server.Me()["max_deck_beast_count"] = 2;
  OpenDeck();
  EXPECT_TRUE(advises("cardTable"));
  EXPECT_FALSE(advises("beastTable"));
  player.Tap("ドラゴン").Wait(0.1f);
  EXPECT_TRUE(advises("beastTable"));
  player.Tap("ドラゴンを追加");
  Alerts("ドラゴン編成枠の上限に達しています。");
  server.Me()["max_deck_beast_count"] = 3;
  const int cost = Deck()->CardCostSum();
  server.Me()["max_deck_cost"] = cost;
  reopen();
  player.Tap("オーブを追加");
  Alerts("コストが足りません。");

  server.Me()["max_deck_cost"] = cost + 1;
  reopen();
  player.Tap("オーブを追加");
  WaitForPage<GridDeckCardPage>().Tap("キャンセル");
  Settle().Tap("ドラゴン").Tap("ドラゴンを追加");
  WaitForPage<GridDeckBeastPage>();
  EXPECT_FALSE(player.CanSee("リーダー選択"));
  player.Tap("キャンセル");
  // Opened on the dragons' tab, the page advises on them at once.
  OpenPage<DeckPage>({.memberTab = ScreenOf<DeckPage>::MEMBER_TAB::BEAST});
  Settle();
  EXPECT_TRUE(advises("beastTable"));

  // With no dragon cost left, the dragons' add button says so too.
  server.Me()["max_deck_cost_beast"] = Deck()->BeastCostSum();
  reopen();
  player.Tap("ドラゴン").Tap("ドラゴンを追加");
  Alerts("コストが足りません。");
}

// The leader heads the orbs, and the members follow by strength.
TEST_F(DeckJourney, TheLeaderHeadsTheOrbsAndTheMembersFollowByStrength) {
  OpenDeck();
  const auto top = [](const Ref<SceneObject>& object) { return Placement(*object).Bounds().min.y; };
  const Ref<SceneObject> leader = World::FindComponent<DeckMainCardCtrl>()->Object();
  std::vector<std::pair<float, int>> members;
  for (const Ref<DeckListItemCardCtrl>& member : World::FindComponents<DeckListItemCardCtrl>()) {
    const Rec<UserDeckCard> slot = Seq::FirstOrNull(Deck()->UserDeckCards(), [&](const Rec<UserDeckCard>& card) {
      return Format("{0:00}", card->Id) == member->Object()->Name().substr(member->Object()->Name().size() - 2);
    });
    members.emplace_back(top(member->Object()), slot ? slot->AtkDfnSum() : -1);
    // Each card holds the place that it fills, by which its figures are held to the world.
    EXPECT_EQ(member->CardSlot(), slot) << member->Object()->Name();
  }
  EXPECT_EQ(World::FindComponent<DeckMainCardCtrl>()->CardSlot(), Deck()->LeaderCard());
  ASSERT_EQ(members.size(), Deck()->UserDeckCards().size() - 1);
  // Higher on the screen is a greater y.
  std::ranges::sort(members, std::greater());
  EXPECT_GT(top(leader), members.front().first);
  EXPECT_TRUE(std::ranges::is_sorted(Seq::Select(members, [](const auto& row) { return row.second; }), std::greater()));
}

TEST_F(DeckJourney, SwappingTheLeaderAndAddingASubDragon) {
  OwnOnlyOrbs({});
  server["user_deck_cards"].Erase(8);
  server["user_deck_cards"].Erase(7);
  server["user_deck_cards"].Erase(6);
  server["user_cards"].Erase(7);
  OpenDeck();
  const int cost = Deck()->CardCostSum();
  // Nothing picked yet changes nothing.
  player.Tap("leader_change").Sees("リーダー選択").Sees(Format("{0:#,0} → {0:#,0} (+0)", Deck()->AtkDfnSum()));
  Pick(2).Shot("deck/leader_picker");
  EXPECT_EQ(LabelOf("deckCardCurrentCostLabel")->PlainText(), ToText(cost));
  const std::string preview = LabelOf("deckAtkDfnSumLabel")->PlainText();
  player.Tap("決定");
  Settle();
  EXPECT_THAT(preview, testing::HasSubstr(Format("→ {0:#,0} ", Deck()->AtkDfnSum()))) << "the preview is the result";
  EXPECT_EQ(server.Last("decks/update_leader_card").Int("user_card_id"), 2);
  EXPECT_EQ(Deck()->LeaderCard()->UserCardId, 2);
  EXPECT_EQ(Deck()->CardCostSum(), cost);

  const int subs = Seq::Count(Deck()->UserSubBeasts());
  player.Tap("ドラゴン").Shot("deck/dragons").Tap("サブドラゴン").Tap("サブドラゴンを追加");
  const int subCost = Deck()->SubBeastCostSum() + UserBeast::Find(12)->Cost();
  Pick(12).Shot("deck/dragon_picker");
  EXPECT_EQ(LabelOf("deckBeastCurrentCostLabel")->PlainText(), ToText(subCost));
  EXPECT_EQ(LabelOf("deckBeastMaxCostLabel")->PlainText(), ToText(User::Me()->MaxDeckCostSubBeast));
  // The picker counts the sub dragons with the one picked against their limit, which it fills.
  EXPECT_EQ(LabelOf("deckBeastCurrentCountLabel")->PlainText(), ToText(subs + 1));
  EXPECT_EQ(LabelOf("deckBeastMaxCountLabel")->PlainText(), ToText(subs + 1));
  player.Tap("決定");
  Settle().Tap("サブドラゴンを追加");
  Alerts("サブドラゴン編成枠の上限に達しています。");
  EXPECT_EQ(server.Last("decks/multi_add_beast").Field("kind"), "2");
}

// A leader from outside the deck takes the old leader's cost and place, and the leader's rate comes with it: the
// preview is the deck it makes. The leader's slot has no boost here, which the server works out again for a new orb.
TEST_F(DeckJourney, ALeaderFromOutsideTheDeckIsPreviewedAsTheDeckItMakes) {
  OwnOnlyOrbs({28});
  server["user_deck_card_beasts"].Erase(1);
  server["user_deck_cards"].At(1)["boost_assault_atk"] = 0;
  OpenDeck();
  const int cost = Deck()->CardCostSum() - Deck()->LeaderCard()->UserCard()->Cost() + UserCard::Find(28)->Cost();
  player.Tap("leader_change").Sees("リーダー選択");
  Pick(28);
  EXPECT_EQ(LabelOf("deckCardCurrentCostLabel")->PlainText(), ToText(cost));
  EXPECT_EQ(LabelOf("deckCardMaxCostLabel")->PlainText(), ToText(User::Me()->MaxDeckCost));
  EXPECT_EQ(LabelOf("deckCardMaxCountLabel")->PlainText(), ToText(User::Me()->MaxDeckCardCount));
  const std::string preview = LabelOf("deckAtkDfnSumLabel")->PlainText();
  player.Tap("決定");
  Settle();
  ASSERT_EQ(Deck()->LeaderCard()->UserCardId, 28);
  EXPECT_EQ(Deck()->CardCostSum(), cost);
  EXPECT_THAT(preview, testing::HasSubstr(Format("→ {0:#,0} ", Deck()->AtkDfnSum()))) << "the preview is the result";
}

TEST_F(DeckJourney, MembersAreReplacedAndADragonIsRemoved) {
  OwnOnlyOrbs({28});
  for (const int id : {7, 8, 13, 14, 15, 16, 17}) server["user_beasts"].Erase(id);
  OpenDeck();
  // The deck's saved order of skills keeps only the skills still in it once a member is replaced.
  const std::int64_t kept = *Deck()->UserDeckSkills().front()->SkillId;
  Setting::GuildBattle::SaveSkillSort(Deck()->No, {999, kept});
  player.Tap("変更");
  // A replacement keeps the count of the deck's places.
  Pick(28);
  EXPECT_EQ(LabelOf("deckCardCurrentCountLabel")->PlainText(), ToText(Deck()->UserDeckCards().size()));
  player.Tap("決定");
  Settle();
  EXPECT_EQ(server.Count("decks/replace_card"), 1);
  EXPECT_TRUE(Deck()->IsInDeck(UserCard::Find(28)));
  EXPECT_EQ(Deck()->UserDeckCards().size(), 8);
  EXPECT_THAT(Setting::GuildBattle::LoadSkillSort(Deck()->No), testing::ElementsAre(kept));

  player.Tap("ドラゴン").Tap("変更");
  Pick(11).Tap("決定");
  Settle().Tap("leader_change").Sees("リーダー選択");
  EXPECT_EQ(UserDeckBeast::Find(2)->UserBeastId, 11);
  // A member of the deck made its leader is previewed as the deck it makes.
  Pick(11);
  const std::string preview = LabelOf("deckAtkDfnSumLabel")->PlainText();
  player.Tap("決定");
  Settle();
  EXPECT_THAT(preview, testing::HasSubstr(Format("→ {0:#,0} ", Deck()->AtkDfnSum()))) << "the preview is the result";
  player.Tap("はずす");
  Alerts("ドラゴンをデッキからはずしました。");
  EXPECT_EQ(Deck()->LeaderBeast()->UserBeastId, 11);
  EXPECT_EQ(Deck()->UserMainBeasts().size(), 1);
  EXPECT_EQ(Deck()->UserDeckHearts().size(), 1);

  Settle().Tap("サブドラゴン").Tap("変更");
  Pick(12).Tap("決定");
  Settle().ScrollTo("サブドラゴンを追加");
  EXPECT_TRUE(Deck()->IsInDeck(UserBeast::Find(12)));
  EXPECT_EQ(Deck()->UserSubBeasts().size(), 2);
}

TEST_F(DeckJourney, CancellingAPickerReturnsToTheDeckBeingEdited) {
  OpenDeck().Tap("デッキ選択").Tap(Target("IndexButton").In("index_01")).Tap("編成する");
  const auto isOnSecondDeck = [&] {
    Settle().ScrollTo("デッキ2").Tap("デッキ選択").Sees("コピー").Back().DoesNotSee("コピー");
  };
  Settle().Tap("オーブを追加").Tap("キャンセル");
  isOnSecondDeck();
  player.Tap("ブースト").Tap("ブーストを追加");
  Pick(3).Tap("longDecideBtn");
  WaitForPage<GridDeckBoostBeastPage>().Tap("キャンセル");
  isOnSecondDeck();
  player.Tap(Target("ユニット").In("viewTabs")).Tap("スキルから探す");
  WaitForPage<SelectFromSkillPage>().Tap("キャンセル");
  isOnSecondDeck();
}

// During a battle the deck's boosts are locked as its skills are: the tab offers no boost to add.
TEST_F(DeckJourney, ABattleOffersNoBoostToAdd) {
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  OpenDeck().Tap("閉じる").Tap("ブースト").Sees("1/3").DoesNotSee("ブーストを追加");
}

TEST_F(DeckJourney, BoostDragonsAreAddedMovedAndRemoved) {
  for (const int id : {7, 8, 13, 14, 15, 16, 17}) server["user_beasts"].Erase(id);
  // Each of the boost's pickers is titled with what it picks.
  OpenDeck().Tap("ブースト").Sees("1/3").Tap("ブーストを追加").Sees("ブーストするオーブ選択").Tap("longDecideBtn");
  Alerts("何も選択していません。");
  // Both of the boost's pickers show on each unit the kinds of orb it boosts.
  EXPECT_GT(CellsWithBoostMarks(), 1u);
  Pick(2).Shot("deck/boost_orb_picker");
  // The orb picked shows each skill's level with the cap it may rise to.
  int levelled = 0;
  for (const Ref<ElmSKillCtrl>& row : World::FindComponents<ElmSKillCtrl>()) {
    const Ref<SceneObject> level = row->Object()->FindById("levelLabel");
    if (!row->ActiveInHierarchy() || !level->ActiveInHierarchy() || level->Get<Label>()->PlainText().empty()) continue;
    const std::string cap = row->Object()->FindById("limitLevelLabel")->Get<Label>()->PlainText();
    EXPECT_TRUE(!cap.empty() && std::ranges::all_of(cap, ::isdigit)) << "cap \"" << cap << "\"";
    ++levelled;
  }
  EXPECT_GT(levelled, 0);
  player.Tap("longDecideBtn");
  WaitForPage<GridDeckBoostBeastPage>()
      .Sees("ブーストドラゴン選択")
      .Tap("決定")
      .Sees("何も選択していません。")
      .Tap("閉じる");
  EXPECT_GT(CellsWithBoostMarks(), 1u);
  for (const int id : {9, 10, 11}) Pick(id);
  // The picker counts the dragons picked against the most that the orb takes.
  const Ref<GridSelectCtrl> grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
  EXPECT_EQ(grid->deckBoostBeastCurrentCountLabel->PlainText() + "/" + grid->deckBoostBeastMaxCountLabel->PlainText(),
            "3/3");
  // A fourth is refused, and the three stay picked.
  Pick(12).Sees("これ以上選択できません。").Tap("閉じる");
  EXPECT_EQ(grid->SelectedUserUnitList().size(), 3u);
  player.Shot("deck/boost_dragon_picker").Tap("決定");
  Settle().Sees("2/3").Shot("deck/boost").ScrollTo("3/3");
  const Ref<SceneObject> item = player.Find("3/3")->GetInParent<DeckListItemCardBoostInfoCtrl>()->Object();
  EXPECT_EQ(item->Get<DeckListItemCardBoostInfoCtrl>()->LineHeight(), 4 * 26 + 2 * 15);
  player.ScrollTo(Target("変更").In(item->Name())).Shot("deck/boost_item").Tap(Target("変更").In(item->Name()));

  Pick(3).Tap("longDecideBtn");
  WaitForPage<GridDeckBoostBeastPage>().Tap("決定");
  Settle().Sees("2/3");
  EXPECT_EQ(server.Last("deck_card_beasts/replace").Int("remove_user_deck_card_id"), 2);
  EXPECT_EQ(UserDeckCard::Find(3)->UserDeckCardBeasts().size(), 3);

  // The dragon change keeps the orb and opens on its dragons.
  Ref<SceneObject> moved;
  player.WaitFor([&] {
    for (const Ref<DeckBoostListItemCardCtrl>& item : World::FindComponents<DeckBoostListItemCardCtrl>()) {
      if (item->Object()->Name().ends_with("_0003")) moved = item->Object();
    }
    return moved != nullptr;
  });
  // Its row shows each of its three dragons.
  EXPECT_EQ(moved->GetAllInChildren<ThumbBeastCtrl>().size(), 3u);
  player.ScrollTo(Target("ドラゴン変更").In(moved->Name())).Tap(Target("ドラゴン変更").In(moved->Name()));
  WaitForPage<GridDeckBoostBeastPage>();
  EXPECT_EQ(LabelOf("deckBoostBeastCurrentCountLabel")->PlainText(), "3");
  Pick(9).Tap("決定");
  Settle();
  EXPECT_EQ(server.Last("deck_card_beasts/replace").Int("remove_user_deck_card_id"), 3);
  EXPECT_EQ(server.Last("deck_card_beasts/replace").Ints("user_beast_ids"), (std::vector<std::int64_t>{10, 11}));
  EXPECT_EQ(UserDeckCard::Find(3)->UserDeckCardBeasts().size(), 2);

  player.Tap(Target("ユニット").In("viewTabs")).ScrollTo("2/3");
  // The boosted member's row shows the figures its boost raises, each of the four.
  const Rec<UserDeckCard> boosted = UserDeckCard::Find(3);
  ASSERT_GT(boosted->BoostAssaultDfn, 0);
  const std::string name = boosted->UserCard()->Unit()->Label;
  const auto figure = [&](const char* id) { return player.Find(Target(id).Beside(name))->Get<Label>()->PlainText(); };
  EXPECT_EQ(
      std::tuple(figure("assaultAtkLabel"), figure("assaultDfnLabel"), figure("magicAtkLabel"),
                 figure("magicDfnLabel")),
      std::tuple(Extentions::ToCommaString(boosted->AssaultAtk()), Extentions::ToCommaString(boosted->AssaultDfn()),
                 Extentions::ToCommaString(boosted->MagicAtk()), Extentions::ToCommaString(boosted->MagicDfn())));
  player.Shot("deck/boosted_member").Tap("ブースト").Tap("全てはずす");
  Alerts("ユニットをドラゴンブースト編成からはずしました。");
  // The page shows the orb's row gone and the other's left.
  Settle();
  EXPECT_EQ(World::FindComponents<DeckBoostListItemCardCtrl>().size(), 1u);
  player.Tap("ブースト一覧");
  WaitForPage<WebViewPage>();
}

// With each of the deck's boost frames taken, the add button says so and opens no picker.
TEST_F(DeckJourney, AFullSetOfBoostsTakesNoMore) {
  const server::Row& deck = server["user_decks"].AtBy({{"user_id", 1}, {"used", true}});
  std::int64_t dragon = 7;
  for (const server::Row& slot : server["user_deck_cards"].Where({{"user_deck_id", deck.Id()}})) {
    if (server["user_deck_card_beasts"].FindBy({{"user_deck_card_id", slot.Id()}}) || dragon > 8) continue;
    server["user_deck_card_beasts"].Insert(
        {{"user_id", 1}, {"user_deck_card_id", slot.Id()}, {"frame_number", 1}, {"user_beast_id", dragon++}});
  }
  OpenDeck().Tap("ブースト").Sees("3/3").Tap("ブーストを追加");
  Alerts("ドラゴンブースト編成枠の\n上限に達しています。\nこれ以上ドラゴンブーストを編成に追加できません。");
  EXPECT_TRUE(PageManager::IsCurrentPage<DeckPage>());
  // The help beside the frames tells what a boost is, on the boost's page; a page that fails to come is loaded again
  // on request.
  server.Next("web/dragon_boost/index").Drop();
  player.Tap("boostHelpButton");
  WaitForPage<WebViewPage>().Sees("通信エラーが発生しました。").Tap("閉じる").Tap("再読み込み");
  player.WaitFor([&] { return server.Count("web/dragon_boost/index") == 2; }).Wait(1).DoesNotSee("再読み込み");
}

TEST_F(DeckJourney, NothingCanBeEditedDuringABattle) {
  const auto now = server.World().Now();
  server.Me().Set({{"battle_start_at", now - 60}, {"battle_end_at", now + 600}});
  server["user_cards"].Erase(8);
  OpenDeck();
  Alerts(LOCKED).DoesNotSee("オーブを追加").DoesNotSee("はずす").ScrollTo("ドラゴンブースト").Shot("deck/locked");
  for (const char* button : {"nameButton", "おすすめ編成"}) IsRefused(button);
  player.Tap("ドラゴン").DoesNotSee("ドラゴンを追加").Tap("サブドラゴン").DoesNotSee("サブドラゴンを追加");
  player.Tap("ブースト").DoesNotSee("ブーストを追加");
  for (const char* button : {"ドラゴン変更", "全てはずす"}) IsRefused(button);
  player.Tap("デッキ選択");
  for (const char* button : {"コピー", "クリア"}) IsRefused(button);
  EXPECT_EQ(server.Paths().back(), "decks/init");
  // Another deck is not made the main one, neither from the choice nor from its own header.
  player.Tap(Target("IndexButton").In("index_01")).Sees("デッキ2");
  IsRefused("メインに設定");
  player.Tap("編成する");
  Alerts(LOCKED).Sees("デッキ2");
  IsRefused("メインに設定");
  EXPECT_EQ(server.Count("decks/use"), 0);
  EXPECT_TRUE(Deck(0)->Used);
}

// A deck whose leader's orb is gone opens all the same, its header without a leader's face.
TEST_F(DeckJourney, ADeckWhoseLeaderIsGoneOpensWithoutItsFace) {
  server["user_cards"].Erase(1);
  OpenDeck().Sees("デッキ1").Wait(0.5f);
  const Ref<SceneObject> root = World::FindComponent<DeckHeaderCtrl>()->Object()->FindById("leaderCardRoot");
  EXPECT_TRUE(root->GetAllInChildren<ThumbCtrl>().empty());
}

// Their in-deck stats are 0, so the members can be ordered before the missing ones are left out.
TEST_F(DeckJourney, MembersWhoseUnitsAreGoneAreLeftOut) {
  server["user_cards"].Erase(5);
  server["user_beasts"].Erase(4);  // a sub dragon
  server["user_beasts"].Erase(5);  // the leader's boost
  OpenDeck().Sees(Extentions::ToCommaString(Deck()->AtkDfnSum())).Wait(0.5f);
  EXPECT_EQ(LabelOf("countLabel")->PlainText(), "8");
  const auto shown = [] {
    std::vector<std::int64_t> ids;
    for (const auto& thumb : PageManager::GetCurrentPageObject()->GetAllInChildren<ThumbCtrl>()) {
      if (thumb->UserUnit() && !thumb->UserUnit()->IsBeast()) ids.push_back(thumb->UserUnit()->Id);
    }
    return ids;
  };
  EXPECT_THAT(shown(), testing::IsSupersetOf({1, 2, 3, 4, 6, 7, 8}));
  EXPECT_THAT(shown(), testing::Not(testing::Contains(5)));

  player.Tap("ドラゴン").Tap("サブドラゴン").Sees("サブドラゴンを追加").Shot("deck/sub_dragon_unit_gone");
  player.Tap("ブースト").Sees("0/3").Shot("deck/boost_unit_gone");
  EXPECT_EQ(Target("addButtons").Matches().size(), 1u) << "with nothing between them, the list offers one add button";
  EXPECT_FALSE(player.CanSee("ドラゴン変更")) << "no boost is listed without its dragons";
  // The orb picker offers the orbs still owned, and the gone one not.
  player.Tap("ブーストを追加");
  WaitForPage<GridDeckBoostCardPage>();
  const std::vector<std::int64_t> offered =
      Seq::Select(PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl()->SelectableUserUnitList(),
                  [](const Rec<IUserUnit>& orb) { return orb ? orb->Id : 0; });
  EXPECT_FALSE(offered.empty());
  EXPECT_THAT(offered, testing::Not(testing::Contains(0))) << "a gone orb offered";
  player.Tap("キャンセル");
  Settle();
  player.Tap("スキル").Sees("前衛スキル").Tap(Target("ユニット").In("viewTabs")).Tap("オーブ");
  Settle().Sees("オーブを追加");
}

// A boost moved to another orb takes along the dragons still owned, and the dragon picker lists no gone one.
TEST_F(DeckJourney, ABoostMovedWithAGoneDragonTakesTheOthersAlong) {
  server["user_deck_card_beasts"].Insert(
      {{"user_id", 1}, {"user_deck_card_id", 1}, {"frame_number", 2}, {"user_beast_id", 9}});
  server["user_beasts"].Erase(5);
  OpenDeck().Tap("ブースト").Sees("1/3").Tap("変更");
  WaitForPage<GridDeckBoostCardPage>().Tap("longDecideBtn");
  ExpectTheDragonPickerHoldsOnly(9);
}

// Changing the dragons of that boost in place leaves the gone one out as well.
TEST_F(DeckJourney, ABoostsDragonsChangedWithAGoneOneOfferTheOthersOnly) {
  server["user_deck_card_beasts"].Insert(
      {{"user_id", 1}, {"user_deck_card_id", 1}, {"frame_number", 2}, {"user_beast_id", 9}});
  server["user_beasts"].Erase(5);
  OpenDeck().Tap("ブースト").Sees("1/3").Tap("ドラゴン変更");
  ExpectTheDragonPickerHoldsOnly(9);
}

// Only a dragon whose marks take in the orb's is lit on the boost's row; one whose marks miss it is not.
TEST_F(DeckJourney, OnlyADragonSharingTheOrbsMarkIsLitOnItsBoost) {
  const server::Row& slot = server["user_deck_cards"].At(1);
  const std::int64_t orbMark =
      server["cards"].At(server["user_cards"].At(slot["user_card_id"])["card_id"])["mark"].Int();
  const std::int64_t matching = server["user_deck_card_beasts"].AtBy({{"user_deck_card_id", 1}})["user_beast_id"].Int();
  server["beasts"].At(server["user_beasts"].At(matching)["beast_id"])["mark"] = orbMark;
  server["beasts"].At(server["user_beasts"].At(9)["beast_id"])["mark"] = orbMark % 3 + 1;
  server["user_deck_card_beasts"].Insert(
      {{"user_id", 1}, {"user_deck_card_id", 1}, {"frame_number", 2}, {"user_beast_id", 9}});
  OpenDeck().Tap("ブースト").Sees("1/3");
  Ref<SceneObject> row;
  player.WaitFor([&] {
    for (const Ref<DeckBoostListItemCardCtrl>& item : World::FindComponents<DeckBoostListItemCardCtrl>()) {
      if (item->Object()->Name().ends_with("_0001")) row = item->Object();
    }
    return row != nullptr;
  });
  std::vector<bool> lit;
  const std::function<void(const Ref<SceneObject>&)> walk = [&](const Ref<SceneObject>& object) {
    if (object->Id() == "boostLuster") lit.push_back(object->ActiveSelf());
    for (const Ref<SceneObject>& child : object->Children()) walk(child);
  };
  walk(row);
  ASSERT_GE(lit.size(), 2u);
  EXPECT_TRUE(lit[0]) << "the dragon sharing the orb's mark is not lit";
  EXPECT_FALSE(lit[1]) << "a dragon whose marks miss the orb's is lit";
  EXPECT_EQ(row->FindDeep("markSprite")->Get<Sprite>()->SpriteName(), "boost_symbol_0" + std::to_string(orbMark))
      << "the row does not wear the orb's own mark";
}

// Two dragons of one line may not boost one orb: the picker says so and keeps them picked.
TEST_F(DeckJourney, TwoDragonsOfOneLineAreRefusedForOneBoost) {
  for (const int id : {7, 8, 13, 14, 15, 16, 17}) server["user_beasts"].Erase(id);
  server["user_beasts"].At(10)["beast_id"] = server["user_beasts"].At(9)["beast_id"];
  OpenDeck().Tap("ブースト").Tap("ブーストを追加");
  Pick(2).Tap("longDecideBtn");
  WaitForPage<GridDeckBoostBeastPage>();
  Pick(9);
  Pick(10).Tap("決定");
  Alerts(KsStrings::CARD_NO_EVOL_UNIT_BOOST);
  EXPECT_TRUE(PageManager::IsCurrentPage<GridDeckBoostBeastPage>());
  EXPECT_EQ(server.Count("deck_card_beasts/add"), 0) << "the pair was sent";
}

// With no dragon left to boost with but those of the lines already boosting, the orb picker says so and stays.
TEST_F(DeckJourney, TheBoostsOrbPickerSaysWhenNoDragonIsLeft) {
  for (int id = 1; id <= 17; ++id) {
    if (id != 5) server["user_beasts"].Erase(id);
  }
  OpenDeck().Tap("ブースト").Tap("ブーストを追加");
  Pick(2).Tap("longDecideBtn");
  Alerts("選択できるユニットがありません。");
  EXPECT_TRUE(PageManager::IsCurrentPage<GridDeckBoostCardPage>());
}

// A deck whose every orb already carries boost dragons has no orb to add a boost to, and says so.
TEST_F(DeckJourney, ADeckWhoseOrbsAllCarryBoostsSaysSo) {
  std::vector<std::int64_t> others;
  for (const server::Row& slot : server["user_deck_cards"].Where({{"user_deck_id", 1}})) {
    if (slot.Id() != 1) others.push_back(slot.Id());
  }
  for (const std::int64_t id : others) server["user_deck_cards"].Erase(id);
  OpenDeck().Tap("ブースト").Sees("1/3").Tap("ブーストを追加");
  Alerts("選択できるユニットがありません。");
  EXPECT_TRUE(PageManager::IsCurrentPage<DeckPage>());
}

TEST_F(DeckJourney, ARefusedCreationOfDecksLeavesThePage) {
  server.Next("decks/init").Errors("混み合っています。");
  SignIn();
  SkipMiniTutorials();
  OpenPage<DeckPage>();
  Alerts("混み合っています。");
  WaitForPage<PowerupTopPage>();
}

TEST_F(DeckJourney, AnotherPlayersDeckIsShownFromTheAnswer) {
  server["user_deck_card_beasts"].Insert({{"user_id", 2}, {"user_deck_card_id", 14}, {"user_beast_id", 18}});
  SignIn();
  const Rec<User> other = Minamo();
  OpenPage<OpenDeckPage>({.user = other}).Sees("5 / 10").Sees("ドラゴンブースト").Shot("deck/open_orbs");
  player.Tap("ドラゴン")
      .Sees("1 / 3")
      .Sees("獄炎竜イグナ")
      .Sees("紅蓮の竜陣")
      .Shot("deck/open_dragons")
      .Tap("サブドラゴン")
      .Sees("氷晶竜ツララ")
      .Sees("氷結の息吹");
  player.Tap("スキル").DoesNotSee("はずす").Shot("deck/open_skills").Tap("後衛").Tap("ドラブレ").Sees("紅蓮の竜陣");
  player.DoesNotSee(NONE_SET).Tap("サブドラブレ").Sees("氷結の息吹").DoesNotSee("変更").DoesNotSee(NONE_SET);
  player.Shot("deck/open_breaks");
  EXPECT_EQ(server.Count("users/used_deck"), 1);
  player.Tap("前衛").DoesNotSee("氷結の息吹").Tap("オーブ").Sees("5 / 10");

  // The owner's guild opens from beside the name.
  const Rec<GuildUser> member = other->GuildUser();
  ASSERT_TRUE(member);
  player.Tap("所属ギルド");
  WaitForPage<GuildPage>().Sees(Guild::Find(member->GuildId)->Label.Shown());
}

// Another player's dragons are led by his leader, though another is rarer, and each shows its own face and name.
TEST_F(DeckJourney, AnotherPlayersDragonsAreLedByHisLeader) {
  // His leader is a young ヒノコ, and the rarer 獄炎竜イグナ that led before follows it.
  server["user_deck_beasts"].At(8).Set({{"leader", false}});
  const server::Id young = server::GrantBeast(server.World(), 2, 20001).Id();
  server["user_deck_beasts"].Insert(
      {{"user_id", 2}, {"user_deck_id", 4}, {"user_beast_id", young}, {"kind", 1}, {"leader", true}});
  SignIn();
  const Rec<User> other = Minamo();
  OpenPage<OpenDeckPage>({.user = other}).Tap("ドラゴン").Sees("2 / 3");
  const auto rows = Seq::OrderBy(World::FindComponents<OpenDeckBeastListItemCtrl>(),
                                 [](const auto& row) { return row->Object()->Name(); });
  ASSERT_EQ(rows.size(), 2u);
  const auto named = [](const Ref<OpenDeckBeastListItemCtrl>& row) {
    return row->Object()->FindById("NameLabel")->Get<Label>()->PlainText();
  };
  EXPECT_THAT(Seq::Select(rows, named), testing::ElementsAre("ヒノコ", "獄炎竜イグナ"));
  for (const auto& row : rows) {
    EXPECT_THAT(
        row->Object()->GetInChildren<ThumbBeastCtrl>()->Object()->FindById("raritySprite")->Get<Sprite>()->SpriteName(),
        testing::StartsWith("beast_rarity"))
        << named(row);
  }
}

// Another player's skills tabs show the rows of the skills and breaks his deck has set, and say so where there are
// none: a dragon's break that the deck did not set, or a sub dragon with no break at all, adds no row.
TEST_F(DeckJourney, AnotherPlayersDeckListsOnlyWhatItSet) {
  for (const int backSkill : {22, 23}) server["user_deck_skills"].Erase(backSkill);
  server["user_deck_hearts"].Erase(4);      // his leader dragon keeps its break, which the deck no longer sets
  server["user_beast_subbreaks"].Erase(6);  // his sub dragon has none, though the deck still names one
  SignIn();
  const Rec<User> other = Minamo();
  OpenPage<OpenDeckPage>({.user = other}).Tap("スキル").Sees("暁の聖剣").DoesNotSee(NONE_SET);
  player.Tap("後衛").Sees(NONE_SET).DoesNotSee("守りの陣");
  player.Tap("ドラブレ").Sees(NONE_SET).DoesNotSee("紅蓮の竜陣");
  player.Tap("サブドラブレ").Sees(NONE_SET).DoesNotSee("氷結の息吹");
  EXPECT_THAT(World::FindComponents<ListItemHeartCtrl>(), testing::IsEmpty());
}

// The deck of a player in no guild offers no guild to open.
TEST_F(DeckJourney, AnotherPlayersDeckOutsideAGuildOffersNone) {
  server["guild_users"].Erase(202);
  SignIn();
  const Rec<User> other = Minamo();
  OpenPage<OpenDeckPage>({.user = other}).Sees("5 / 10");
  EXPECT_FALSE(player.CanTap("所属ギルド"));
}

}  // namespace
}  // namespace olvane
