/*
 * Sets one tab's widgets, which share an index across four parallel lists.
 */
#include "home/missions/mission_tab_bar.h"

#include "engine/scene/scene_object.h"

namespace olvane {

DEFINE_COMPONENT(MissionTabBar);

void MissionTabBar::ShowTab(std::size_t tab, bool isSelected, int unreceivedCount, bool hasNewMission) {
  // Only offButtons is measured, so the other lists must be as long.
  if (tab >= offButtons.size()) return;
  offButtons[tab]->SetActive(!isSelected);
  onButtons[tab]->SetActive(isSelected);
  badges[tab]->Init(unreceivedCount);
  newSprites[tab]->SetActive(hasNewMission);
}

}  // namespace olvane
