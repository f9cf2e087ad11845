#pragma once

#include "common/hints/hint_ctrl.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "units/growth/card_base_tab_ctrl.h"
#include "units/growth/select_card_ctrl.h"

namespace olvane {

// A growth tab that is one scrolling list, ordered by name: the base unit, what can be spent on it, cautions, a hint.
// Its template is built on <GrowthList>.
class ListTabCtrl : public CardBaseTabCtrl {
  COMPONENT(ListTabCtrl, CardBaseTabCtrl);

 public:
  void SetTabActive(bool active) override;

 protected:
  static constexpr float TWO_LINE_CAUTION_HEIGHT = 100;

  void ShowBase(SELECT_TYPE kind, Hint::PAGE hintPage);
  // The background grows beyond `leastHeight` with the text.
  void ShowCaution(const std::string& text, float leastHeight = 0);

  // Shows `complaint` unless the condition is met, and tells whether it is.
  static bool Check(bool condition, const std::string& complaint);
  static bool CheckPenny(std::int64_t needed) { return Check(PennyHeld() >= needed, KsStrings::CARD_NO_MONEY); }
  // The deck in use cannot change during a guild battle.
  static bool IsInLockedDeck(const Rec<IUserUnit>& unit);

  Wired<Table> table{this, "table"};

 private:
  Wired<SelectCardCtrl> selectCard{this, "selectCard"};
  Wired<HintCtrl> hint{this, "hint"};
  Wired<Label> coutionLabel{this, "coutionLabel"};
  Wired<SceneObject> coutionLabelBg{this, "coutionLabelBg"};
};

}  // namespace olvane
