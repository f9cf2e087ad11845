#pragma once

#include "units/growth/screens.h"
#include "units/growth/skip_confirm_popup.h"

namespace olvane {

// Asks before an evolution. For one in bulk it also names the price.
class EvolConfirmPopup : public SkipConfirmPopup {
  COMPONENT(EvolConfirmPopup, SkipConfirmPopup);

 public:
  void Init(Params param) override;

 private:
  bool LoadSkip() const override;
  void SaveSkip(bool skip) const override;

  Wired<Label> label{this, "label"};
};

}  // namespace olvane
