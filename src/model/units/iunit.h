#pragma once

#include <algorithm>

#include "model/core/record.h"
#include "model/units/unit.h"

namespace olvane {

// One form of an orb (`Card`) or of a dragon (`Beast`): the columns and rules that the two masters share.
struct IUnit : IModel {
  NESTED_ENUM(RARITY, N = 1, R = 2, SR = 3, UR = 4, LG = 5);

  std::int64_t LimitbreakPatternId = 0;
  int MaxLimitbreakStep = 0;
  std::string Name;
  std::string Label;  // the name that screens show
  std::string FlavorText;
  int Cost = 0;
  int Rarity = 0;
  std::int64_t EvolOrigin = 0;  // the id of the line's first form
  int EvolStep = 0;
  int MaxEvolStep = 0;
  int PreMaxLevel = 0;  // before any added levels
  int BaseAssaultAtk = 0;
  int BaseAssaultDfn = 0;
  int BaseMagicAtk = 0;
  int BaseMagicDfn = 0;
  float Up1AssaultAtk = 0;
  float Up1AssaultDfn = 0;
  float Up1MagicAtk = 0;
  float Up1MagicDfn = 0;
  float Up2AssaultAtk = 0;
  float Up2AssaultDfn = 0;
  float Up2MagicAtk = 0;
  float Up2MagicDfn = 0;
  float Up3AssaultAtk = 0;
  float Up3AssaultDfn = 0;
  float Up3MagicAtk = 0;
  float Up3MagicDfn = 0;
  int EvolutionUp = 0;  // what this form adds to all four stats, its own and those of later forms
  int BurstUp = 0;
  int ImageNumber = 0;
  int VersionNumber = 0;
  std::optional<int> ImageEvolStep;
  std::optional<DateTime> PublishAt;

  virtual bool IsBeast() const = 0;
  // The lowest rarity that a unit of this kind can have.
  virtual int LowestRarity() const = 0;
  virtual Unit::UnitStandViewScale StandViewScale() const = 0;
  virtual bool CanEvolution() const = 0;
  virtual bool CanLimitbreak() const = 0;
  // The first form of the line, or null.
  virtual Rec<IUnit> EvolOriginUnit() const = 0;
  // Empty when nobody is credited.
  virtual std::string IllustratorName() const = 0;

  ENUM_COLUMN(Rarity, RARITY);
  bool IsNormal() const { return RarityEnum() == RARITY::N; }
  bool IsRare() const { return RarityEnum() == RARITY::R; }
  bool IsSuperRare() const { return RarityEnum() == RARITY::SR; }
  bool IsUltraRare() const { return RarityEnum() == RARITY::UR; }
  bool IsLegend() const { return RarityEnum() == RARITY::LG; }
  bool IsGERare() const { return Rarity > static_cast<int>(RARITY::N); }
  // Feeding this unit to another earns medals: its line starts above N.
  bool IsGetableMedal() const;
  // "N" to "LG"; empty for any other value.
  static std::string RarityDisplayName(RARITY rarity);
  std::string RarityDisplayName() const { return RarityDisplayName(RarityEnum()); }
  bool IsPublishing() const;

  // The bonuses of all forms up to and including this one. Worked out once for each record.
  int EvolutionUpSum() const;
  // The stats of this form at level 1.
  int BaseEvolAssaultAtk() const { return BaseAssaultAtk + EvolutionUpSum(); }
  int BaseEvolAssaultDfn() const { return BaseAssaultDfn + EvolutionUpSum(); }
  int BaseEvolMagicAtk() const { return BaseMagicAtk + EvolutionUpSum(); }
  int BaseEvolMagicDfn() const { return BaseMagicDfn + EvolutionUpSum(); }

 protected:
  virtual RecList<IUnit> FormsUpToThis() const = 0;

  // `start` and every form that `link` leads on to. A line that loops ends before its first repeat.
  template <class T>
  static RecList<T> Follow(const Rec<T>& start, One<T> T::* link) {
    RecList<T> forms;
    for (Rec<T> form = start; form && std::ranges::count(forms, form) == 0; form = ((*form).*link)()) {
      forms.push_back(form);
    }
    return forms;
  }

 private:
  mutable std::optional<int> evolutionUpSum;
};

}  // namespace olvane
