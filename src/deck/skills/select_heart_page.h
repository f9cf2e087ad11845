#pragma once

#include "deck/skills/screens.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "shell/pages/base_page.h"
#include "units/display/list_item_heart_ctrl.h"

namespace olvane {

// Lists the dragon breaks, or the sub breaks, that a deck can still take. The tapped one is added, or takes the place
// of the one it was opened to replace.
class SelectHeartPage : public BasePage, public IHeartSelectPage {
  COMPONENT(SelectHeartPage, BasePage);

 public:
  Routine Init(Params received) override;
  void SelectHeart(Rec<UserBeastHeart> heart) override;
  void SelectHeart(Rec<UserBeastSubbreak> subbreak) override;

 private:
  void InitTable();
  Ref<ListItemHeartCtrl> AddRow(std::string name);
  void ReturnToDeck();
  void Hide();

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Table> table{this, "table"};
  Template listItemHeartTemplate;

  ScreenOf<SelectHeartPage>::Args args;
  Rec<UserDeck> userDeck;
};

}  // namespace olvane
