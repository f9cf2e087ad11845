#pragma once

#include "model/owned/iuser_unit.h"
#include "model/owned/user_card_skill.h"
#include "model/units/card.h"

namespace olvane {

// An orb that a player owns. Its candidate lists only narrow what is offered: the server checks every request again.
struct UserCard : Record<UserCard, IUserUnit> {
  NESTED_ENUM(DELETED_REASON, Powerup = 1, Evol = 2, Sell = 3, Inherit = 4, Limitbreak = 5);
  using SkillKind = Skill::DISPLAY_KIND;
  using Skills = RecList<UserCardSkill>;

  static constexpr int LIMITBREAK_PENNY_ORB_SR = 25000;
  static constexpr int LIMITBREAK_PENNY_ORB_UR = 100000;
  static constexpr int LIMITBREAK_PENNY_ORB_LG = 500000;

  int InheritPenny = 0;
  int ReInheritPenny = 0;
  std::int64_t CardId = 0;

  One<struct Card> Card;
  Many<UserCardSkill> UserCardSkills;

  // In table order.
  static RecList<UserCard> FindByIds(const std::vector<std::int64_t>& ids);

  bool IsBeast() const override { return false; }
  Rec<IUnit> Unit() const override { return Card(); }
  bool HasSkill() const override { return UserCardSkills.Any(); }
  bool IsMaxAllSkillLevel() const override;
  int LimitBreakPenny() const override;
  Rec<IUserUnit> GetReloadedUserUnit() const override { return Find(Id); }

  ENUM_COLUMN(DeletedReason, DELETED_REASON, Powerup, Evol, Sell, Inherit, Limitbreak);
  // The master form has a next step.
  bool IsEvolable() const { return Card() && Card()->EvolStep < Card()->MaxEvolStep; }

  // Summaries of the usable skills. The tests are all true for an orb without one of that kind.
  bool IsSetFrontSkillMax() const { return IsSkillMax(SkillKind::Front); }
  bool IsSetBackSkillMax() const { return IsSkillMax(SkillKind::Back); }
  bool IsSetReactiveSkillMax() const { return IsSkillMax(SkillKind::Reactive); }
  bool IsSetFrontSkillLimitMax() const { return FrontSkillListUsableLimitLevelItem().empty(); }
  bool IsSetBackSkillLimitMax() const { return BackSkillListUsableLimitLevelItem().empty(); }
  bool IsSetReactiveSkillLimitMax() const { return ReactiveSkillListUsableLimitLevelItem().empty(); }
  bool IsMaxAllSkillLimitLevel() const { return AllSkillListUsableLimitLevelItem().empty(); }
  bool IsNotSetFrontSkill() const { return UsableSkills(SkillKind::Front).empty(); }
  bool IsNotSetBackSkill() const { return UsableSkills(SkillKind::Back).empty(); }
  bool IsNotSetReactiveSkill() const { return UsableSkills(SkillKind::Reactive).empty(); }
  // The usable skills whose cap an item can raise.
  Skills FrontSkillListUsableLimitLevelItem() const { return CapRaisableSkills(SkillKind::Front); }
  Skills BackSkillListUsableLimitLevelItem() const { return CapRaisableSkills(SkillKind::Back); }
  Skills ReactiveSkillListUsableLimitLevelItem() const { return CapRaisableSkills(SkillKind::Reactive); }
  Skills AllSkillListUsableLimitLevelItem() const { return CapRaisableSkills(std::nullopt); }
  bool CanSkillup(const Rec<Item>& item) const;
  bool CanSkillup(const Rec<UserCard>& feed) const;

  // The bases that each kind of growth offers.
  static RecList<UserCard> PowerupableUserCards(const RecList<UserCard>& chosenFeeds = {});
  // The most grown orb of every line that has two or more that can still evolve.
  static RecList<UserCard> StrongestInEvolUserCards();
  static RecList<UserCard> LimitbreakableUserCards();
  static RecList<UserCard> BurstableUserCards();
  static RecList<UserCard> InheritableUserCards();
  static RecList<UserCard> AllUserCardInDeck();
  static RecList<UserCard> SellableUserCards();

  // Spares the orb's own line while evolution or limit break still needs it.
  RecList<UserCard> PowerupFeeds() const;
  // Includes orbs that stand in a deck, which `EvolFeedCount` does not count.
  RecList<UserCard> EvolFeeds() const;
  int EvolFeedCount() const;
  RecList<UserCard> LimitbreakFeeds() const;
  RecList<UserItem> powerupItems() const;
  RecList<UserItem> skillupItems() const;

  // The limit-break skills of its line that this orb lacks.
  RecList<CardLimitbreakSkill> notGetlimitBreakSkillList() const;
  Skills InheritableSkillsByFeedUserCard(const Rec<UserCard>& feed) const;
  Skills ReInheritableSkillsByFeedUserCard(const Rec<UserCard>& feed) const;
  RecList<UserCard> InheritFeeds() const;
  // Includes orbs that stand in a deck, because re-inheritance does not use up its feed.
  RecList<UserCard> ReInheritFeeds() const;
  // The inherit slots of that kind.
  Skills OverridableUserCardSkills(SkillKind kind) const;
  // The slot that `inheriting` takes when the player is not asked: an empty one first. Null without a slot.
  Rec<UserCardSkill> OverridablePriorUserCardSkill(const Rec<UserCardSkill>& inheriting) const;
  // Two or more slots of that kind, all filled: the player has to choose one.
  bool IsAllInherited(SkillKind kind) const;

 private:
  // Of all kinds when none is given.
  Skills UsableSkills(std::optional<SkillKind> kind) const;
  Skills CapRaisableSkills(std::optional<SkillKind> kind) const;
  bool IsSkillMax(std::optional<SkillKind> kind) const;
  Skills SkillsWithRoomHere(const UserCard& feed) const;
};

}  // namespace olvane
