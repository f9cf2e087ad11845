#pragma once

#include <optional>

#include "base/params.h"
#include "deck/members/deck_member_table.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "engine/content/template.h"
#include "model/decks/user_deck.h"
#include "shell/lists/tab_ctrl.h"

namespace olvane {

class DeckItemCtrl;

// The deck page's view of orbs and dragons. It removes a member itself; every other edit starts a picker page.
class UserDeckCardCtrl : public Component {
  COMPONENT(UserDeckCardCtrl, Component);

 public:
  using TAB = ScreenOf<DeckPage>::MEMBER_TAB;

  void Init(const Rec<UserDeck>& deck, const ScreenOf<DeckPage>::Args& shown, bool isEditLock);
  void Show();
  void Hide() { SetActive(false); }
  void ShowTab(TAB newTab);

 private:
  // What a picker may put in.
  struct Choice {
    RecList<IUserUnit> candidates;
    int freeCost = 0;
    bool isLeader = false;
  };

  void OnDestroy() override;
  void SetButtonState();
  void InitTables();
  template <class Slot>
  Routine BuildTable(RecList<Slot> slots, Ref<DeckMemberTable> table);
  void AddChild(const Rec<UserDeckCard>& slot, const Ref<SceneObject>& table, int num);
  void AddChild(const Rec<UserDeckBeast>& slot, const Ref<SceneObject>& table, int num);
  template <class Slot>
  Ref<DeckItemCtrl> AddItem(const Rec<Slot>& slot, const Rec<IUserUnit>& unit, const Ref<SceneObject>& table, int num,
                            std::function<void()> onChange, std::function<void()> onRemove);

  void ShowCardTable() { ShowTab(TAB::CARD); }
  void ShowBeastTable() { ShowTab(TAB::BEAST); }
  void ShowSubBeastTable() { ShowTab(TAB::SUBBEAST); }

  void OpenCardSelect();
  void OpenBeastSelect();
  void OpenSelectFromSkill();
  void SelectDeckCard(bool isBeast);
  void ChangeDeckCard(const Rec<UserDeckCard>& slot);
  void ChangeDeckBeast(const Rec<UserDeckBeast>& slot);
  Choice ChoiceFor(const Rec<UserDeckCard>& cardSlot, const Rec<UserDeckBeast>& beastSlot) const;
  // None after an alert. A slot is the one to replace.
  std::optional<DeckPick> createSelectPageParam(const Rec<UserDeckCard>& cardSlot = nullptr,
                                                const Rec<UserDeckBeast>& beastSlot = nullptr) const;
  // The deck page's table that shows this view again, on the tab that shows now.
  Params ThisView() const;

  void RemoveDeckCard(const Rec<UserDeckCard>& slot);
  void RemoveDeckBeast(const Rec<UserDeckBeast>& slot);
  void OnRemoved(const std::string& message);

  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  Wired<DeckMemberTable> cardTable{this, "cardTable"};
  Wired<DeckMemberTable> beastTable{this, "beastTable"};
  Wired<DeckMemberTable> subBeastTable{this, "subBeastTable"};
  Template leaderTemplate;
  Template memberTemplate;

  TAB tab = TAB::CARD;
  ScreenOf<DeckPage>::Args view;
  Rec<UserDeck> userDeck;
  RecList<UserDeckCard> deckCards;
  RecList<UserDeckBeast> deckBeasts;
  RecList<UserDeckBeast> deckSubBeasts;
  std::vector<Routine> builders;
  bool _isEditLock = false;
};

}  // namespace olvane
