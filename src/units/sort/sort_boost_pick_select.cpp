/*
 * Keeps a picked boost number and its label in step. Both a stored number and the picker's answer
 * become a position and go through ShowPick, which looks it up in the two parallel lists.
 */
#include "units/sort/sort_boost_pick_select.h"

#include "base/sequences.h"
#include "shell/pickers/picker.h"

namespace olvane {
namespace {

constexpr char ANY[] = "指定無し";

}  // namespace

DEFINE_COMPONENT(SortBoostPickSelect, ACTIONS(OnClickCategory, OnClickKind));

std::vector<std::string> SortBoostPickSelect::getLabels(Boost::TYPE type) {
  if (type == Boost::TYPE::CATEGORY) return Boost::CategoryLabelNames();
  // The entry for any goes in front of the kinds only; the category names are used as they come.
  return Seq::Concat(std::vector<std::string>{ANY}, Boost::KindLabelNames());
}

void SortBoostPickSelect::SetSelected(Boost::TYPE type, int number) {
  ShowPick(type, Seq::IndexOf(Boost::GetTypeNums(type), number));
}

void SortBoostPickSelect::Reset() {
  boostPickNum = 0;
  boostPickName->SetText(ANY);
}

void SortBoostPickSelect::openPick(Boost::TYPE type, std::string title) {
  Picker::show(getLabels(type), Bind(this, &SortBoostPickSelect::ShowPick, type), std::move(title));
}

void SortBoostPickSelect::ShowPick(Boost::TYPE type, std::int64_t position) {
  if (!Alive()) return;
  const std::vector<std::string> labels = getLabels(type);
  const std::vector<int> numbers = Boost::GetTypeNums(type);
  // Bounded by the shorter list, so neither lookup can run past its end: with 10 labels and 9
  // numbers, position 9 resets to any.
  if (position < 0 || position >= std::min(std::ssize(labels), std::ssize(numbers))) return Reset();
  boostPickNum = numbers[position];
  boostPickName->SetText(labels[position]);
}

}  // namespace olvane
