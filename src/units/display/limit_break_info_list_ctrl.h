#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class LimitBreakInfoCtrl;
class Sprite;
class Table;
struct Beast;
struct Card;
struct IUnit;
struct IUserUnit;

// All the limit-break steps of a unit: 680 wide (630 in a popup), hanging from the middle of its top.
class LimitBreakInfoListCtrl : public Component {
  COMPONENT(LimitBreakInfoListCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "UnitDetailPopup/LimitBreakInfoListCtrl";

  // More than five effects, which take the high background.
  static bool IsLongList(const Rec<IUnit>& unit);

  // The steps that the unit has reached are coloured.
  void Init(const Rec<IUserUnit>& userUnit, bool inPopup);
  void Init(const Rec<IUnit>& unit, bool inPopup);

 private:
  void Fill(const Rec<IUnit>& unit, int reachedStep, bool inPopup);
  void AddCardRows(const Rec<Card>& card, int reachedStep, bool inPopup);
  Ref<LimitBreakInfoCtrl> AddRow(int step);

  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<Table> table{this, "table"};
};

}  // namespace olvane
