/*
 * Turns scout values such as power, SP and remaining times into label texts, visible buttons and
 * gauge fills. Both footers show the power through one shared helper, which also places the rookie
 * badge. In the preparation footer the SP picks a view and the view picks the buttons; the
 * full-power choice is remembered between calls, so SP updates keep it. The gauge header must run
 * its Init before updates can fill a gauge, because Init looks up the gauge items; after that it
 * switches visibility only when a gauge starts or runs out.
 */
#include "events/scout/scout_footers.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/scout/scout_data_bridge.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "model/guild/rookie.h"
#include "model/scout/user_scout.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr float BADGE_GAP = 6;

// The power as a number, with the rookie badge left of it while the rookie bonus applies.
void ShowScoutPower(const Ref<Label>& label, const Ref<SceneObject>& badge, int power) {
  // The text goes in first because the badge is placed by the label's width: at a width of 80 the
  // badge's local x becomes -86.
  label->SetText(Extentions::ToCommaString(power));
  if (!badge) return;
  badge->SetLocalX(-(label->Width() + BADGE_GAP));
  const Rec<User> me = User::Me();
  badge->SetActive(Rookie::IsRookieScoutPowerBonus(me && me->IsRookie, power));
}

}  // namespace

DEFINE_COMPONENT(ScoutStatusComponent);
DEFINE_COMPONENT(ScoutPrepareFooter,
                 ACTIONS(OnTouchScoutBtn, OnTouchScoutFullBtn, OnTouchStaminaRecoverBtn, OnTouchGiveUpBtn));
DEFINE_COMPONENT(ScoutScoutingFooter, ACTIONS(OnTouchUpLeftBtn, OnTouchUpRightBtn));
DEFINE_COMPONENT(ScoutVariousGaugeItem);
DEFINE_COMPONENT(ScoutVariousGaugeHeader);

void ScoutStatusComponent::SetThumbNail(const Rec<Card>& card) {
  m_ThumbCardCtrl->Init(card, ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCardCtrl::DECK_ICON::None);
}

void ScoutStatusComponent::SetName(const std::string& name) {
  if (m_OrbNameLabel) m_OrbNameLabel->SetText(name);
}

void ScoutStatusComponent::SetForecastScoutNum(int power) {
  ShowScoutPower(m_ScoutNumLabel, m_RookieBonusBadge, power);
}

// Sets all five buttons on every call, so nothing from the previous view stays visible.
void ScoutPrepareFooter::SetButtons(bool scoutMin, bool scoutCenter, bool recoverMin, bool recoverCenter, bool full) {
  m_BtnScoutMin->SetActive(scoutMin);
  m_BtnScoutCenter->SetActive(scoutCenter);
  m_BtnStaminaRecoverMin->SetActive(recoverMin);
  m_BtnStaminaRecoverCenter->SetActive(recoverCenter);
  m_BtnFullScout->SetActive(full);
}

void ScoutPrepareFooter::SetViewNormal(bool withFullPower) {
  if (ChangeView(View::Normal, withFullPower)) {
    Debug::Log(std::string(" ScoutPrepareFooter - SetViewNormal - with FullPower:") +
               (withFullPower ? "True" : "False"));
  }
  // With full power the Min scout button appears together with the full-scout button; without it
  // the Center one stands in for both.
  SetButtons(withFullPower, !withFullPower, false, false, withFullPower);
}

void ScoutPrepareFooter::SetViewRecoverStamina(bool withFullPower) {
  if (ChangeView(View::RecoverStamina, withFullPower)) {
    Debug::Log(std::string(" ScoutPrepareFooter - SetViewRecoverStamina - with FullPower:") +
               (withFullPower ? "True" : "False"));
  }
  SetButtons(false, false, withFullPower, !withFullPower, withFullPower);
}

// The stamina is set again every second; only a view that changes is worth a line in the log.
bool ScoutPrepareFooter::ChangeView(View view, bool withFullPower) {
  // Compared before the fields are overwritten. As m_view starts at None, the first call always
  // reports a change.
  const bool changes = view != m_view || withFullPower != m_withFullPower;
  m_view = view;
  m_withFullPower = withFullPower;
  return changes;
}

void ScoutPrepareFooter::SetStamina(int sp) {
  // Full SP is tested before empty SP, so 0 of 0 counts as full. With a maximum of 5, an SP of 5
  // gives the normal view and closes the countdown, 3 gives the normal view and leaves the
  // countdown as it is, and 0 gives the recovery view.
  if (sp == ScoutDataBridge::GetUserSpMax()) {
    SetViewNormal(m_withFullPower);
    if (m_StaminaRecoverTimeBallon->ActiveSelf()) m_StaminaRecoverTimeBallon->SetActive(false);
  } else if (sp < 1) {
    SetViewRecoverStamina(m_withFullPower);
  } else {
    SetViewNormal(m_withFullPower);
  }
  m_StaminaCurrentValLabel->SetText(std::to_string(sp));
}

void ScoutPrepareFooter::SetStaminaMax(int max) { m_StaminaMaxValLabel->SetText(std::to_string(max)); }

void ScoutPrepareFooter::SetStaminaRecoverRemainTime(DateTime left) {
  // A time left of zero does not close the balloon; SetStamina does that once the SP is full.
  // While the balloon is closed and nothing is counting, the label is not touched.
  const bool counting = left > DateTime::MinValue();
  if (counting && !m_StaminaRecoverTimeBallon->ActiveSelf()) m_StaminaRecoverTimeBallon->SetActive(true);
  if (m_StaminaRecoverTimeBallon->ActiveSelf()) m_StaminaRecoverTimeLabel->SetText(left.ToString("mm:ss"));
}

void ScoutPrepareFooter::SetForcastScoutPower(int power) {
  ShowScoutPower(m_ForcastSPowerValLabel, m_RookieBonusBadge, power);
}

void ScoutScoutingFooter::Init(const Rec<Card>& card, int scoutPower) {
  m_StatusContainer->SetThumbNail(card);
  // A null card gives an empty name, while the thumbnail control receives the null as it is.
  m_StatusContainer->SetName(card ? card->Label : "");
  m_StatusContainer->SetForecastScoutNum(scoutPower);
}

void ScoutVariousGaugeItem::UpdateGauge(TimeSpan remaining, TimeSpan full) {
  // Dividing as doubles keeps the fraction that whole ticks would lose: 30 s left of 120 s fills
  // 0.25. A full time below one tick gives an empty gauge instead of a division by zero.
  const double share =
      full.Ticks() >= 1 ? static_cast<double>(remaining.Ticks()) / static_cast<double>(full.Ticks()) : 0.0;
  gaugeValue->SetFillAmount(static_cast<float>(share));
  timeLabel->SetText(KsCommon::RemainTimeFormatMSorZero(remaining));
}

void ScoutVariousGaugeItem::SetUsedName(const PlayerText& name) {
  if (usedMemberSceneObject) usedMemberSceneObject->SetActive(!name.empty());
  if (usedMemberNameLabel) usedMemberNameLabel->SetText(name);
}

void ScoutVariousGaugeHeader::Init() {
  const Rec<UserScout> scout = User::Me() ? User::Me()->UserScout() : nullptr;
  // Critical is the fallback: without a user, without a scout record or with any kind other than
  // Ticket, the critical root is used.
  const bool ticket = scout && scout->FeverKindEnum() == UserScout::FEVER_KIND::Ticket;
  const Ref<SceneObject>& feverRoot = ticket ? ticketRoot : criticalRoot;
  feverGaugeItem = feverRoot->GetInChildren<ScoutVariousGaugeItem>(Inactive::Include);
  // Inactive children are searched too, since an item may still be switched off here; it is
  // activated further down.
  powerGaugeItem = powerRoot->GetInChildren<ScoutVariousGaugeItem>(Inactive::Include);
  (ticket ? criticalRoot : ticketRoot)->SetActive(false);
  feverRoot->SetActive(true);
  if (feverGaugeItem) feverGaugeItem->Object()->SetActive(true);
  if (powerGaugeItem) powerGaugeItem->Object()->SetActive(true);
}

void ScoutVariousGaugeHeader::OnUpdateFeverGauge(TimeSpan remaining, TimeSpan full) {
  if (!feverGaugeItem) return;
  // Less than one tick left counts as run out. The flag limits SetActive to the moment of change,
  // however often updates arrive.
  if (remaining.Ticks() < 1) {
    if (m_IsVisibleFever) {
      m_IsVisibleFever = false;
      feverGaugeItem->Object()->SetActive(false);
    }
    return;
  }
  if (!m_IsVisibleFever) {
    m_IsVisibleFever = true;
    feverGaugeItem->Object()->SetActive(true);
  }
  feverGaugeItem->UpdateGauge(remaining, full);
}

void ScoutVariousGaugeHeader::OnUpdateScoutPowGauge(TimeSpan remaining, TimeSpan full, const PlayerText& userName) {
  if (remaining.Ticks() < 1) {
    if (m_IsVisibleScoutPowerUp) {
      m_IsVisibleScoutPowerUp = false;
      powerRoot->SetActive(false);
    }
    return;
  }
  if (!m_IsVisibleScoutPowerUp) {
    m_IsVisibleScoutPowerUp = true;
    powerRoot->SetActive(true);
  }
  // The root has already been switched by now, so a missing item skips only the name and the fill.
  if (!powerGaugeItem) return;
  powerGaugeItem->SetUsedName(userName);
  powerGaugeItem->UpdateGauge(remaining, full);
}

}  // namespace olvane
