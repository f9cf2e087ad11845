/*
 * Fills one player row and passes its clicks on to callbacks given by the list. `Init` stores the
 * callbacks first, then chooses between the settings button, the follow button and the follow
 * marks. The row makes no request itself; the settings popup reports back through `Follow`.
 */
#include "social/fav/fav_list_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/social/user_fav.h"
#include "model/units/card.h"
#include "shell/popups/popup_manager.h"
#include "social/fav/fav_settings_popup.h"
#include "social/fav/screens.h"
#include "social/fav_actions.h"

namespace olvane {

DEFINE_COMPONENT(FavListItemCtrl, ACTIONS(OnClickFollow, OnClickHello, OnClickFollowSetting));

void FavListItemCtrl::Init(const Rec<FavUser>& shown, UserAction remove, UserAction hello, UserAction reg,
                           UserType type, Params param) {
  removeAction = std::move(remove);
  helloAction = std::move(hello);
  registerAction = std::move(reg);
  favUser = shown;
  userType = type;
  if (const Rec<Card> leader = shown->LeaderCard()) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::Face256, iconTexture);
  }
  // `user` is not set in this class, so the base has to run before `ShowGreeting` reads it.
  Base::Init(shown, param);
  const bool isOwnFollow = type == UserType::Follow || type == UserType::Silent;
  followSettingButton->SetActive(isOwnFollow);
  // On other lists the follow button shows only while no follow exists; a silent follow shows just
  // the silent mark.
  const Rec<UserFav> follow = isOwnFollow ? nullptr : shown->UserFav();
  followButton->SetActive(!isOwnFollow && !follow);
  followedMark->SetActive(follow && !follow->Silent);
  silentMark->SetActive(follow && follow->Silent);
  ShowGreeting();
}

void FavListItemCtrl::ShowGreeting() {
  // Works one way only: it never turns the button back on.
  if (!user || !FavActions::GreetedToday(user->Id)) return;
  helloButton->SetText(FavActions::GREETED);
  helloButton->SetInteractable(false);
}

void FavListItemCtrl::OnClickFollow() {
  if (registerAction) registerAction(user);
}

void FavListItemCtrl::OnClickHello() {
  if (helloAction) helloAction(user);
}

void FavListItemCtrl::OnClickFollowSetting() {
  PopupManager::CreatePopup<FavSettingsPopup>(
      {.action = Bind(this, &FavListItemCtrl::Follow), .isSilent = userType == UserType::Silent});
}

void FavListItemCtrl::Follow(bool isFollow) {
  // What registering means depends on the callback the list passed in.
  const UserAction& action = isFollow ? registerAction : removeAction;
  if (action) action(user);
}

}  // namespace olvane
