/*
 * Fills one day's slot on the board and plays its stamp, and draws reward pictures for the popups
 * too. Init sets the slot by comparing its day with today; today's slot starts unstamped.
 * StartStampAnimation then stamps it, and the clip's event greys a card at its own moment.
 */
#include "home/anniversary/login_bonus_anniversary_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/item.h"
#include "model/login/login_reward_item.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

// The first of item, card and beast that the reward has decides the picture; with none of them the
// picture is left as it was.
void ShowAnniversaryReward(const IReward& reward, const Ref<Picture>& picture) {
  if (const Rec<Item> item = reward.Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, picture);
  } else if (const Rec<Card> card = reward.Card()) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Combined, picture);
  } else if (const Rec<Beast> beast = reward.Beast()) {
    ImageDownloadManager::LoadTexture(beast, BEAST_PING_TYPE::Combined, picture);
  }
}

DEFINE_COMPONENT(LoginBonusAnniversaryItemCtrl, ACTIONS(playIconMaskAnimationEvent));

// With today at 5, day 4 is past and stamped at once, day 5 waits for its stamp and day 6 stays
// plain.
void LoginBonusAnniversaryItemCtrl::Init(const LoginRewardItem& item, int today, bool twinkle, bool rainbow) {
  shownId = item.Id;
  const bool isPast = item.Counter < today;
  isToday = item.Counter == today;
  isCard = item.IsCard();

  maskIconObject->SetActive(isPast);
  stampAnimator->SetActive(isPast);
  twincleParticle->SetActive(!isPast && twinkle);
  rainbowParticle->SetActive(!isPast && rainbow);
  normalBadge->SetActive(!rainbow);
  rainbowBadge->SetActive(rainbow);

  ShowAnniversaryReward(item, itemTexture);
  // An orb is greyed rather than masked.
  maskObject->SetActive(!isCard);
  itemTexture->SetGrey(isCard && isPast);
  // An amount of 1, or none at all, shows no number; 1500 reads x1,500.
  itemNumLabel->SetText(item.Amount >= 2 ? Format("x{0:#,0}", *item.Amount) : "");
  countLabel->SetText(std::to_string(item.Counter));
}

void LoginBonusAnniversaryItemCtrl::StartStampAnimation() {
  maskIconObject->SetActive(true);
  stampAnimator->SetActive(true);
  stampAnimator->SetEnabled(true);
  twincleParticle->SetActive(false);
  rainbowParticle->SetActive(false);
}

// Init greys only past cards, so today's card turns grey here; for other rewards this call sets
// grey to false.
void LoginBonusAnniversaryItemCtrl::playIconMaskAnimationEvent() { itemTexture->SetGrey(isCard); }

}  // namespace olvane
