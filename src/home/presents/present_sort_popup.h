/*
 * Declares the popup that takes the current order and a delegate as its arguments, holds the order
 * being chosen, and hands it back through the delegate on decision.
 */
#pragma once

#include "model/account/my_api.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Chooses the order of the present box.
class PresentSortPopup : public BasePopup {
  COMPONENT(PresentSortPopup, BasePopup);

 public:
  using SORT_ORDER = MyApi::SortOrder;
  using UpdateDelegate = std::function<void(SORT_ORDER)>;

  static constexpr char NAME_PRESENT_SORT_POPUP[] = "PresentSortPopup";

  void Init(Params param) override;
  void OnClickAscOrder() { Choose(SORT_ORDER::Asc); }
  void OnClickDescOrder() { Choose(SORT_ORDER::Desc); }
  void OnClickDecide();

 private:
  // Marks one order and clears the other, without saving it.
  void Choose(SORT_ORDER order);

  Wired<SceneObject> ascSelectedObject{this, "ascSelectedObject"};
  Wired<SceneObject> descSelectedObject{this, "descSelectedObject"};
  Callback<void(SORT_ORDER)> updateDelegate{this};
  // The order marked, not yet saved; Init replaces this default.
  SORT_ORDER sortOrder = SORT_ORDER::Desc;
};

}  // namespace olvane
