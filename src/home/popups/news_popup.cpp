/*
 * Lists the player's letters, headed by a row for a raid result not yet seen, and opens what is
 * tapped. Fill makes the rows, then plays the appearing tween and updates the banner; FadeOut
 * plays the opposite tween. Both kinds of row go through InitCustom, which keeps a text and an
 * action for each.
 */
#include "home/popups/news_popup.h"

#include "common/banners/banner_ctrl.h"
#include "engine/animation/tweener.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "events/raid/battle/screens.h"
#include "home/hud/news_button_ctrl.h"
#include "model/raid/raid_api.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/social/iletter.h"
#include "model/social/letter.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/links/page_link_util.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(NewsListItemCtrl, ACTIONS(OnClickLetter));

void NewsListItemCtrl::Init(const Rec<ILetter>& letter, std::function<void(Rec<ILetter>)> action) {
  // The letter and action are captured by value, so the row does not depend on the caller's
  // references.
  InitCustom(letter->Label, [letter, action] { action(letter); });
}

void NewsListItemCtrl::InitCustom(const std::string& text, std::function<void()> action) {
  label->SetText(text);
  onClick = std::move(action);
}

DEFINE_COMPONENT(NewsPopup, FIELDS(itemTemplate), ACTIONS(EndFadeOut));

Routine NewsPopup::Fill() {
  co_await NextFrame();
  if (NewsButtonCtrl::HasUnseenRaidResult()) {
    // Added before the letters, so it comes first in the table.
    AddItem()->InitCustom(FELLED_BOSS, Bind(this, &NewsPopup::OnClickGoRaidBattleResult));
  }
  const auto letters = User::MyLetters();
  // The row callback holds its own copy of the list, and the last one lays out the table.
  RowFeed::Fill(
      this, letters.size(), MAX_LETTERS, "The letters",
      [this, letters](std::size_t index) { AddItem()->Init(letters[index], OnClickLetter); },
      [this] { table->Reposition(); });
  // The object carries several tweeners, told apart only by their index, so their order on it
  // matters.
  Object()->GetAll<Tweener>().at(VISIBLE)->Replay();
  bannerCtrl->UpdateBanner();
}

Ref<NewsListItemCtrl> NewsPopup::AddItem() { return itemTemplate.Instantiate<NewsListItemCtrl>(table->Object()); }

void NewsPopup::OnClickLetter(const Rec<ILetter>& letter) {
  // Marked as read first, because opening the link may lead away from here.
  Letter::Read(letter);
  PageLinkUtil::Open(*letter);
}

Routine NewsPopup::OnClickGoRaidBattleResult() {
  const Data answer = co_await RaidApi::BattleResult(User::Me()->UserRaidBossBattle()->Id, LoadingType::None);
  // After an error or an expired session the player stays on this popup, and no page is opened
  // with an unusable answer.
  if (ApiCommon::HasError(answer) || ApiCommon::IsSessionExpired(answer)) co_return;
  PageManager::GoScene<RaidEventBattlePage>({.battle = answer}, {.refreshType = REFRESH_TYPE::ForcePage});
}

void NewsPopup::FadeOut() {
  const Ref<Tweener> fade = Object()->GetAll<Tweener>().at(INVISIBLE);
  // A fade under way is left to finish, since replaying it would start it over.
  if (!fade->IsPlaying()) fade->Replay();
  PopupManager::FadeOutPopupLetterBox();
}

}  // namespace olvane
