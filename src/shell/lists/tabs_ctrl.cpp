/*
 * Turns one tab on and the others off, matching each one's list position to its `TAB_NO` value.
 */
#include "shell/lists/tabs_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(Tabs);
DEFINE_COMPONENT(TabsCtrl, ACTIONS(ChangeTabDeck1, ChangeTabDeck2, ChangeTabDeck3));

void Tabs::setONOff(bool on) {
  tabSprite->SetEnabled(on);
  arrow->SetEnabled(on);
  // Off for the open tab, which cannot be pressed again.
  boxcollider->SetEnabled(!on);
  contents->SetActive(on);
}

void TabsCtrl::setTabs(TAB_NO no) {
  if (no == TAB_NO::Unknown) return;
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->setONOff(static_cast<TAB_NO>(i) == no);
  if (table) table->RepositionLater();
}

}  // namespace olvane
