/*
 * Runs two windows of the dragon battle, one that wins MP back with a potion and one that ends a
 * chase. The first picks its texts and buttons by the number of potions owned, then a loop
 * rewrites the MP and the countdown each second. Its opener hands in a callback, which is called
 * once the server has accepted the recovery and before the window closes. The second keeps no
 * state and only sends its request.
 */
#include "events/dragon/map/confirm_regain_stamina_popup.h"

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/text.h"
#include "common/notifications/notification_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/account/my_api.h"
#include "model/home/home_api.h"
#include "model/home/home_setting.h"
#include "model/items/item.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "store/shop/screens.h"

namespace olvane {
namespace {

constexpr std::int64_t MP_POTION_ID = static_cast<std::int64_t>(Item::Types::MpElixir);
constexpr char USE_ONE[] = "◆MP回復薬を1個使用します。";
constexpr char NONE_OWNED[] = "[ff9daf]◆MP回復薬を所持していません。[-]";

}  // namespace

DEFINE_COMPONENT(ConfirmRegainStaminaPopup, ACTIONS(OnClickRegainStamina, OnClickOpenShop));
DEFINE_COMPONENT(ConfirmGiveUpPopup, ACTIONS(OnClickCancelChase));

void ConfirmRegainStaminaPopup::Init(Params param) {
  onRegainStamina = ArgsOf<ConfirmRegainStaminaPopup>(param).onRegainStamina;
  const Rec<User> me = User::Me();
  const Rec<Item> potion = Item::Find(MP_POTION_ID);
  const int owned = me->Amount(MP_POTION_ID);
  itemCountLabel->SetText(owned > 0 ? Extentions::ToCommaString(owned) : Format("[ff9daf]{0}[-]", owned));
  if (potion) {
    itemNameLabel->SetText(potion->Label);
    itemTextLabel->SetText(potion->FlavorText);
    ImageDownloadManager::LoadTexture(potion, ICON_PING_TYPE::Small, itemTexture);
  }
  const Rec<HomeSetting> rules = HomeSetting::instance();
  mpLeftLabel->SetText(std::to_string(me->Stamina));
  mpRightLabel->SetText(std::to_string(rules ? rules->MaxStamina : 0));
  mpRegainTimeLabel->SetText(KsCommon::RemainTimeFormatMS(me->GetRegainStaminaSpan()));
  // The two buttons exclude each other: a single potion shows this one alone, none shows only the
  // way to the shop.
  DecideButton->SetActive(owned > 0);
  OpenShopButton->SetActive(owned <= 0);
  alertLabel->SetText(owned > 0 ? USE_ONE : NONE_OWNED);
  UpdateTimeLabel();
}

// Reads the user anew each round, so the MP shown follows a record that changes while the window
// is open. Ends for good at the cap; without a HomeSetting there is no cap to test and it runs on.
Routine ConfirmRegainStaminaPopup::UpdateTimeLabel() {
  const Rec<HomeSetting> rules = HomeSetting::instance();
  while (true) {
    const Rec<User> me = User::Me();
    const int mp = me->GetStaminaWithRegain();
    mpLeftLabel->SetText(std::to_string(mp));
    if (rules && mp >= rules->MaxStamina) {
      // At the cap no MP is coming: neither time counts down, the one taken as the window opened neither.
      regainTimeBalloon->SetActive(false);
      mpRegainTimeRow->SetActive(false);
      co_return;
    }
    regainTimeBalloon->SetActive(true);
    regainTimeLabel->SetText(KsCommon::RemainTimeFormatMS(me->GetRegainStaminaSpan()));
    co_await Times::UntilNextSecond();
  }
}

void ConfirmRegainStaminaPopup::OnClickRegainStamina() { regain(); }

Routine ConfirmRegainStaminaPopup::regain() {
  const Data answer = co_await MyApi::RecoverStamina();
  // On an error the window stays open and the opener is not called, so the player can press again.
  if (ApiCommon::HasError(answer)) {
    Debug::Log(Join("\n", ApiCommon::Errors(answer)));
    co_return;
  }
  onRegainStamina();
  NotificationManager::CancelLocalNotification(NotificationManager::LOCAL_NOTIFICATION_TYPE::MaxMP);
  Close();
}

void ConfirmRegainStaminaPopup::OnClickOpenShop() {
  // This window is among those destroyed, so what follows uses none of its members.
  PopupManager::DestroyAllPopup();
  PageManager::GoScene<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}, {.refreshType = REFRESH_TYPE::Force});
}

void ConfirmGiveUpPopup::OnClickCancelChase() {
  // Neither lambda captures the window, so the answer may come after it is gone. An error is only
  // logged and opens no page.
  HomeApi::CancelChase(
      [](const Data&) { PageManager::Go<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::ForcePage}); },
      [](const Data& answer) { Debug::Log(Join("\n", ApiCommon::Errors(answer))); });
}

}  // namespace olvane
