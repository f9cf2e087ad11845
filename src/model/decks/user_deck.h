#pragma once

#include "base/ordered_map.h"
#include "model/decks/user_deck_beast.h"
#include "model/decks/user_deck_card.h"
#include "model/decks/user_deck_heart.h"
#include "model/decks/user_deck_skill.h"
#include "model/decks/user_deck_subbreak.h"

namespace olvane {

// One of a player's numbered decks. It holds at most one orb, one dragon and one boost dragon of each evolution line.
// Every rule reads the current tables, so a deck kept across a request shows its new members.
struct UserDeck : Record<UserDeck> {
  using LINE = UserDeckSkill::LINE;
  // Each master skill or break with the owned ones that carry it, in the order of first occurrence.
  using SkillGroups = OrderedMap<Rec<Skill>, RecList<UserCardSkill>>;
  using HeartGroups = OrderedMap<Rec<Heart>, RecList<UserBeastHeart>>;

  PlayerText DisplayName;
  OptionalId UserId;
  int No = 0;  // from 0; requests name the deck by it
  PlayerText Name;
  bool Used = false;

  One<struct User> User;
  Many<UserDeckCard> UserDeckCards;
  Many<UserDeckBeast> UserDeckBeasts;
  Many<UserDeckSkill> UserDeckSkills;
  Many<UserDeckHeart> UserDeckHearts;
  Many<UserDeckSubbreak> UserDeckSubbreaks;

  RecList<UserDeckBeast> UserMainBeasts() const;
  RecList<UserDeckBeast> UserSubBeasts() const;
  RecList<UserDeckCardBeast> UserDeckCardBeasts() const;
  Rec<UserDeckCard> LeaderCard() const;
  Rec<UserDeckBeast> LeaderBeast() const;

  // The owned units in the slots; one that is not in its table is left out.
  RecList<UserCard> UserCards() const;
  RecList<UserBeast> UserBeasts() const;
  RecList<UserBeast> BoostUserBeasts() const;
  // A boost dragon does not count.
  bool IsInDeck(const Rec<IUserUnit>& unit) const;

  // The player's units that may be added: those of other lines.
  RecList<UserCard> RemainUserCards() const;
  RecList<UserBeast> RemainUserBeasts() const;
  RecList<UserBeast> RemainUserSubBeasts() const;
  RecList<UserBeast> RemainUserCardBeasts() const;
  // Those, then for the leader's slot the other members, then the others of the slot's own line.
  RecList<UserCard> RemainUserCardsToReplace(const Rec<UserDeckCard>& slot) const;
  RecList<UserBeast> RemainUserBeastsToReplace(const Rec<UserDeckBeast>& slot) const;
  RecList<UserBeast> RemainUserSubBeastsToReplace(const Rec<UserDeckBeast>& slot) const;

  int CardCostSum() const;
  int BeastCostSum() const;
  int SubBeastCostSum() const;
  // Negative for a deck over the player's limit.
  int RemainCardCost() const;
  int RemainBeastCost() const;
  int RemainSubBeastCost() const;

  int AssaultAtkSum() const;
  int AssaultDfnSum() const;
  int MagicAtkSum() const;
  int MagicDfnSum() const;
  int AtkDfnSum() const { return AssaultAtkSum() + AssaultDfnSum() + MagicAtkSum() + MagicDfnSum(); }

  RecList<UserDeckSkill> UserDeckSkillsByLine(LINE line) const;
  RecList<UserDeckSkill> UserDeckSkillsByKind(Skill::KIND kind) const;
  // The skills of one of the six action kinds, without the default ones, by AP.
  RecList<UserDeckSkill> ActiveSkillsKind(Skill::KIND kind) const;
  int SkillCostSum() const;
  // Counts a skill that is set twice only once.
  int SkillCostSum(LINE line) const;

  // The skills of the deck's orbs that are set, and those that may still be. Locked secret skills are in neither.
  SkillGroups SelectedSkills() const;
  SkillGroups SelectedSkillsByLine(LINE line) const;
  SkillGroups SelectableSkills() const;
  SkillGroups SelectableSkills(LINE line) const;
  // The skills that adding an orb could bring.
  SkillGroups NotAsignCardSkills() const;

  // A break counts as set on every dragon of the deck that has it.
  RecList<UserBeastHeart> SelectedUserBeastHearts() const;
  RecList<UserBeastSubbreak> SelectedUserBeastSubbreaks() const;
  RecList<UserBeastHeart> SelectableHearts() const;
  RecList<UserBeastSubbreak> SelectableSubbreaks() const;
  // The dragon breaks that adding a main dragon could bring.
  HeartGroups NotAsignCardHearts() const;

 private:
  static RecList<UserBeast> DragonsIn(const RecList<UserDeckBeast>& slots);
};

}  // namespace olvane
