/*
 * Defines the two kinds of anniversary popup, which differ in what they add to the shared sheet.
 * The base calls ShowSheet during its Init, before it fills the reward panels, and each class sets
 * the term line and its daily extra there. The double bonus popup also changes how rewards are
 * worded.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "home/anniversary/base_anniversary_popup.h"
#include "home/anniversary/login_bonus_anniversary_item_ctrl.h"
#include "model/login/login_reward.h"
#include "model/login/login_reward_daily_item.h"

namespace olvane {
namespace {

constexpr char DAILY_ITEM_AMOUNT[] = "x{0:#,0}";

// The icon's parent is switched on last, once picture and amount are set. An amount of 1 or none
// leaves the label's text as it was, while 3 gives x3.
void ShowDailyItem(const LoginRewardDailyItem& daily, const Ref<Picture>& icon, const Ref<Label>& amountLabel) {
  ShowAnniversaryReward(daily, icon);
  if (daily.Amount > 1) amountLabel->SetText(Format(DAILY_ITEM_AMOUNT, *daily.Amount));
  icon->Object()->Parent()->SetActive(true);
}

}  // namespace

// A comeback sheet, or an anniversary sheet that loops or gives no daily extra.
class LoginBonusAnniversaryPopup : public BaseAnniversaryPopup {
  COMPONENT(LoginBonusAnniversaryPopup, BaseAnniversaryPopup);

  static constexpr float POS_Y_BOARD_FRAME_TEXTURE = -43;
  static constexpr Vec2 LOOP_BOARD_FRAME_SIZE{710, 677};
  static constexpr float RECT_X_BOARD_FRAME_TEXTURE = 0.01f;
  static constexpr Vec2 RECT_SIZE_BOARD_FRAME_TEXTURE{0.693f, 0.661f};

  // The term is shown only for a sheet that is neither a comeback nor a loop. The base has already
  // set isLoopDays20 by the time this runs.
  void ShowSheet(const LoginReward& sheet) override {
    const bool hasTerm = !sheet.IsComeback() && !sheet.Loop;
    termLabel->SetActive(hasTerm);
    termLabel->SetText(hasTerm ? "開催期間 " + TermText(sheet) : "");
    if (isLoopDays20) UseLoopLayout(sheet);
  }

  // Rearranges the ordinary template for the loop of 20 days; shorter or longer loops keep the
  // template's layout.
  void UseLoopLayout(const LoginReward& sheet) {
    logoShine->SetActive(true);
    const Ref<Picture> frame = boardFrame->GetInChildren<Picture>();
    boardFrame->SetLocalY(POS_Y_BOARD_FRAME_TEXTURE);
    // The larger board reaches down to the guide's words: the note of the present box takes the term's line, which a
    // loop leaves empty.
    presentBoxNote->Object()->SetLocalY(termLabel->Object()->LocalPosition().y);
    frame->SetSize(LOOP_BOARD_FRAME_SIZE);
    // Only the lower edge of the old cut-out is kept. If that were 0.2, the new one would run from
    // 0.01 to 0.703 across and from 0.2 to 0.861 up.
    frame->SetUvRect(
        Rect::FromSize({RECT_X_BOARD_FRAME_TEXTURE, frame->UvRect().min.y}, RECT_SIZE_BOARD_FRAME_TEXTURE));
    // Only the first daily extra is shown; with none, the icon's parent is not switched on here.
    if (const auto daily = Seq::FirstOrNull(sheet.LoginRewardDailyItems())) {
      ShowDailyItem(*daily, loginRewardDailyItemIcon, loginRewardDailyItemAmountLabel);
    }
  }

  Wired<SceneObject> logoShine{this, "logoShine"};
  Wired<Label> presentBoxNote{this, "presentBoxNote"};
  Wired<SceneObject> boardFrame{this, "boardFrame"};
  Wired<Picture> loginRewardDailyItemIcon{this, "dailyItemIcon"};
  Wired<Label> loginRewardDailyItemAmountLabel{this, "dailyItemAmount"};
};

DEFINE_COMPONENT(LoginBonusAnniversaryPopup);

// An anniversary sheet that gives an extra reward on each of its days.
class LoginDoubleBonusAnniversaryPopup : public BaseAnniversaryPopup {
  COMPONENT(LoginDoubleBonusAnniversaryPopup, BaseAnniversaryPopup);

  // The first daily extra stands for all the days and is shown twice, as a small icon with its
  // count and as a large picture with its full text. Without one, only the term is filled in.
  void ShowSheet(const LoginReward& sheet) override {
    termLabel->SetText(TermText(sheet));
    const auto daily = Seq::FirstOrNull(sheet.LoginRewardDailyItems());
    if (!daily) return;
    ShowDailyItem(*daily, doubleBonusItemTexture, doubleBonusItemAmount);
    ShowAnniversaryReward(*daily, doubleBonusItemBigTexture);
    doubleBonusItemBigLabel->SetText(RewardText(*daily, daily->Amount));
  }

  // Puts name and amount on one line where the base breaks it. The base calls this for today,
  // tomorrow and the milestone as well, so their labels change too. A missing amount counts as 1.
  std::string RewardText(const IReward& reward, std::optional<int> amount) const override {
    return Format("{0} {1:#,0}{2}", reward.Label(), amount.value_or(1), reward.Unit());
  }

  Wired<Picture> doubleBonusItemBigTexture{this, "doubleBonusTexture"};
  Wired<Label> doubleBonusItemBigLabel{this, "doubleBonusLabel"};
  Wired<Picture> doubleBonusItemTexture{this, "dailyItemIcon"};
  Wired<Label> doubleBonusItemAmount{this, "dailyItemAmount"};
};

DEFINE_COMPONENT(LoginDoubleBonusAnniversaryPopup);

}  // namespace olvane
