/*
 * Fills one row of the received presents with name, amount and, if the present's link has a sprite
 * in the table, a button to that page. Init and the button's tap both take the link from mkLink,
 * so the sprite shown and the page opened agree. Init must run before a tap, as mkLink reads the
 * present that it stores.
 */
#include "home/presents/accepted_present_ctrl.h"

#include "base/format.h"
#include "model/analytics/analytics_manager.h"
#include "model/items/item.h"
#include "shell/links/page_links.h"

namespace olvane {

namespace {

constexpr float AMOUNT_X_WITHOUT_BUTTON = 305;

// Several keys may share a sprite, and a key that is not listed leaves its row without a button.
constexpr std::pair<std::string_view, std::string_view> GO_SPRITES[] = {
    {"status_allocate", "btn_go_allocate"},
    {"deck", "btn_go_deck"},
    {"popup_home_devil_boss", "btn_go_devil"},
    {"web_gacha_rare", "btn_go_gacha"},
    {"web_gacha_box", "btn_go_gacha"},
    {"home", "btn_go_home"},
    {"home_boss_select", "btn_go_boss"},
    {"web_medal", "btn_go_raremedal"},
    {"powerup_beast", "btn_powerup_dragon"},
    {"powerup_card", "btn_powerup_orb"},
    {"unit", "btn_go_unit"},
    {"web_event_king_shop", "btn_go_event_king_shop"},
    {"web_dragon_battle_shop", "btn_go_dragon_battle_shop"},
    {"web_brave_point_shop", "btn_go_brave_point_shop"},
    {"web_proof_battle_shop", "btn_go_proof"},
    {"web_proof_home_shop", "btn_go_proof"},
    {"web_proof_card_shop", "btn_go_proof"},
};

bool IsGachaTicket(const Present& present) {
  const auto type = static_cast<Item::Types>(present.ItemId.value_or(0));
  return type == Item::Types::TicketPremium || type == Item::Types::TicketSuperPremium ||
         type == Item::Types::TicketSuperPremium13Cost;
}

}  // namespace

DEFINE_COMPONENT(AcceptedPresentCtrl, ACTIONS(OnClickGoPageButton));

std::string_view AcceptedPresentCtrl::GoSpriteName(std::string_view linkKey) {
  for (const auto& [key, sprite] : GO_SPRITES) {
    if (key == linkKey) return sprite;
  }
  return {};
}

void AcceptedPresentCtrl::Init(const Rec<AcceptedPresent>& received, bool isLineDisp) {
  present = received;
  const Rec<Item> item = present->GetItem();
  nameLabel->SetText(item ? item->Label : present->ItemName());
  // An amount of 1200 shows as 1,200 followed by the item's unit; without an item record the
  // present supplies its own text.
  amountLabel->SetText(item ? Format("{0:#,0}{1}", present->Amount, item->Unit) : present->DispAmountWithUnit());
  separator->SetActive(isLineDisp);
  if (IsGachaTicket(*present)) AnalyticsManager::DynalystTrackGachaTicketData(true);

  const std::string sprite(GoSpriteName(mkLink().PageName));
  goButton->SetActive(!sprite.empty());
  if (sprite.empty()) {
    amountLabel->Object()->SetLocalX(AMOUNT_X_WITHOUT_BUTTON);
  } else {
    goSprite->SetSprite(sprite);
  }
}

AcceptedPageLink AcceptedPresentCtrl::mkLink() const {
  // A unit goes to the unit page whatever link name the present carries.
  return AcceptedPageLink(present->Kind() == Present::KIND::Unit ? PageLinks::UNIT : present->PageLinkName);
}

}  // namespace olvane
