/*
 * Lets the player choose an order from a picker and hands it to the receiver when they press
 * search. The choice lives in `selectedHeartOrder`, which the label mirrors; cancelling closes the
 * popup without telling anyone.
 */
#include "deck/search/search_heart_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "shell/pickers/picker.h"

namespace olvane {
namespace {

std::string OrderName(SearchHeartPopup::HEART_ORDER order) { return std::string(EnumName(order)); }

}  // namespace

DEFINE_COMPONENT(SearchHeartPopup, ACTIONS(OnHeartOrderClicked, OnSearchClicked, OnCancelClicked));

void SearchHeartPopup::Init(Params param) {
  iSearchHeartPopup = ArgsOf<SearchHeartPopup>(param).iSearchHeartPopup;
  UpdateHeartOrderLabel();
}

void SearchHeartPopup::UpdateHeartOrderLabel() { heartOrderLabel->SetText(OrderName(selectedHeartOrder)); }

void SearchHeartPopup::OnHeartOrderClicked() {
  Picker::show(Seq::Select(EnumValues<HEART_ORDER>(), OrderName), Bind(this, &SearchHeartPopup::OnOrderPicked));
}

void SearchHeartPopup::OnOrderPicked(std::int64_t index) {
  Debug::Log(Format("callback {0}", index));
  // The picker was filled from the same list, so its index is a place in it: 0 is `NONE` and 2 is
  // `LOW_SKILL_POINT`.
  selectedHeartOrder = EnumValues<HEART_ORDER>().at(index);
  UpdateHeartOrderLabel();
}

void SearchHeartPopup::OnSearchClicked() {
  Close();
  // A missing receiver is skipped, but one that does not implement the interface makes the
  // reference cast throw.
  if (iSearchHeartPopup) dynamic_cast<ISearchHeartPopup&>(*iSearchHeartPopup).OnSearchHeart(selectedHeartOrder);
}

}  // namespace olvane
