#pragma once

#include "deck/search/screens.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Asks for the order of a list of dragon breaks, and tells the receiver that it is opened with.
class SearchHeartPopup : public BasePopup {
  COMPONENT(SearchHeartPopup, BasePopup);

 public:
  using HEART_ORDER = ScreenOf<SearchHeartPopup>::HEART_ORDER;

  class ISearchHeartPopup {
   public:
    virtual ~ISearchHeartPopup() = default;
    virtual void OnSearchHeart(HEART_ORDER order) = 0;
  };

  void Init(Params param) override;

 private:
  void UpdateHeartOrderLabel();
  void OnHeartOrderClicked();
  void OnOrderPicked(std::int64_t index);
  void OnSearchClicked();
  void OnCancelClicked() { Close(); }

  Wired<Label> heartOrderLabel{this, "heartOrderLabel"};
  Ref<Component> iSearchHeartPopup;
  HEART_ORDER selectedHeartOrder = HEART_ORDER::NONE;
};

}  // namespace olvane
