#pragma once

#include "units/growth/screens.h"
#include "units/growth/skip_confirm_popup.h"

namespace olvane {

// Asks before a limit break. A feed that is itself limit-broken is only given up after a tick.
class BaseLimitBreakConfirmPopup : public SkipConfirmPopup {
  COMPONENT(BaseLimitBreakConfirmPopup, SkipConfirmPopup);

 public:
  void OnClickCheckButton();

 protected:
  void BeginLimitBreakConfirm(std::function<void()> onDecide, bool isLimitBreakingFeed);

  Wired<SceneObject> confirmLayout{this, "confirmLayout"};

 private:
  bool LoadSkip() const override;
  void SaveSkip(bool skip) const override;
  void ShowConsent();

  Wired<SceneObject> limitBreakingFeedConfirmLayout{this, "limitBreakingFeedConfirmLayout"};
  Wired<SceneObject> check{this, "check"};
  Wired<SceneObject> decideButtonOn{this, "decideButtonOn"};
  Wired<SceneObject> decideButtonOff{this, "decideButtonOff"};
  bool canClickDecide = false;
};

// For orbs, which can also be used in bulk.
class LimitBreakConfirmPopup : public BaseLimitBreakConfirmPopup {
  COMPONENT(LimitBreakConfirmPopup, BaseLimitBreakConfirmPopup);

 public:
  static void Open(std::function<void()> onDecide, bool isLimitBreakingFeed);

  void Init(Params param) override;

 private:
  Wired<SceneObject> bulkConfirmLayout{this, "bulkConfirmLayout"};
  Wired<Label> bulkLabel{this, "bulkLabel"};
};

// For dragons, which differ only in the template's words.
class LimitBreakBeastConfirmPopup : public BaseLimitBreakConfirmPopup {
  COMPONENT(LimitBreakBeastConfirmPopup, BaseLimitBreakConfirmPopup);

 public:
  static void Open(std::function<void()> onDecide, bool isLimitBreakingFeed);

  void Init(Params param) override;
};

}  // namespace olvane
