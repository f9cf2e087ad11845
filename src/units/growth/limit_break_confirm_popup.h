#pragma once

#include "units/growth/screens.h"
#include "units/growth/skip_confirm_popup.h"

namespace olvane {

// Asks before a limit break. A feed that is itself limit-broken is only given up after a tick.
class BaseLimitBreakConfirmPopup : public SkipConfirmPopup {
  COMPONENT(BaseLimitBreakConfirmPopup, SkipConfirmPopup);

 public:
  static constexpr char PARAM_KEY_IS_LIMIT_BREAKING_FEED[] = "isLimitBreakingFeed";

  void Init(Params param) override;
  void OnClickCheckButton();

 protected:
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
  // The number of feeds, which asks for the bulk layout.
  static constexpr char PARAM_KEY_LIMIT_BREAK_FEEDS[] = "limitBreakFeeds";
  static constexpr char PARAM_KEY_BASE_USER_CARD[] = "baseUserCard";

  void Init(Params param) override;

 private:
  Wired<SceneObject> bulkConfirmLayout{this, "bulkConfirmLayout"};
  Wired<Label> bulkLabel{this, "bulkLabel"};
};

// For dragons, which differ only in the template's words.
class LimitBreakBeastConfirmPopup : public BaseLimitBreakConfirmPopup {
  COMPONENT(LimitBreakBeastConfirmPopup, BaseLimitBreakConfirmPopup);

 public:
};

}  // namespace olvane
