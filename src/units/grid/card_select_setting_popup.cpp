/*
 * Works on copies of the opener's two switches and card order. Taps change the copies and redraw
 * the ticks or the label; the order is chosen in a separate picker that answers through
 * OnPickOrder. Deciding passes all three values to the opener, while cancelling just closes and
 * drops them.
 */
#include "units/grid/card_select_setting_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "shell/pickers/picker.h"

namespace olvane {

DEFINE_COMPONENT(CardSelectSettingPopup,
                 ACTIONS(OnClickOrder, OnClickLevel1, OnClickIndeck, OnClickDecide, OnClickCancel));

std::string CardSelectSettingPopup::CardOrderDisplayName(CARD_ORDER order) {
  // The enum's numeric value is the index into this list, so the names must stay in the order of
  // CARD_ORDER, and a new order needs its name at the matching place.
  static const std::vector<std::string> names{KsStrings::CARD_SORT_ORDER,
                                              KsStrings::CARD_SORT_ORDER_NEW,
                                              KsStrings::CARD_SORT_ORDER_HIGH_COST,
                                              KsStrings::CARD_SORT_ORDER_LOW_COST,
                                              KsStrings::CARD_SORT_ORDER_HIGH_RARITY,
                                              KsStrings::CARD_SORT_ORDER_LOW_RARITY,
                                              KsStrings::CARD_SORT_ORDER_HIGH_LVEL,
                                              KsStrings::CARD_SORT_ORDER_LOW_LEVEL,
                                              KsStrings::CARD_SORT_ORDER_HIGH_ASSAULT_ATTACK,
                                              KsStrings::CARD_SORT_ORDER_LOW_ASSAULT_ATTACK,
                                              KsStrings::CARD_SORT_ORDER_HIGH_ASSAULT_DEFENSE,
                                              KsStrings::CARD_SORT_ORDER_LOW_ASSAULT_DEFENSE,
                                              KsStrings::CARD_SORT_ORDER_HIGH_MAGIC_ATTACK,
                                              KsStrings::CARD_SORT_ORDER_LOW_MAGIC_ATTACK,
                                              KsStrings::CARD_SORT_ORDER_HIGH_MAGIC_DEFENSE,
                                              KsStrings::CARD_SORT_ORDER_LOW_MAGIC_DEFENSE};
  return Seq::AtOrNull(names, static_cast<int>(order));
}

void CardSelectSettingPopup::Init(Params param) {
  const ScreenOf<CardSelectSettingPopup>::Args args = ArgsOf<CardSelectSettingPopup>(param);
  // An opener that names no orders gets all of them.
  useCardOrders = args.useCardOrders.value_or(EnumValues<CARD_ORDER>());
  level1 = args.level1;
  inDeck = args.inDeck;
  cardOrder = args.cardOrder;
  onDecideAction = args.onDecideAction;
  // Hiding a button does not reset its switch: the value passed in is handed back unchanged on
  // deciding.
  level1Button->SetActive(args.showLevel1);
  inDeckButton->SetActive(args.showInDeck);
  UpdateCheck();
  UpdateCardOrderLabel();
}

void CardSelectSettingPopup::UpdateCheck() {
  level1Check->SetActive(level1);
  inDeckCheck->SetActive(inDeck);
}

void CardSelectSettingPopup::OnClickOrder() {
  Picker::show(Seq::Select(useCardOrders, CardOrderDisplayName), Seq::IndexOf(useCardOrders, cardOrder),
               Bind(this, &CardSelectSettingPopup::OnPickOrder));
}

// The position counts within useCardOrders and is not the enum's value. If the list holds the
// orders valued 1, 4 and 6, position 2 means the order valued 6. A position outside the list makes
// at() throw.
void CardSelectSettingPopup::OnPickOrder(std::int64_t position) {
  Debug::Log(Concat("callback ", position));
  cardOrder = useCardOrders.at(position);
  // The picker answers later, when the popup may already be gone, so the label is touched only
  // while it is alive.
  if (Alive()) UpdateCardOrderLabel();
}

void CardSelectSettingPopup::OnClickLevel1() {
  level1 = !level1;
  UpdateCheck();
}

void CardSelectSettingPopup::OnClickIndeck() {
  inDeck = !inDeck;
  UpdateCheck();
}

void CardSelectSettingPopup::OnClickDecide() {
  onDecideAction(level1, inDeck, cardOrder);
  Close();
}

}  // namespace olvane
