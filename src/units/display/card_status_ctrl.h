#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"

namespace olvane {

class Grid;
class Label;
class Sprite;
struct IUserUnit;
struct UserBeast;
struct UserCard;

// A compact block with an owned unit's level, stats and skills, 430 wide. It takes its parent's layer.
class CardStatusCtrl : public Component {
  COMPONENT(CardStatusCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Card/CardStatusCtrl";

  // Spreads the work over two frames.
  Routine Init(Rec<UserCard> userCard);
  // The stats of a main unit are raised by the leader's rate.
  void InitSynch(const Rec<IUserUnit>& userCard, bool isMain = false);

  void InitCardStatus(const Rec<IUserUnit>& userCard, bool isMain);
  void InitHeartStatus(const Rec<UserBeast>& userBeast);
  void InitSkillStatus(const Rec<UserCard>& userCard);

 private:
  Wired<Label> elmLevelLabel{this, "elmLevelLabel"};
  Wired<Sprite> elmExpGaugeSp{this, "elmExpGaugeSp"};
  Wired<Label> elmCardCostLabel{this, "elmCardCostLabel"};
  // Assault attack and defence, then magic attack and defence.
  WiredList<Label> statLabels{this, "statLabel"};
  WiredList<Label> mainStatLabels{this, "mainStatLabel"};
  Wired<Grid> skillGrid{this, "skillGrid"};
  Template elmSkillTemplate;
};

}  // namespace olvane
