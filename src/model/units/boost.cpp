/*
 * Maps the boosts and groups their raw kinds into categories, which in turn pick the colour tag of
 * a label. The choices for filters come from the table's labels and the enums' numbers.
 */
#include "model/units/boost.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {
namespace {

template <class Enum>
std::vector<int> NumbersOf() {
  std::vector<int> numbers;
  for (const Enum member : EnumValues<Enum>()) numbers.push_back(static_cast<int>(member));
  return numbers;
}

}  // namespace

TABLE(Boost, "boosts", COLUMNS(Id, Label, Kind, DefaultFactor, LevelFactor, LimitbreakFactor));

std::vector<std::string> Boost::CategoryLabelNames() {
  // Stands by position, not by number: MagicDamage is 4, but its label has index 3.
  return {"指定無し", "ステータス", "攻撃ダメージ", "魔法ダメージ", " 応援効果", "特性"};
}

std::vector<std::string> Boost::KindLabelNames() {
  return Seq::Distinct(Seq::Select(Seq::OrderBy(All(), &Boost::Kind), &Boost::Label));
}

std::vector<int> Boost::GetTypeNums(TYPE type) {
  switch (type) {
    case TYPE::CATEGORY: return NumbersOf<CATEGORY>();
    case TYPE::KIND: return NumbersOf<KIND>();
  }
  return {};
}

Boost::CATEGORY Boost::Category() const {
  // Without this test 0 and -9 would also divide to 0 and count as Status.
  if (Kind <= 0) return CATEGORY::None;
  // Kind 23 gives 2, AssaultDamage; 82 and 101 give 8 and 10, both Reactive.
  switch (Kind / 10) {
    case 0: return CATEGORY::Status;
    case 2: return CATEGORY::AssaultDamage;
    case 4: return CATEGORY::MagicDamage;
    case 6: return CATEGORY::Yell;
    case 8:
    case 10: return CATEGORY::Reactive;
    default: return CATEGORY::None;
  }
}

std::string Boost::CategoryColorCode() const {
  switch (Category()) {
    case CATEGORY::Status: return "[38B9FF]";
    case CATEGORY::AssaultDamage: return "[FF6D7E]";
    case CATEGORY::MagicDamage: return "[FFA03A]";
    case CATEGORY::Yell: return "[64DC82]";
    case CATEGORY::Reactive: return "[E492FF]";
    default: return "[FFFFFF]";
  }
}

}  // namespace olvane
