/*
 * Edits a copy of the player's automatic power-up settings and sends it to the server only on
 * decide. Init fills the copy, the switches change it and redraw the choices from it, and the orb
 * grid carries it away and brings it back with a new base. The server's reply, if it has a
 * message, is shown in the popup below, which can lead on to the gacha.
 */
#include "units/growth/auto_powerup_page.h"

#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "gacha/screens.h"
#include "model/account/my_api.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/screens.h"
#include "units/growth/growth_tab_button.h"
#include "units/growth/screens.h"

namespace olvane {

DEFINE_COMPONENT(AutoPowerupPage, ACTIONS(switchConfigR1, switchConfigR2, OnClickRejectHasSkill, OnClickSelectOrb,
                                          OnClickThumbCard, OnClickDecide));
DEFINE_COMPONENT(AutoPowerupPopup, ACTIONS(OnClickGacha));

namespace {

// Without stored settings the defaults of ConfigData hold, and a RejectHasSkill that was never set
// counts as on.
AutoPowerupPage::ConfigData StoredConfig() {
  const Rec<UserSetting> setting = User::Me()->UserSetting();
  if (!setting) return {};
  return {setting->BaseUserCard(), setting->GachaAutoRare1Enum(), setting->GachaAutoRare2Enum(),
          setting->RejectHasSkill.value_or(true)};
}

}  // namespace

Routine AutoPowerupPage::Init(Params param) {
  // A config passed in comes back from the orb grid and wins over the stored one, so edits not yet
  // sent survive the trip.
  configData = ArgsOf<AutoPowerupPage>(param).config.value_or(StoredConfig());
  initBaseCard();
  ShowChoices();
  co_return;
}

void AutoPowerupPage::initBaseCard() {
  const Rec<UserCard> orb = configData.baseCard;
  thumbCard->SetActive(orb != nullptr);
  thumbBg->SetActive(!orb);
  if (!orb) return;
  orbName->SetText(orb->Card()->Label);
  cost->SetText(Extentions::ToCommaString(orb->Cost()));
  lv->SetText(fmt::format("{}/{}", orb->Level, orb->MaxLevel()));
  // The cast cuts the fraction off: a slider value of 0.999 shows as 99%, so 100% appears only
  // when the bar is full.
  exp->SetText(fmt::format("{}%", static_cast<int>(orb->ExpSliderValue() * 100)));
  expSlider->SetValue(orb->ExpSliderValue());
  ThumbCardCtrl::Create(thumbCard)->Init(orb);
}

void AutoPowerupPage::ShowChoices() {
  // A button's place in its list is the number of its enum value. One index walks both lists, so
  // r2 needs a button for each one in r1.
  for (int i = 0; i < std::ssize(r1); ++i) {
    r1[i]->SetChosen(i == static_cast<int>(configData.r1Type));
    r2[i]->SetChosen(i == static_cast<int>(configData.r2Type));
  }
  check->SetActive(configData.rejectHasSkill);
}

void AutoPowerupPage::switchConfigR1(int type) {
  configData.r1Type = static_cast<UserSetting::GACHA_AUTO_RARE1>(type);
  ShowChoices();
}

void AutoPowerupPage::switchConfigR2(int type) {
  configData.r2Type = static_cast<UserSetting::GACHA_AUTO_RARE2>(type);
  ShowChoices();
}

void AutoPowerupPage::OnClickRejectHasSkill() {
  configData.rejectHasSkill = !configData.rejectHasSkill;
  ShowChoices();
}

void AutoPowerupPage::OnClickSelectOrb() {
  RecList<IUserUnit> selected;
  if (configData.baseCard) selected.push_back(configData.baseCard);
  // The config is captured by value because the page is built again on return. An empty pick gives
  // a null base, which clears the orb chosen before.
  const auto back = [config = configData](const RecList<IUserUnit>& picks) mutable {
    config.baseCard = Seq::FirstOrNull(picks).As<UserCard>();
    return ScreenParams<AutoPowerupPage>({.config = config});
  };
  PageManager::Go<GridAutoPowerupCardBasePage>(
      {.selectable = ListOf<IUserUnit>(User::Me()->UserCards()), .selected = selected, .back = back},
      {.refreshType = REFRESH_TYPE::Force});
}

void AutoPowerupPage::OnClickThumbCard() { UnitDetailPopup::Open(Rec<IUserUnit>(configData.baseCard)); }

void AutoPowerupPage::OnClickDecide() {
  // Having no base is a valid setting and goes out as an empty optional.
  const auto baseId = configData.baseCard ? std::optional(configData.baseCard->Id) : std::nullopt;
  MyApi::ChangeAutoSettings(
      static_cast<int>(configData.r1Type), static_cast<int>(configData.r2Type), baseId, configData.rejectHasSkill,
      [](const Data& answer) {
        // This check also guards front() below, which needs at least one message.
        if (!ApiCommon::HasMessage(answer)) return;
        PopupManager::CreatePopup<AutoPowerupPopup>({.message = ApiCommon::Messages(answer).front()});
      });
}

void AutoPowerupPopup::Init(Params param) {
  const std::string message = ArgsOf<AutoPowerupPopup>(param).message;
  label->SetText(message.empty() ? KsStrings::CARD_AUTO_POWERUP_DECIDE : message);
}

void AutoPowerupPopup::OnClickGacha() { PageManager::Go<GachaPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

}  // namespace olvane
