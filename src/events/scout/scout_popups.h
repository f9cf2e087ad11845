/*
 * Declares five dialogs a scout can raise. Three derive from BasePopup and receive their input as
 * Params in an overridden Init, while the other two are plain components: the purchase
 * confirmation is driven by Enter and answers through two callbacks, and the failure panel takes a
 * ScoutPopupData in a coroutine Init. Controls are bound through Wired members that carry their
 * own names as strings, so a member and its string have to be renamed together. The talk view
 * opens the SP popup and the cancel popup with its page as a parameter.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Button;
class Label;
class Picture;
class ScoutOrbStatus;
class ScoutPage;
struct Card;
struct Item;
struct ScoutEvent;
struct UserScoutCard;

// Plays a popup's "PopupExit" and, once it has run, closes the popup.
Routine CloseAfterExit(Host host, Ref<Animator> animator, std::function<void()> close);

// The SP popup: spends SP recovery items, or free uses, on one to three SP.
class ScoutPopupStamina : public BasePopup {
  COMPONENT(ScoutPopupStamina, BasePopup);

 public:
  // Used both as the initial m_SelectedSpAmount and by SetDefaultStateSpSelectButton, so the
  // starting choice and the reset choice cannot drift apart.
  static constexpr int DEFAULT_SP_AMOUNT = 1;
  static constexpr char ANIME_POPUPEXIT[] = "PopupExit";

  void Init(Params param) override;
  void OnClickClose() override;
  // The three touch handlers differ in nothing but the constant they pass on, which keeps the
  // amount coming from the buttons within 1 to 3.
  void OnTouchUpSelectSp1() { SelectSp(1); }
  void OnTouchUpSelectSp2() { SelectSp(2); }
  void OnTouchUpSelectSp3() { SelectSp(3); }
  void SetDefaultStateSpSelectButton() { SelectSp(DEFAULT_SP_AMOUNT); }
  void OnTouchUpRecovery();
  void OnTcouUpCancel();
  void OnTouchUpGotoShop();
  void Exit();

  // Takes the current SP as an int, the shape of a handler on the bridge's m_stamina_delegate; the
  // method after it fits m_staminaTime_delegate in the same way.
  void CheckStaminaValue(int sp);
  void CheckStaminaRecoveryTime(DateTime left);

 private:
  void Start() override;
  void SelectSp(int amount);
  void ChangeStateSpSelectButton();
  void SwitchStateRecoveryBtn();
  bool CanClickSpSelectBtn(int amount) const;
  int getFreePowderAmount() const;
  int ItemsHeld() const;
  bool m_IsBtnActive() const;
  void SetIsBtnActive(bool value);
  int m_SpMax() const;
  int m_SpNow() const;

  Ref<ScoutPage> m_Page;
  Ref<Animator> m_Animator;  // on the popup itself
  int m_ItemCount = 0;
  int m_FreeItemAmount = 0;
  int m_SelectedSpAmount = DEFAULT_SP_AMOUNT;
  int m_SpBefore = 0;
  Rec<Item> m_IconItem;
  WiredList<SceneObject> m_SelectButtons{this, "m_SelectButtons"};
  Wired<Button> m_CancelButton{this, "m_CancelButton"};
  Wired<Button> m_RecoveryButton{this, "m_RecoveryButton"};
  Wired<SceneObject> m_RecoveryDisabledButton{this, "m_RecoveryDisabledButton"};
  // Need::Optional marks an object that a layout may lack, so code must test the member before
  // using it.
  Wired<SceneObject> m_GotoShopButton{this, "m_GotoShopButton", Need::Optional};
  Wired<Picture> m_ItemTexture{this, "m_ItemTexture"};
  Wired<Label> m_ItemCountLabel{this, "m_ItemCountLabel"};
  Wired<Label> m_SpNowLabel{this, "m_SpNowLabel"};
  Wired<Label> m_SpMaxLabel{this, "m_SpMaxLabel"};
  Wired<SceneObject> m_RecoverTimeBalloon{this, "m_RecoverTimeBalloon"};
  Wired<Label> m_RecoverTimeLabel{this, "m_RecoverTimeLabel"};
  Wired<Label> m_ItemNameLabel{this, "m_ItemNameLabel"};
  Wired<SceneObject> m_FreeBalloon{this, "m_FreeBalloon"};
  Wired<Label> m_FreeLabel{this, "m_FreeLabel"};
  // An opaque red, against the plain white of m_ItemColor; components run from 0 to 1, alpha last.
  Color m_NoItemColor{0.93f, 0.22f, 0.22f, 1};
  Color m_ItemColor{1, 1, 1, 1};
  // Empty while nothing is registered. The id has to be kept, because a delegate removes a handler
  // by its id.
  std::optional<HandlerId> spHandler;
  std::optional<HandlerId> timeHandler;
};

// Give up the orb, put it off until later, or go back to the talk.
class ScoutPopupCancel : public BasePopup {
  COMPONENT(ScoutPopupCancel, BasePopup);

 public:
  static constexpr char ANIME_POPUPEXIT[] = "PopupExit";

  void Init(Params param) override;
  void OnTouchUpGiveUpBtn();
  void OnTouchUpPutOffBtn();
  void OnTouchUpCloseBtn();

 private:
  Ref<ScoutPage> m_Page;
  Ref<Animator> m_Animator;  // on the popup itself
  Wired<Button> m_GiveUpButton{this, "m_GiveUpButton", Need::Optional};
  Wired<Button> m_CloseButton{this, "m_CloseButton", Need::Optional};
  Wired<Button> m_PutOffButton{this, "m_PutOffButton", Need::Optional};
};

// The confirmation of buying the information on where the orb went.
class ScoutPopupInfoBuy : public Component {
  COMPONENT(ScoutPopupInfoBuy, Component);

 public:
  static constexpr char ANIME_ENTER[] = "PopupPanelEnter";
  static constexpr char ANIME_EXIT[] = "PopupPanelExit";

  // Whoever opens the popup assigns these two to learn the decision; ScoutPopupFailed has a
  // matching pair in CallBackBuyBtn and CallBackBuyCancelBtn.
  Callback<void()> m_BuyAction{this};
  Callback<void()> m_CancelAction{this};

  // The remaining gold is passed in ready-made, since no price reaches this popup from which it
  // could be worked out.
  void Enter(int gold, int goldAfter, const std::string& orbName);
  // Hides the object at once without an exit animation and without destroying it, so the same
  // instance can be entered again.
  void Exit() { Object()->SetActive(false); }
  void OnTouchUpBuyBtn();
  void OnTouchUpCancelBtn();

 private:
  // Starts hidden, so instantiating the popup does not yet show it.
  void Awake() override { Object()->SetActive(false); }
  Routine CancelTask();

  bool m_IsBuyBtn = true;
  Ref<Animator> m_Animator;  // on the popup itself
  Wired<Label> m_GoldLabel{this, "m_GoldLabel"};
  Wired<Label> m_GoldAfterLabel{this, "m_GoldAfterLabel"};
  Wired<Label> m_OrbNameLabel{this, "m_OrbNameLabel"};
};

// Shown after a failed scout: what the orb needs, the offer of information on it, and the ways to grow stronger.
class ScoutPopupFailed : public Component {
  COMPONENT(ScoutPopupFailed, Component);

 public:
  // Gathers all input in one movable value. With no default constructor there is no blank state,
  // which is why m_Data is an optional.
  struct ScoutPopupData {
    // Five ints stand in a row here, so swapping two of them, such as hp and maxHp, still
    // compiles; check the order at the call.
    ScoutPopupData(Rec<Card> enemyCard, Rec<UserScoutCard> userScoutCard, std::string enemyLabel, int gill, int level,
                   int hp, int maxHp, int successCount, Template popupBuy, std::function<void()> onClose)
        : EnemyCardData(std::move(enemyCard)),
          UserScoutCardData(std::move(userScoutCard)),
          EnemyCardLabel(std::move(enemyLabel)),
          NecessaryGillToBuyInfo(gill),
          EnemyLevel(level),
          EnemyHp(hp),
          EnemyMaxHp(maxHp),
          SuccessCount(successCount),
          PopupBuyGO(std::move(popupBuy)),
          OnClose(std::move(onClose)) {}

    Rec<Card> EnemyCardData;
    Rec<UserScoutCard> UserScoutCardData;
    std::string EnemyCardLabel;
    int NecessaryGillToBuyInfo = 0;
    int EnemyLevel = 0;
    int EnemyHp = 0;
    int EnemyMaxHp = 0;
    int SuccessCount = 0;
    Template PopupBuyGO;
    // The talk view passes a function that sets its state to end_state, so its loop idles on the
    // failure panel until this is called.
    std::function<void()> OnClose;
  };

  // Takes the data by value, so the coroutine owns it across suspensions whatever becomes of the
  // caller's copy.
  Routine Init(ScoutPopupData data);
  void OnTouchUpBuy();
  void CallBackBuyBtn();
  void CallBackBuyCancelBtn();
  // This, OnTouchUpCancel and Close all lead to OnClickClose, so a change to how the panel closes
  // belongs there.
  void CallBackBuyDoneBtn() { OnClickClose(); }
  void OnTouchUpCancel() { OnClickClose(); }
  void Close() { OnClickClose(); }
  void OnTouchUpPowerUp();
  void OnTouchUpGacha();
  void OnClickClose();

 private:
  Routine ConnectInfoBuy(std::function<void()> onError);

  Ref<ScoutPopupInfoBuy> m_InfoBuyPopup;
  int m_UserGill = 0;
  std::optional<ScoutPopupData> m_Data;
  Wired<Label> m_NeedCountLabel{this, "m_NeedCountLabel"};
  Wired<Label> m_GoldLabel{this, "m_GoldLabel"};
  Wired<Label> m_GoldAfterLabel{this, "m_GoldAfterLabel"};
  Wired<Picture> m_OrbTexture{this, "m_OrbTexture"};
  Wired<SceneObject> m_TouchCover{this, "m_TouchCover"};
  Wired<Picture> m_RewardIcon{this, "m_RewardIcon"};
  Wired<ScoutOrbStatus> m_OrbStatus{this, "m_OrbStatus"};
};

// A picture of the event that explains the scout.
class ScoutPopupTutorial : public BasePopup {
  COMPONENT(ScoutPopupTutorial, BasePopup);

 public:
  static constexpr char ANIME_POPUPEXIT[] = "PopupExit";
  static constexpr char TUTORIAL_POPUP_PATH[] = "scout_tutorial_popup.png";

  void Init(Params param) override;
  void OnCloseBtnAction();

 private:
  Ref<Animator> m_Animator;  // on the popup itself
  Wired<Button> m_CloseButton{this, "m_CloseButton", Need::Optional};
  Wired<Picture> m_Texture{this, "m_Texture"};
};

}  // namespace olvane
