/*
 * Shows an orb's name and attaches a status panel loaded from its own template.
 */
#include "units/growth/powerup_card_ctrl.h"

#include "engine/content/template.h"
#include "engine/widgets/label.h"
#include "model/owned/user_card.h"
#include "units/display/card_status_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(PowerupCardCtrl);

void PowerupCardCtrl::InitParams(const Rec<UserCard>& userCard) {
  Object()->SetLocalPosition(0, 0);
  // Without an orb the panel is still positioned, but stays without name text and status.
  if (!userCard) return;
  nameLabel->SetText(userCard->Card()->Label);
  const auto status = Template::Load(CardStatusCtrl::TEMPLATE).Instantiate<CardStatusCtrl>(Object());
  status->Object()->SetName("CardStatus");
  status->Init(userCard);
}

}  // namespace olvane
