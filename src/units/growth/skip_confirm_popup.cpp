/*
 * Carries the tick from the derived popup's LoadSkip to its SaveSkip. BeginConfirm must come
 * first, as it sets the callback, and saving precedes that callback, so what it runs already finds
 * the new choice.
 */
#include "units/growth/skip_confirm_popup.h"

namespace olvane {

DEFINE_COMPONENT(SkipConfirmPopup, ACTIONS(OnClickSkip, OnClickDecide));

void SkipConfirmPopup::BeginConfirm(std::function<void()> onDecide) {
  OnDecide = std::move(onDecide);
  ShowSkip(LoadSkip());
}

void SkipConfirmPopup::ShowSkip(bool skip) {
  skipsEffect = skip;
  for (const Ref<SceneObject>& mark : checkSkip) mark->SetActive(skip);
}

void SkipConfirmPopup::OnClickDecide() {
  SaveSkip(skipsEffect);
  OnDecide();
}

}  // namespace olvane
