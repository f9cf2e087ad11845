#pragma once

#include "base/enum.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Asks for the order of a list of dragon breaks. The parameter "iSearchHeartPopup" is the receiver, as a
// `Ref<Component>`. No page opens it yet.
class SearchHeartPopup : public BasePopup {
  COMPONENT(SearchHeartPopup, BasePopup);

 public:
  NESTED_ENUM(HEART_ORDER, NONE, HIGH_SKILL_POINT, LOW_SKILL_POINT, HIGH_AP, LOW_AP, HIGH_USE_COUNT, LOW_USE_COUNT,
              HIGH_MAX_USE_COUNT, LOW_MAX_USE_COUNT);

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
