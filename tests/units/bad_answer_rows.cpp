/*
 * Ties server paths to the steps that bring a player to the request, for growing, selling, locking
 * and inheriting orbs and dragons. A row's steps either walk the menus by the words on the
 * buttons, or open a page straight from a record and tap on from there. The helpers take and
 * return the same Player, so that steps chain and nest: a picker is opened, a unit picked in it,
 * and Decide brings the growth page back. A row may also rearrange the server's tables for its
 * steps, say why it is played once, and name the choices that its steps leave kept.
 */
#include "tests/support/bad_answer_rows.h"

#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "shell/pages/page_manager.h"
#include "tests/support/story_steps.h"
#include "units/display/unit_detail_popup.h"
#include "units/growth/powerup_page.h"
#include "units/growth/result/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

// Closes a unit picker with its own button, back on the growth page.
Player& Decide(Player& p) {
  // The object of a call is evaluated before its arguments, so the half second passes before
  // CanSee looks for the button; looked for earlier, a picker still opening could send the tap to
  // the wrong one.
  return OnPage(p.Wait(0.5f).Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定"), ScreenOf<PowerupPage>::PATH);
}

// Taps a growth's presentation away, back to the growth page.
Player& TapThroughResult(Player& p) {
  // The effect's page has to come up first: the loop below ends as soon as the growth page is
  // current, so begun too early it would stop without a tap.
  p.WaitFor([] { return PageManager::IsCurrentPage<PowerupEffectPage>(); });
  // The count bounds the loop at 80 taps, 32 seconds of waiting, so a presentation that never ends
  // cannot hold the steps here for good.
  for (int taps = 0; taps < 80 && !PageManager::IsCurrentPage<PowerupPage>(); ++taps) {
    p.TapAt({360, 1100}).Wait(0.4f);
  }
  // Being the current page is not enough, as it may still be loading; the next steps tap on it at
  // once. This wait also covers a loop that ran out of taps.
  return p.WaitFor([] { return PageManager::IsCurrentPage<PowerupPage>() && !PageManager::IsLoading(); });
}

// The growth page of that orb, or of that dragon, with no feed chosen.
template <typename Unit>
Player& OpenGrowth(Player& p, std::int64_t baseId) {
  constexpr bool isBeast = std::same_as<Unit, UserBeast>;
  SkipMiniTutorials();
  // The base and the feeds are kept under separate types for orbs and dragons, and both are set
  // before the page opens. Unlike the rows that pick through the menus, this does not depend on
  // what an earlier visit left chosen.
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerup : SELECT_TYPE::Powerup, {Unit::Find(baseId)});
  // An empty list takes the place of feeds left from an earlier growth, which would otherwise go
  // along with the new base.
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerupFeed : SELECT_TYPE::PowerupFeed, {});
  using enum POWERUP_CARD_TAB_STATE;
  PageManager::GoScene<PowerupPage>({.tabState = isBeast ? BeastPowerup : Powerup},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
  return p.Wait(1);
}

// The growth's own choice whether to skip its effect, which its confirmation keeps as the player decides, whatever
// the answer.
constexpr std::pair<const char*, const char*> SKIPS_THE_EFFECT{
    "Powerup.SkipEffect", "whether the growth's effect is skipped, kept as the player decides"};

BAD_ANSWER_ROWS {
  return {
      {.paths = {"cards/feed_select2", "cards/powerup"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("オーブ強化").Tap("オーブ選択").Tap("00001_Unit").Tap("longDecideBtn");
             // The first 決定 closes the conditions of the automatic choice, the second confirms the
             // power-up. The row names two paths because this one route passes through both the
             // choice of feeds and the growth.
             p.Tap("おまかせ").Tap("RareUR").Tap("決定").Wait(1).Tap("強化する").Tap("決定").Wait(1);
           },
       .playedOnce = "the page keeps the orb picked before: taken again, its steps find no picker to open",
       .success = {{"cards/feed_select2", {"2550"}}},
       .keepsChoices = {{"PowerupFeedAuto.", "the conditions of the choice of feeds, kept as the player asks for it"},
                        SKIPS_THE_EFFECT}},
      {.paths = {"cards/powerup_by_item"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("オーブ強化").Tap("オーブ選択").Tap("00001_Unit").Tap("longDecideBtn");
             // The name Button alone does not tell one item's button from another's, so the target
             // is narrowed to the one inside this item's row.
             p.Tap("強化アイテム").Tap(Target("Button").In("powerup_item_002")).Tap("決定");
           },
       .playedOnce = "the page keeps the orb picked before: taken again, its steps find no picker to open"},
      {{"cards/burst"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("ユニット").Tap("オーブ強化").Tap("覚醒").Tap("オーブ選択").Tap("00000_Unit").Wait(1);
         // Which of the two buttons the picker offers is decided by what is on screen, after the
         // second's wait that ends the line above.
         p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("使用する").Tap("決定");
       }},
      {.paths = {"cards/evol_by_feeds"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("オーブ強化").Tap("進化・突破").Tap("オーブ選択").Tap("00000_Unit").Wait(1);
             p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("まとめて進化").Tap("決定").Wait(1);
           },
       .keepsChoices = {SKIPS_THE_EFFECT}},
      {{"cards/toggle_lock"},
       [](Player& p) {
         // The lock is reached through the detail of an orb in the sale's list, so nothing is sold
         // on the way.
         p.Tap("ユニット").Tap("オーブ売却").Tap("00001_Unit").Tap("detailButton").Tap("LockOffButton");
       }},
      {.paths = {"cards/limitbreak"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット")
                 .Tap("オーブ強化")
                 .Tap("進化・突破")
                 .Tap("tabLimitBreak")
                 .Tap("オーブ選択")
                 .Tap("00000_Unit");
             p.Wait(1).Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("限界突破する").Tap("決定");
           },
       .keepsChoices = {SKIPS_THE_EFFECT}},
      {{"cards/sell"},
       [](Player& p) { p.Tap("ユニット").Tap("オーブ売却").Tap("00001_Unit").Tap("売却する").Tap("決定"); }},
      {.paths = {"beasts/feed_select2", "beasts/powerup"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("ドラゴン育成").Tap("ドラゴン選択").Tap("00000_Unit").Wait(1);
             p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("おまかせ").Tap("決定").Wait(1);
             // Between asking for the growth and confirming it, these feeds bring one more button
             // to press, urConfirmButton, which the orbs' row above does not meet.
             p.Tap("育成する").Tap("urConfirmButton").Tap("決定");
           },
       .playedOnce = "the page keeps the dragon picked before: taken again, its steps find no picker to open",
       .success = {{"beasts/feed_select2", {"600"}}},
       .keepsChoices = {{"PowerupFeedAutoBeast.",
                         "the conditions of the choice of feeds, kept as the player asks for it"},
                        SKIPS_THE_EFFECT}},
      {{"beasts/sell"},
       [](Player& p) { p.Tap("ユニット").Tap("ドラゴン売却").Tap("00001_Unit").Tap("売却する").Tap("決定"); }},
      {{"my/change_auto_settings"},
       [](Player& p) {
         SkipMiniTutorials();
         PageManager::GoScene("01_Home", ScreenOf<AutoPowerupPage>::PATH, ScreenParams<AutoPowerupPage>({}),
                              {.refreshType = REFRESH_TYPE::ForcePage});
         // Nth counts from zero: this takes the first 強化素材 and the second 売却 on the page, so
         // another button with either word placed before them would shift the choice.
         p.Tap(Target("強化素材").Nth(0)).Tap(Target("売却").Nth(1)).Tap("オーブ選択").Tap("00001_Unit");
         p.Tap("longDecideBtn").Tap("設定する");
       }},
      {{"beasts/burst"},
       [](Player& p) {
         OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").Tap(Target("Button").Beside("銀の竜魂")).Tap("決定");
       }},
      {{"beasts/skillup_by_item"},
       [](Player& p) {
         OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").Tap(Target("Button").Beside("竜技の書")).Tap("決定");
       }},
      {{"beasts/evolup_by_item"},
       [](Player& p) {
         // The item is scrolled to before the button beside it is tapped, unlike the items of the
         // rows above, which are tapped where the list opens.
         OpenGrowth<UserBeast>(p, 7).Tap("育成アイテム").ScrollTo("成長の卵");
         p.Tap(Target("Button").Beside("成長の卵")).Tap("決定");
       }},
      {.paths = {"beasts/powerup_by_item"},
       .steps =
           [](Player& p) {
             // Goes with the arrangement below, which removes dragon 13's rows from
             // user_beast_hearts, so the fruit is used on a dragon that has none.
             OpenGrowth<UserBeast>(p, 13).Tap("育成アイテム").Tap(Target("Button").Beside("竜の木の実")).Tap("決定");
           },
       .arrange = [](TestServer& server) { server["user_beast_hearts"].EraseWhere({{"user_beast_id", 13}}); }},
      {{"cards/max_skillup_by_item"},
       [](Player& p) {
         OpenGrowth<UserCard>(p, 2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の秘伝書"));
         // This item takes two confirmations, where 前衛の書 further down takes one.
         p.Tap("決定").Tap("決定");
       }},
      {.paths = {"cards/evol"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             // OpenGrowth leads only to the power-up tabs, so the evolution tab is opened here
             // directly, with orb 3 handed over in the page's parameters instead of being kept
             // beforehand.
             PageManager::GoScene<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::Evol,
                                                .selectType = SELECT_TYPE::Evol,
                                                .selected = {UserCard::Find(3)}},
                                               {.refreshType = REFRESH_TYPE::ForcePage});
             p.Wait(1).Tap("進化する").Tap("演出をスキップする").Tap("決定");
           },
       .keepsChoices = {SKIPS_THE_EFFECT}},
      {{"beasts/toggle_lock"},
       [](Player& p) {
         // The popup is opened on the record itself, with no list or growth page in between.
         UnitDetailPopup::Open(UserBeast::Find(1));
         p.Tap("スキル").Tap("ロック中");
       }},
      {.paths = {"beasts/limitbreak"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             Pick(p.Tap("ユニット").Tap("ドラゴン育成").Tap("tabBeastLimitBreak").Tap("ドラゴン選択"), 1);
             // The confirmation's 決定 comes only after 確認しました, the player's word that the warning
             // was read.
             Decide(p).ScrollTo("2,250,000").Tap("限界突破する").Tap("確認しました").Tap("決定");
           },
       .arrange =
           [](TestServer& server) {
             server["user_beasts"].At(7)["limitbreak_step"] = 2;
             // The growth rules' test counts dragon 8 to dragon 7's own line; with it gone, the
             // limit break cannot be offered it.
             server["user_beasts"].Erase(8);
           },
       .keepsChoices = {SKIPS_THE_EFFECT}},
      {.paths = {"cards/inherit", "cards/re_inherit"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             // Read from the inside out: the tab's picker is opened, the base is picked in it, and
             // Decide returns to the growth page. The next line does the same for the orb whose
             // skill is passed on.
             Decide(Pick(p.Tap("ユニット").Tap("オーブ強化").Tap("inheritGroupTab").Tap("オーブ選択"), 2));
             Decide(Pick(p.Tap("オーブ選択"), 28)).ScrollTo("selectButtonEnable").Tap("selectButtonEnable");
             // The first confirmation is turned down with やめる and then asked for again. Two
             // buttons read 決定 by then, and Nth(1) takes the second.
             p.Tap("決定").Tap("やめる").Tap(Target("決定").Nth(1)).Tap("確認しました").Tap("inheritButton");
             // Inheriting again starts from the growth page, so the first inheritance's
             // presentation has to be tapped away before its tab can be reached. That order lets
             // one row cover both paths.
             Decide(Pick(TapThroughResult(p).Tap("tabReInherit").Tap("オーブ選択"), 1));
             Decide(Pick(p.Tap("オーブ選択"), 2)).Tap("selectButtonEnable").Tap("再継承する");
           },
       .playedOnce = "the page keeps the orb picked before: taken again, its steps find no picker to open"},
      // With no dragon to limit-break, the growth page offers the lesson.
      {.paths = {"web/lessons/limitbreak"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("ユニット").Tap("ドラゴン育成").Tap("tabBeastLimitBreak").Tap("ドラゴン選択").Tap("詳しく見る");
           },
       .arrange = DropSpareDragons,
       .success = {{"web/lessons/limitbreak", {"限界をこえて強くなる"}}}},
      {{"cards/skillup_by_item"},
       [](Player& p) {
         OpenGrowth<UserCard>(p, 2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の書"));
         p.Tap("決定");
       }},
      {{"beasts/boostup_by_item"},
       [](Player& p) {
         OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").ScrollTo("疾風の羽");
         p.Tap(Target("Button").Beside("疾風の羽")).Tap("決定");
       }},
      {.paths = {"web/campaigns/max_skillup"},
       .steps =
           [](Player& p) {
             OpenGrowth<UserCard>(p, 2).Tap("スキル強化").ScrollTo("スキル上限解放とは").Tap("スキル上限解放とは");
           },
       .pageFailure = "",
       .success = {{"web/campaigns/max_skillup", {"秘伝書で上限アップ"}}}},
  };
}

}  // namespace
}  // namespace olvane
