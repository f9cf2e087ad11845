/*
 * Declares the scout scene's two footers, the leader's status block and the time gauges. Values
 * come in through setters, and button presses go out through callbacks, so what a press leads to
 * is settled outside these classes. The scouting footer hands the leader's card and power on to
 * the status block, and the gauge header hands times on to the gauge items it picked in Init. The
 * setters test optional display parts before using them, whereas the required ones are used
 * directly.
 */
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/player_text.h"
#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace olvane {

class Button;
class Label;
class Picture;
class ScoutPage;
class Sprite;
class ThumbCardCtrl;
struct Card;

// The status block of the scouting footer: the leader orb and its forecast scout power.
class ScoutStatusComponent : public Component {
  COMPONENT(ScoutStatusComponent, Component);

 public:
  void SetThumbNail(const Rec<Card>& card);
  void SetName(const std::string& name);
  // Also moves and switches the rookie badge, as both depend on the power shown.
  void SetForecastScoutNum(int power);

 private:
  Wired<ThumbCardCtrl> m_ThumbCardCtrl{this, "m_ThumbCardCtrl"};
  Wired<Label> m_ScoutNumLabel{this, "m_ScoutNumLabel"};
  Wired<Label> m_OrbNameLabel{this, "m_OrbNameLabel", Need::Optional};
  // Optional: without a badge the power is still shown and the rookie check is skipped.
  Wired<SceneObject> m_RookieBonusBadge{this, "m_RookieBonusBadge", Need::Optional};
};

// The footer of the preparation: scout, full-force scout, SP recovery and give-up, with the SP and its countdown.
class ScoutPrepareFooter : public Component {
  COMPONENT(ScoutPrepareFooter, Component);

 public:
  Callback<void()> m_ScoutBtnAction{this};
  Callback<void()> m_ScoutFullForceBtnAction{this};
  Callback<void()> m_ScoutStaminaRecoverBtnAction{this};
  Callback<void()> m_ScoutGiveUpBtnAction{this};

  void Init(const Ref<ScoutPage>& page) { m_Page = page; }
  // Besides switching the buttons, both view setters store withFullPower, which later SetStamina
  // calls reuse. Call one of them with the right value when full power becomes available or ceases
  // to be.
  void SetViewNormal(bool withFullPower);
  void SetViewRecoverStamina(bool withFullPower);
  // Chooses the view as well as the number: below 1 SP it offers recovery, otherwise scouting. It
  // compares with the maximum from ScoutDataBridge, not with the one given to SetStaminaMax.
  void SetStamina(int sp);
  // Changes the label only; neither the view nor the countdown is worked out again.
  void SetStaminaMax(int max);
  // A time left, counted from the zero date.
  void SetStaminaRecoverRemainTime(DateTime left);
  void SetForcastScoutPower(int power);

  void OnTouchScoutBtn() { m_ScoutBtnAction(); }
  void OnTouchScoutFullBtn() { m_ScoutFullForceBtnAction(); }
  void OnTouchStaminaRecoverBtn() { m_ScoutStaminaRecoverBtnAction(); }
  void OnTouchGiveUpBtn() { m_ScoutGiveUpBtnAction(); }

 private:
  // None is only the state before the first view is set, and it has no buttons of its own.
  enum class View { None, Normal, RecoverStamina };

  void SetButtons(bool scoutMin, bool scoutCenter, bool recoverMin, bool recoverCenter, bool full);
  // Stores the new state and returns true if the view or the full-power flag differs from before.
  // The callers use the result for logging alone and set the buttons either way.
  bool ChangeView(View view, bool withFullPower);

  Ref<ScoutPage> m_Page;
  Wired<SceneObject> m_BtnScoutMin{this, "m_BtnScoutMin"};
  Wired<SceneObject> m_BtnScoutCenter{this, "m_BtnScoutCenter"};
  Wired<SceneObject> m_BtnStaminaRecoverMin{this, "m_BtnStaminaRecoverMin"};
  Wired<SceneObject> m_BtnStaminaRecoverCenter{this, "m_BtnStaminaRecoverCenter"};
  Wired<SceneObject> m_BtnFullScout{this, "m_BtnFullScout"};
  // Not among the buttons that SetButtons switches, so a change of view leaves it as it is.
  Wired<SceneObject> m_BtnGiveUp{this, "m_BtnGiveUp"};
  Wired<Label> m_StaminaCurrentValLabel{this, "m_StaminaCurrentValLabel"};
  Wired<Label> m_StaminaMaxValLabel{this, "m_StaminaMaxValLabel"};
  Wired<SceneObject> m_StaminaRecoverTimeBallon{this, "m_StaminaRecoverTimeBallon"};
  Wired<Label> m_StaminaRecoverTimeLabel{this, "m_StaminaRecoverTimeLabel"};
  Wired<Label> m_ForcastSPowerValLabel{this, "m_ForcastSPowerValLabel"};
  Wired<SceneObject> m_RookieBonusBadge{this, "m_RookieBonusBadge", Need::Optional};
  // Starts false, so SetStamina shows the centred buttons until a view setter has passed true.
  bool m_withFullPower = false;
  View m_view = View::None;
};

// The footer while the words are chosen: the two word buttons and the leader orb's status.
class ScoutScoutingFooter : public Component {
  COMPONENT(ScoutScoutingFooter, Component);

 public:
  Callback<void()> m_LeftBtnAction{this};
  Callback<void()> m_RightBtnAction{this};

  // Needs the status container to be wired, since all three values go straight to it. The card may
  // be null for the name, which is then empty.
  void Init(const Rec<Card>& card, int scoutPower);
  void OnTouchUpLeftBtn() { m_LeftBtnAction(); }
  void OnTouchUpRightBtn() { m_RightBtnAction(); }

  Ref<SceneObject> CutIn() const { return m_CutIn; }
  Ref<Button> RightBtn() const { return m_RightBtn; }
  Ref<SceneObject> RightBtnTransRoot() const { return m_RightBtnTransRoot; }
  Ref<Button> LeftBtn() const { return m_LeftBtn; }
  Ref<SceneObject> LeftBtnTransRoot() const { return m_LeftBtnTransRoot; }
  Ref<ScoutStatusComponent> StatusContainer() const { return m_StatusContainer; }
  Ref<Picture> RightBtnTexture() const { return m_RightBtnTexture; }
  Ref<Picture> LeftBtnTexture() const { return m_LeftBtnTexture; }

 private:
  Wired<Button> m_LeftBtn{this, "m_LeftBtn"};
  Wired<Button> m_RightBtn{this, "m_RightBtn"};
  Wired<SceneObject> m_LeftBtnTransRoot{this, "m_LeftBtnTransRoot"};
  Wired<SceneObject> m_RightBtnTransRoot{this, "m_RightBtnTransRoot"};
  Wired<Picture> m_LeftBtnTexture{this, "m_LeftBtnTexture"};
  Wired<Picture> m_RightBtnTexture{this, "m_RightBtnTexture"};
  // Optional, so callers of CutIn() have to allow for its absence.
  Wired<SceneObject> m_CutIn{this, "m_CutIn", Need::Optional};
  Wired<ScoutStatusComponent> m_StatusContainer{this, "m_StatusContainer"};
};

// One gauge of the header: a filling sprite, the time left and who started it.
class ScoutVariousGaugeItem : public Component {
  COMPONENT(ScoutVariousGaugeItem, Component);

 public:
  // The fill is remaining divided by full, so the gauge empties as time runs out; a full time of
  // zero gives 0.
  void UpdateGauge(TimeSpan remaining, TimeSpan full);
  // An empty name hides the member block, for a gauge that has no one to credit.
  void SetUsedName(const PlayerText& name);

 private:
  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Sprite> gaugeValue{this, "gaugeValue"};
  Wired<SceneObject> usedMemberSceneObject{this, "usedMemberSceneObject", Need::Optional};
  Wired<Label> usedMemberNameLabel{this, "usedMemberNameLabel", Need::Optional};
};

// The fever gauge (of the player's fever kind) and the guild's scout power-up gauge.
class ScoutVariousGaugeHeader : public Component {
  COMPONENT(ScoutVariousGaugeHeader, Component);

 public:
  // Picks the ticket or the critical root by the user's fever kind at the time of the call.
  // Updates do not look at the kind again.
  void Init();
  void OnUpdateFeverGauge(TimeSpan remaining, TimeSpan full);
  // Hides and shows the whole power root, unlike the fever update, which switches only the gauge
  // item.
  void OnUpdateScoutPowGauge(TimeSpan remaining, TimeSpan full, const PlayerText& userName);

 private:
  Wired<SceneObject> criticalRoot{this, "criticalRoot"};
  Wired<SceneObject> ticketRoot{this, "ticketRoot"};
  Wired<SceneObject> powerRoot{this, "powerRoot"};
  // Null until Init has found it below the chosen root; fever updates do nothing while it is null.
  Ref<ScoutVariousGaugeItem> feverGaugeItem;
  Ref<ScoutVariousGaugeItem> powerGaugeItem;
  // Both flags start true, so a first update with no time left does hide its gauge. Starting at
  // false, that update would take the gauge for hidden already and leave it on screen.
  bool m_IsVisibleFever = true;
  bool m_IsVisibleScoutPowerUp = true;
};

}  // namespace olvane
