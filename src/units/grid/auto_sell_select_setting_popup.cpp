/*
 * Edits working copies of the four saved auto-pick settings. Init loads them, each tap flips one
 * and redraws the ticks, and only the decide button writes them back, so cancelling leaves the
 * saved values alone.
 */
#include "units/grid/auto_sell_select_setting_popup.h"

#include "base/format.h"
#include "model/preferences/setting_growth.h"
#include "platform/preferences.h"
#include "units/grid/grid_sell_page.h"
#include "units/grid/screens.h"

namespace olvane {

using Saved = Setting::UnitSellSelectAuto;

DEFINE_COMPONENT(AutoSellSelectSettingPopup,
                 ACTIONS(OnClickLevel1, OnClickEvoled, OnClickR2, OnClickHasSkill, OnClickDecide, OnClickCancel));

void AutoSellSelectSettingPopup::Init(Params param) {
  const ScreenOf<AutoSellSelectSettingPopup>::Args args = ArgsOf<AutoSellSelectSettingPopup>(param);
  _isBeastView = args.isBeast;
  _onClickDecideAction = args.onClickDecide;
  _onClickCancelAction = args.onClickCancel;
  _level1 = Saved::Level1();
  _evoled = Saved::Evoled();
  _r2 = Saved::R2();
  _hasSkill = Saved::HasSkill();
  CautionLabel->SetText(Format("◆一括選択では最大{0}体まで選択できます。\n◆一括選択ではNとRのユニットが選択できます。",
                               GridSellPage::SELL_SELECTABLE_LIMIT_COUNT));
  UpdateCheck();
}

void AutoSellSelectSettingPopup::UpdateCheck() {
  Level1Check->SetActive(_level1);
  EvoledCheck->SetActive(_evoled);
  // The forced tick is for display only. For beasts _r2 and _hasSkill keep their loaded values, as
  // the taps are ignored, and deciding writes those same values back.
  R2Check->SetActive(_r2 || _isBeastView);
  HasSkillCheck->SetActive(_hasSkill || _isBeastView);
}

void AutoSellSelectSettingPopup::Flip(bool& value) {
  value = !value;
  UpdateCheck();
}

void AutoSellSelectSettingPopup::OnClickR2() {
  if (!_isBeastView) Flip(_r2);
}

void AutoSellSelectSettingPopup::OnClickHasSkill() {
  if (!_isBeastView) Flip(_hasSkill);
}

void AutoSellSelectSettingPopup::OnClickDecide() {
  // The settings are saved before the callback runs, because the opener may make its pick inside
  // that callback.
  Preferences::Together([&] {
    Saved::SetLevel1(_level1);
    Saved::SetEvoled(_evoled);
    Saved::SetR2(_r2);
    Saved::SetHasSkill(_hasSkill);
  });
  _onClickDecideAction();
  Close();
}

void AutoSellSelectSettingPopup::OnClickCancel() {
  _onClickCancelAction();
  Close();
}

}  // namespace olvane
