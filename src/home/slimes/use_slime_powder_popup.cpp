/*
 * Offers the player one use of slime powder and carries out the choice. Init stores the opener's
 * callbacks and starts a routine that fills in the item, waits for its picture and then sets the
 * offer and the buttons. Using powder picks a free use before a paid one, and the reply closes the
 * popup and tells the opener. The other buttons lead to the shop, to the level-up popup or out.
 */
#include "home/slimes/use_slime_powder_popup.h"

#include "assets/image_download_manager.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "framework/web_page_urls.h"
#include "home/slimes/screens.h"
#include "model/home/home_api.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "store/shop/screens.h"

namespace olvane {
namespace {

// The popup's tweeners.
constexpr int VISIBLE = 0;
constexpr int INVISIBLE = 1;

constexpr float ROOM_FOR_BADGE = 50;

// Any one of three separate grants is enough. ShowOffer must cover the same three, or the text
// would not match the button.
bool HasFreeUse(const User& me) {
  return me.UsableFreeSlimePowder() || me.UsableFreeSlimePowderForRookie() || me.UsableFreeSlimePowderByCampaign();
}

}  // namespace

DEFINE_COMPONENT(UseSlimePowderPopup,
                 ACTIONS(OnClickUseButton, OnClickBuyButton, OnClickSlimeLevelupButton, OnClickCancel, EndFadeOut));

void UseSlimePowderPopup::Init(Params param) {
  auto args = ArgsOf<UseSlimePowderPopup>(param);
  onUse = std::move(args.onUse);
  IsSlimeCountOverLimit = std::move(args.isSlimeCountOverLimit);
  InitImpl();
}

Routine UseSlimePowderPopup::InitImpl() {
  FadeIn();
  const Rec<Item> powder = Item::FindItem(Item::Types::Potion);
  itemCountLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::Potion)));
  itemNameLabel->SetText(powder->Label);
  itemDescriptionLabel->SetText(powder->FlavorText);
  co_await ImageDownloadManager::LoadTexture(powder, ICON_PING_TYPE::Small, itemTexture);

  // Fetched after the wait for the picture, so the offer rests on the user's data as it is then.
  const Rec<User> me = User::Me();
  ShowOffer(*me);
  // Exactly one of the use and buy buttons shows: with no powder but a free use left it is the use
  // button, with neither it is the buy button.
  const bool canUse = HasFreeUse(*me) || me->Amount(Item::Types::Potion) >= 1;
  useButton->SetSprite(HasFreeUse(*me) ? "btn_use_free_slime_powder" : "btn_use_slime_power");
  useButton->SetActive(canUse);
  buyButton->SetActive(!canUse);
  cancelButton->SetActive(true);
}

void UseSlimePowderPopup::ShowOffer(const User& me) {
  // The order matters when several grants apply: the rookie one is shown before the campaign's,
  // and both before the plain free use, which has no badge or count.
  if (me.UsableFreeSlimePowderForRookie()) {
    ShowFreeUses(rookieBadge, me.FreePowderMaxUsageCountForRookie(), me.FreePowderRestCountForRookie());
  } else if (me.UsableFreeSlimePowderByCampaign()) {
    ShowFreeUses(freePowderBonusBadge, me.FreePowderMaxUsageCountByCampaign(), me.FreePowderRestCountByCampaign());
  } else if (me.UsableFreeSlimePowder()) {
    descriptionLabel->SetText(KsStrings::HOME_QUEST_USE_FREE_SLIME_POWDER);
  } else if (me.Amount(Item::Types::Potion) < 1) {
    descriptionLabel->SetText(KsStrings::HOME_QUEST_NO_SLIME_POWDER);
  } else {
    descriptionLabel->SetText(KsStrings::HOME_QUEST_USE_SLIME_POWDER);
  }
}

void UseSlimePowderPopup::ShowFreeUses(const Ref<SceneObject>& badge, int perDay, int left) {
  badge->SetActive(true);
  descriptionLabel->SetText(fmt::format("1日{}回消費なしで使用できます。(あと[FFE951]{}回[-])", perDay, left));
  // Moves the label relative to where it is, from x 10 to 60 for instance, so a second call would
  // move it again. InitImpl gets here at most once per popup.
  descriptionLabel->Object()->SetLocalX(descriptionLabel->Object()->LocalPosition().x + ROOM_FOR_BADGE);
}

void UseSlimePowderPopup::OnClickUseButton() {
  if (canceled) return;
  // Asked at the tap, before any request, so a full field costs no powder. The opener has to
  // supply this callback, which is called without a check, unlike onUse.
  if (IsSlimeCountOverLimit()) {
    KsDialogManager::ShowAlertDialog(KsStrings::HOME_QUEST_SLIME_COUNT_OVER);
  } else if (HasFreeUse(*User::Me())) {
    HomeApi::UseFreePowder(Bind(this, &UseSlimePowderPopup::OnUsed));
  } else {
    HomeApi::UsePowder(static_cast<int>(Item::Types::Potion), 1, Bind(this, &UseSlimePowderPopup::OnUsed));
  }
}

// Runs on the reply to either request. The popup closes first, so the opener's callback may open
// something else.
void UseSlimePowderPopup::OnUsed() {
  Close();
  if (onUse) onUse();
}

void UseSlimePowderPopup::OnClickBuyButton() {
  // The popups go before the scene changes, this one included.
  PopupManager::DestroyAllPopup();
  PageManager::GoScene<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}, {.refreshType = REFRESH_TYPE::Force});
}

void UseSlimePowderPopup::OnClickSlimeLevelupButton() {
  if (canceled) return;
  FadeOut();
  PopupManager::CreatePopup<SlimeLevelupPopup>();
}

void UseSlimePowderPopup::OnClickCancel() {
  // Set before the fade, so that taps on the use and level-up buttons are ignored while the popup
  // is still visible.
  canceled = true;
  FadeOut();
}

void UseSlimePowderPopup::FadeIn() { Object()->GetAll<Tweener>().at(VISIBLE)->Replay(); }

void UseSlimePowderPopup::FadeOut() {
  // Only starts the fade; the popup itself is closed in EndFadeOut.
  Object()->GetAll<Tweener>().at(INVISIBLE)->Replay();
  PopupManager::FadeOutPopupLetterBox();
}

}  // namespace olvane
