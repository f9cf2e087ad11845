/*
 * Pairs the deck's server requests with the taps that send them, one row for each short run
 * through the deck pages. A row's steps drive the player from the unit menu to the buttons that
 * make its requests, and where the usual world would not allow that, its arrange function first
 * changes the test server's tables. The helpers open the deck page, thin out the spare orbs and
 * find a skill's row. The ids in the steps must exist in the world that the arrangement leaves, so
 * the two have to be changed together.
 */
#include "tests/support/bad_answer_rows.h"

#include "deck/members/deck_list_item_card_boost_info_ctrl.h"
#include "deck/skills/screens.h"
#include "model/decks/user_deck_card_beast.h"
#include "model/units/skill.h"
#include "shell/pages/page_manager.h"
#include "tests/support/story_steps.h"
#include "units/display/list_item_skill_ctrl.h"

namespace olvane {
namespace {

// Into the deck page, by the unit menu.
Player& OpenDeck(Player& p) {
  // This comes before the first tap, since a lesson that starts on the way takes the taps meant
  // for the page.
  SkipMiniTutorials();
  return p.Tap("ユニット").Tap("デッキ編成").Wait(1);
}

// Leaves the player only these of the orbs that are in no deck.
void OwnOnlyOrbs(TestServer& server, std::initializer_list<int> kept) {
  // The bounds are the ids of the spare orbs, both ends included. Keeping {18, 19, 28} erases 25
  // of the 28, and an empty list erases them all.
  for (int id = 11; id <= 38; ++id) {
    if (std::ranges::find(kept, id) == kept.end()) server["user_cards"].Erase(id);
  }
}

// Taps a button of a skill's row in the list of the page.
Player& TapOnSkill(Player& p, std::int64_t skillId, const char* button) {
  // Looks the button up afresh at each call, so the wait below sees rows that appear later. Rows
  // without a skill are passed over, and nothing is returned until the skill's row is there.
  const auto row = [&] {
    Ref<SceneObject> found;
    for (const auto& each : PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>()) {
      if (each->Skill() && each->Skill()->Id == skillId) found = each->Object()->FindById(button);
    }
    return found;
  };
  // The page is checked first, so that the rows are searched only once the skill picker is the
  // current page.
  p.WaitFor([&] { return PageManager::IsCurrentPage<SelectSkillPage>() && row() != nullptr; });
  return p.Tap(row());
}

// Steps can be played more than once against the same server. A row whose first run uses something
// up has to say so in playedOnce, or look at what is already there, as the boost row does with its
// first dragon.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"decks/init", "decks/replace_card", "decks/auto"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("デッキ編成").Tap("はずす").Tap("閉じる").Tap("おすすめ編成").Tap("決定");
           },
       .moving = {{"cardTable", "the deck's cards are laid out as the list scrolls to them"}}},
      {{"decks/update_name"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("nameButton").Type("nameInput", "炎のデッキ").Tap("決定");
       }},
      {{"deck_skills/remove", "my/cost_up"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(2).Tap("スキル").Tap("はずす").Tap("閉じる");
         p.Tap("コストアップ").Tap("自動ふりわけ").Tap("決定");
       }},
      {{"decks/clear"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("デッキ選択").Tap("クリア").Tap("決定");
       }},
      {{"decks/copy", "decks/use"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("デッキ選択").Tap("コピー").Tap("魔法デッキ").Tap("決定");
         // The notice shows that the copy is done, and it has to be closed before the popup's use
         // button can be tapped for the second request.
         p.Sees("デッキをコピーしました。").Tap("閉じる").Tap("useButton");
       }},
      {{"deck_skills/remove_all", "deck_skills/auto"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("後衛スキル").Tap("全てはずす").Tap("決定");
         p.Sees("スキルをデッキからはずしました。").Tap("閉じる").Wait(1).Tap("後衛おすすめ").Tap("決定");
       }},
      {{"deck_hearts/replace", "deck_hearts/add", "deck_hearts/remove"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("ドラゴンブレイク").ScrollTo("変更");
         // The first choice replaces a break and the second adds one. That leaves none to choose,
         // so the third try brings up the notice below, which is closed before the removal.
         p.Tap("変更").Tap("選択").Wait(1.5f).Tap("ブレイクを追加").Tap("選択").Wait(1.5f).Tap("ブレイクを追加");
         p.Sees("選択できるドラゴンブレイクがありません。").Tap("閉じる").Tap("はずす");
       }},
      {{"deck_subbreaks/replace", "deck_subbreaks/remove"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("サブドラブレ").ScrollTo("変更").Tap("変更");
         p.Tap("選択").Wait(1.5f).Tap("はずす");
       }},
      {.paths = {"my/cost_reset"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("コストアップ").Tap("自動ふりわけ").Tap("決定");
             p.Sees("ふりわけ完了").Tap("閉じる").Tap("リセット").Tap("リセットする");
           },
       .playedOnce = "its steps first share the cost points out, which the server did: taken again, they have none"},
      {.paths = {"decks/multi_add_card"},
       .steps = [](Player& p) { Pick(Pick(OpenDeck(p).Tap("オーブを追加"), 18), 28).Tap("決定"); },
       .arrange = [](TestServer& server) { OwnOnlyOrbs(server, {18, 19, 28}); }},
      {.paths = {"decks/update_leader_card", "decks/multi_add_beast"},
       .steps =
           [](Player& p) {
             Pick(OpenDeck(p).Tap("leader_change"), 2).Tap("決定").Wait(1);
             Pick(p.Tap("ドラゴン").Tap("サブドラゴン").Tap("サブドラゴンを追加"), 12).Tap("決定");
           },
       .arrange =
           [](TestServer& server) {
             // No id is kept, so all the orbs from 11 to 38 go. The choice is then left to the
             // lower ids, such as the 2 that the steps pick as leader.
             OwnOnlyOrbs(server, {});
             for (const int id : {8, 7, 6}) server["user_deck_cards"].Erase(id);
             server["user_cards"].Erase(7);
           }},
      {.paths = {"decks/replace_beast", "decks/update_leader_beast"},
       .steps =
           [](Player& p) {
             Pick(OpenDeck(p).Tap("ドラゴン").Tap("変更"), 11).Tap("決定").Wait(1);
             // Dragon 11 is the one that the change above has just put in the deck, so the
             // leader's change can only follow it.
             Pick(p.Tap("leader_change"), 11).Tap("決定");
           },
       .arrange = DropSpareDragons},
      {.paths = {"deck_card_beasts/add"},
       .steps =
           [](Player& p) {
             Pick(OpenDeck(p).Tap("ブースト").Tap("ブーストを追加"), 2).Tap("longDecideBtn").Wait(1);
             // Orb 2 is chosen first, then the three dragons that boost it, and one decision sends
             // them together.
             for (const int id : {9, 10, 11}) Pick(p, id);
             p.Tap("決定");
           },
       .arrange = DropSpareDragons},
      {.paths = {"deck_card_beasts/replace", "deck_card_beasts/remove_all"},
       .steps =
           [](Player& p) {
             OpenDeck(p).Tap("ブースト");
             // Played again, the orb keeps the boost that the first time added.
             if (!UserDeckCardBeast::First([](const UserDeckCardBeast& each) { return each.UserBeastId == 9; })) {
               // Dragon 9 stands for all three in the check above, as they are added together.
               Pick(p.Tap("ブーストを追加"), 2).Tap("longDecideBtn").Wait(1);
               for (const int id : {9, 10, 11}) Pick(p, id);
               p.Tap("決定").Wait(1);
             }
             // The label marks the orb whose boost is full, with three dragons of three.
             p.ScrollTo("3/3");
             // Several rows have a button of the same text, so the way goes up from the label to
             // its row, and the row's name then narrows the search to that one.
             const Ref<SceneObject> boosted = p.Find("3/3")->GetInParent<DeckListItemCardBoostInfoCtrl>()->Object();
             Pick(p.ScrollTo(Target("変更").In(boosted->Name())).Tap(Target("変更").In(boosted->Name())), 3);
             p.Tap("longDecideBtn").Wait(1).Tap("決定").Wait(1);
             // The tab is looked for inside viewTabs because the menu's button, tapped on the way
             // in, bears the same text. The full boost is then found again by its label before
             // everything is taken off.
             p.Tap(Target("ユニット").In("viewTabs")).ScrollTo("3/3").Tap("ブースト").Tap("全てはずす");
           },
       .arrange = DropSpareDragons},
      {.paths = {"deck_skills/multi_add", "deck_skills/replace"},
       .steps =
           [](Player& p) {
             OpenDeck(p).Tap("スキル").Tap("物理").Tap("スキルを追加");
             // The inner call runs first: skill 702 is marked, then 101, and one decision adds
             // both.
             TapOnSkill(TapOnSkill(p, 702, "deckSelect"), 101, "deckSelect").Tap("決定").Wait(1);
             // The arrangement caps the skill cost at 30, which the two skills use up far enough
             // that another try to add is refused. The refusal is closed before the change that
             // replaces a skill.
             p.Tap("スキルを追加").Sees("コストが足りません。").Tap("閉じる").Tap("変更");
             TapOnSkill(p, 704, "changeButtons");
           },
       .arrange = [](TestServer& server) { server.Me()["max_skill_cost"] = 30; }},
      {.paths = {"web/dragon_boost/index"},
       .steps = [](Player& p) { OpenDeck(p).Tap("ブースト").Tap("ブースト一覧"); },
       .success = {{"web/dragon_boost/index", {"ブーストとは"}}}},
      {{"deck_hearts/auto"},
       [](Player& p) {
         SkipMiniTutorials();
         // This route and the next differ only in the tab, which decides whether the recommended
         // setting is for the main breaks or the sub breaks.
         p.Tap("ユニット")
             .Tap("デッキ編成")
             .Wait(1)
             .Tap("スキル")
             .Tap("ドラゴンブレイク")
             .Tap("おすすめ設定")
             .Tap("決定");
       }},
      {{"deck_subbreaks/auto"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("サブドラブレ").Tap("おすすめ設定").Tap("決定");
       }},
      {.paths = {"deck_subbreaks/add"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット")
                 .Tap("デッキ編成")
                 .Wait(1)
                 .Tap("スキル")
                 .Tap("サブドラブレ")
                 .ScrollTo("はずす")
                 .Tap("はずす");
             // The removal is only preparation here, as its own request has a row above. What this
             // row is for is the choice that follows it.
             p.Tap("閉じる").ScrollTo("ブレイクを追加").Tap("ブレイクを追加").Tap("選択");
           },
       .playedOnce =
           "its steps first take a sub break off, which the server did: taken again, they find none to take off"},
      // The pages that other pages link to.
      {.paths = {"web/lessons/subbreak"},
       .steps = [](Player& p) { FromMenu(p, "ヘルプ").Tap("サブドラについて"); },
       .success = {{"web/lessons/subbreak", {"もうひとつの竜の力"}}}},
  };
}

}  // namespace
}  // namespace olvane
