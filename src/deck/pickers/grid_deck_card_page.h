#pragma once

#include "deck/pickers/deck_grid_page.h"
#include "model/decks/user_deck.h"

namespace olvane {

// Picks the orbs to add to a deck, the one to replace a member, or the leader, and shows what the deck would become.
class GridDeckCardPage : public DeckGridPage {
  COMPONENT(GridDeckCardPage, DeckGridPage);

 public:
  Routine Init(Params param) override;
  SORT_TYPE SortType() const override { return SORT_TYPE::DeckCard; }
  int SelectableCount() const override { return Replaced() ? 1 : selectLimitCount; }
  Rec<UserDeck> LeaderSelectDeck() const override { return IsLeaderSelect ? EditingUserDeck : nullptr; }
  void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override;

 protected:
  void ReadPick() override;
  // What the boost dragons of an orb's slot add; a dragon's slot has none.
  struct Boost {
    int assaultAtk = 0, assaultDfn = 0, magicAtk = 0, magicDfn = 0;
  };
  // The member that the pick replaces.
  struct Member {
    Rec<IUserUnit> unit;
    // The followed stat as it counts in its slot.
    int power = 0;
    Boost boost;
  };
  static Boost BoostOf(const UserDeckCard& slot);

  // The stat by which the grid is ordered, or else the sum of all four.
  int PowerOf(const IUserUnit& unit) const;
  template <class Slot>
  int PowerInDeck(const Slot& slot) const {
    return FollowedStat(slot.AssaultAtk(), slot.AssaultDfn(), slot.MagicAtk(), slot.MagicDfn());
  }
  // The deck as it would be after the pick.
  int Cost() const;
  int Count() const;
  // None after an alert.
  std::optional<std::vector<std::int64_t>> IdsToAdd() const;

  // What the dragon picker does in its own way.
  virtual void ReadLimits();
  virtual std::optional<Member> Replaced() const;
  // The unit as a member of the deck, if it is one.
  virtual std::optional<Member> MemberOf(const IUserUnit& unit) const;
  virtual int DeckCost() const { return EditingUserDeck->CardCostSum(); }
  virtual int DeckCount() const { return static_cast<int>(EditingUserDeck->UserDeckCards().size()); }
  virtual void ShowLimits();
  virtual void UpdateDeck(const Rec<IUserUnit>& selectedUserUnit);

  Rec<UserDeck> EditingUserDeck;
  int selectLimitCount = 0;
  // The player's full limits.
  int remainCost = 0;
  int remainCount = 0;

 private:
  int FollowedStat(int assaultAtk, int assaultDfn, int magicAtk, int magicDfn) const;
  bool KeepsMembers() const;
  // By how much the followed stat would change.
  int AtkDfnSum() const;
  int AtkDfnSumIsLeaderSelect() const;
  int PowerWith(const IUserUnit& unit, const Boost& boost, bool isLeader) const;
  void UpdateLabels() override;
  void SortUpdate() { UpdateLabels(); }
  void OnClickDecide() override;

  bool IsLeaderSelect = false;
  Rec<IUserUnit> lastSelectedUserUnit;
  Rec<UserDeckCard> fromUserDeckCard;
};

}  // namespace olvane
