#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "model/units/boost.h"

namespace olvane {

// A field of the sort popup in which a boost category, or a boost kind, is picked.
class SortBoostPickSelect : public Component {
  COMPONENT(SortBoostPickSelect, Component);

 public:
  // 0 for any.
  int BoostPickNum() const { return boostPickNum; }
  // A number that the picker does not offer counts as 0.
  void SetSelected(Boost::TYPE type, int number);
  void Reset();

  void OnClickCategory() { openPick(Boost::TYPE::CATEGORY, "カテゴリ"); }
  void OnClickKind() { openPick(Boost::TYPE::KIND, "種類"); }

 private:
  // They pair with `Boost::GetTypeNums` by position.
  static std::vector<std::string> getLabels(Boost::TYPE type);
  void openPick(Boost::TYPE type, std::string title);
  void ShowPick(Boost::TYPE type, std::int64_t position);

  int boostPickNum = 0;
  Wired<Label> boostPickName{this, "boostPickName"};
};

}  // namespace olvane
