#pragma once

#include "model/core/record.h"
#include "model/units/card_limitbreak_skill.h"
#include "model/units/card_skill.h"
#include "model/units/iunit.h"
#include "model/units/limitbreak_pattern.h"

namespace olvane {

// One form of an orb. Forms are chained into evolution lines.
struct Card : Record<Card, IUnit> {
  NESTED_ENUM(KIND, Human = 1, God = 2, Daemon = 3);
  NESTED_ENUM(MARK_KIND, Red = 1, Blue = 2, Green = 3);

  struct LimitbreakEffectInfo {
    struct LimitbreakEffect : LimitbreakStepEffect {
      Rec<CardLimitbreakSkill> GiveSkill;
    };

    std::vector<LimitbreakEffect> Effects;
  };

  static constexpr std::int64_t NPC_ID_FROM = 990000;

  int Kind = 0;
  std::int64_t NextCardId = 0;
  std::string TalkAppear;
  int Mark = 0;  // a MARK_KIND, matched against the boost marks of dragons

  One<Card> NextCard;
  One<Card> PrevCard;
  One<Card> Origin;
  Many<Card> EvolCards;
  Many<struct CardSkill> CardSkills;
  Many<struct CardLimitbreakPattern> CardLimitbreakPatterns;
  Many<struct CardLimitbreakSkill> CardLimitbreakSkills;
  One<struct CardIllust> CardIllust;

  static RecList<Card> PublishingCards();
  static std::vector<RARITY> AllRarities() { return EnumValues<RARITY>(); }
  static std::string KindDisplayName(KIND kind);

  bool IsBeast() const override { return false; }
  int LowestRarity() const override { return static_cast<int>(RARITY::N); }
  Unit::UnitStandViewScale StandViewScale() const override { return Unit::UnitStandViewScale::Normal; }
  bool CanEvolution() const override { return NextCard.Any(); }
  bool CanLimitbreak() const override { return CardLimitbreakPatterns.Any(); }
  Rec<IUnit> EvolOriginUnit() const override { return Origin(); }
  std::string IllustratorName() const override;

  ENUM_COLUMN(Kind, KIND, Human, God, Daemon);
  MARK_KIND MarkKindEnum() const { return MemberOrZero<MARK_KIND>(Mark); }
  bool IsNpc() const { return Id >= NPC_ID_FROM; }
  RARITY EvolOriginRarity() const;

  // This form and every later one.
  RecList<Card> NextCards() const;
  // From the first form up to this one.
  RecList<Card> PrevCards() const;
  // The whole line in the order of evolution; `EvolCards` has it in table order.
  RecList<Card> CardsInEvol() const;
  // The line's form of that step, or this form when there is none.
  Rec<Card> CardInEvol(int evolStep) const;

  // The skills learned up to this form. One that a later form repeats keeps its earlier row.
  RecList<CardSkill> SkillsInCurrentEvol() const;
  // The skills of the line's final form.
  RecList<CardSkill> SecretSkills() const;
  // The steps that this form can reach. Built once for each record.
  LimitbreakEffectInfo LimitbreakInfo() const;

 private:
  RecList<IUnit> FormsUpToThis() const override { return ListOf<IUnit>(PrevCards()); }
  LimitbreakEffectInfo BuildLimitbreakInfo() const;

  mutable std::optional<LimitbreakEffectInfo> limitbreakInfo;
};

}  // namespace olvane
