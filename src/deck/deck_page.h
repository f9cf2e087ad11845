#pragma once

#include <memory>

#include "base/enum.h"
#include "base/rec.h"
#include "deck/screens.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Atlas;
class CostUpButtonCtrl;
class DeckHeaderCtrl;
class DeckSelectPopup;
class ScrollView;
class UserDeckCtrl;
struct UserDeck;

// Where the player edits one deck. It is rebuilt after every edit, and its parameters bring the same view back.
class DeckPage : public BasePage {
  COMPONENT(DeckPage, BasePage);

 public:
  NESTED_ENUM(DECK_STATE, Card = 0, Skill = 1, Boost = 2);

  // In half-width characters.
  static constexpr int DECK_NAME_MAX_COUNT = 30;

  static constexpr char DECK_PARAM_KEY_DISPLAY_NO[] = "DeckDisplayNo";
  static constexpr char DECK_PARAM_KEY_DISPLAY_STATE[] = "DeckDisplayState";
  static constexpr char DECK_PARAM_KEY_DISPLAY_UPDATE_CALLBACK[] = "DeckDisplayUpdateCallback";
  static constexpr char DECK_PARAM_KEY_BEFOR_PAGE[] = "beforePage";
  static constexpr char DECK_PARAM_KEY_USER_DECK[] = "userDeck";
  static constexpr char DECK_PARAM_KEY_IS_BEAST[] = "isBeast";
  static constexpr char DECK_PARAM_KEY_IS_EDIT_LOCK[] = "isEditLock";
  static constexpr char DECK_PARAM_KEY_IS_LEADER_SELECT[] = "isLeaderSelect";
  static constexpr char DECK_PARAM_KEY_TAB[] = "tab";
  static constexpr char DECK_PARAM_KEY_SKILL_TAB[] = "skill_tab";
  static constexpr char DECK_PARAM_KEY_SKILL_FRONT_TAB[] = "skill_front_tab";
  static constexpr char DECK_PARAM_KEY_SKILL_BACK_TAB[] = "skill_back_tab";
  static constexpr char DECK_PARAM_KEY_SELECT_USER_CARDS[] = "selectUserCards";
  static constexpr char DECK_PARAM_KEY_SELECTABLE_USER_CARDS[] = "selectableUserCards";
  static constexpr char DECK_PARAM_KEY_AFTER_USER_CARD_ID[] = "selectUserDeckCardId";
  static constexpr char DECK_PARAM_KEY_BEFORE_USER_CARD_ID[] = "beforeUserDeckCardId";
  static constexpr char DECK_PARAM_KEY_FROM_USER_CARD[] = "fromUserDeckCard";
  static constexpr char DECK_PARAM_KEY_FROM_USER_BEAST[] = "fromUserDeckBeast";

  DeckPage();
  ~DeckPage() override;

  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

  DECK_STATE DeckState = DECK_STATE::Card;

 private:
  Routine CreateSkillAtlas();
  void OnCreateSkillAtlas(std::shared_ptr<Atlas> atlas) { skillAtlas = std::move(atlas); }
  Routine NotifyEditLock();
  Routine CreateSelectPopup();

  void OnClickAutoEdit();
  void AutoEdit();
  void OnClickDeckSelectPopup();
  void OnClickSubbreakHelp();

  Wired<ScrollView> scrollView;
  Wired<CostUpButtonCtrl> costUpButtonCtrl;
  Wired<DeckHeaderCtrl> deckHeaderCtrl;
  Wired<UserDeckCtrl> userDeckCtrl;
  Ref<DeckSelectPopup> selectPopup;
  int selectDeckNo = 0;
  Rec<UserDeck> userDeck;
  std::shared_ptr<Atlas> skillAtlas;
  bool isLockedDeckEdit = false;
};

}  // namespace olvane
