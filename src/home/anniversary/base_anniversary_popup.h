#pragma once

#include <optional>

#include "base/rec.h"
#include "engine/content/template.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Label;
class LoginBonusAnniversaryItemCtrl;
class Picture;
struct IReward;
struct LoginReward;
struct LoginRewardItem;
struct UserLoginReward;

// A festive sheet of login bonuses: a board of days, and then the rewards of today, tomorrow and the next milestone,
// which the player taps through. It destroys its own object at the end.
class BaseAnniversaryPopup : public BasePopup {
  COMPONENT(BaseAnniversaryPopup, BasePopup);

 public:
  // Each member is followed by the one that a tap leads to.
  enum class STATE { Start, TodayEnter, TodayWait, NextEnter, NextWait, LastEnter, LastWait, End };

  // The template for an anniversary or a comeback sheet.
  static std::string_view TemplateFor(const LoginReward& sheet);

  using BasePopup::Init;
  // Ends at once when the row's sheet or day is unknown.
  void Init(const Rec<UserLoginReward>& row);
  // The day of the sheet whose reward a label of today, tomorrow or the milestone names.
  std::optional<std::int64_t> RewardShownBy(const SceneObject& label) const;

 protected:
  // What differs between the kinds of sheet.
  virtual void ShowSheet(const LoginReward& sheet) {}
  virtual std::string RewardText(const IReward& reward, std::optional<int> amount) const;
  static std::string TermText(const LoginReward& sheet);

  Wired<Label> termLabel{this, "termLabel"};
  bool isLoopDays20 = false;

 private:
  Routine LoadArtwork(Rec<LoginReward> sheet);
  void showDailyPickupItems(const LoginReward& sheet, const LoginRewardItem& today);
  void showAllItems(const LoginReward& sheet, const LoginRewardItem& today);
  void Update() override;

  void OnClickSkip() { isTouched = isTouched || isSkipEnabled; }
  // The animation's events.
  void ShowStamp();
  void StartSkipEnabled() { isSkipEnabled = true; }
  void WaitToday() { Reach(STATE::TodayWait); }
  void WaitNext() { Reach(STATE::NextWait); }
  void WaitLast() { Reach(STATE::LastWait); }
  void End() { Object()->Destroy(); }
  void Reach(STATE reached) { state = std::max(state, reached); }

  // Each shows its own part of the sheet's one picture.
  WiredList<Picture> artwork{this, "artwork"};
  Wired<Picture> rewardTodayTexture{this, "todayTexture"};
  Wired<Label> rewardTodayLabel{this, "todayLabel"};
  Wired<Label> rewardTodayDescriptionLabel{this, "todayDescription"};
  Wired<Picture> rewardNextTexture{this, "nextTexture"};
  Wired<Label> rewardNextLabel{this, "nextLabel"};
  Wired<Picture> rewardLastTexture{this, "lastTexture"};
  Wired<Label> rewardLastLabel{this, "lastLabel"};
  Wired<Label> rewardLastDescriptionLabel{this, "lastDescription"};
  Wired<Animator> loginBonusAnimator{this, "stage"};
  Template dayTemplate;

  Ref<LoginBonusAnniversaryItemCtrl> todayItemCtrl;
  std::optional<std::int64_t> shownToday, shownNext, shownLast;
  STATE state = STATE::Start;
  bool isSkipEnabled = false;
  bool isTouched = false;
};

}  // namespace olvane
