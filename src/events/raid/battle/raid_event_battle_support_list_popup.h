#pragma once

#include <cstdint>
#include <functional>

#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class Label;
class ScrollView;
class Table;
namespace Raid {
struct RescueListAnswer;
}  // namespace Raid

// The calls for help inside a battle: the player's own boss first, then the others, without the battle on screen.
class RaidEventBattleSupportListPopup : public BasePopup {
  COMPONENT(RaidEventBattleSupportListPopup, BasePopup);

 public:
  static constexpr char ROW_TEMPLATE[] = "EventRaid/Battle/RaidEventBattleSupportRequestListItem";

  void Init(Params param) override;
  void OnClickRequestListButton();
  void OnClickGoHome();
  // Lays the rows out again; a row that could not enter its battle has gone.
  void listTableReposition();

 private:
  void updateRequestList(const Raid::RescueListAnswer& answer);
  Routine ReloadImpl();
  Routine RpImpl();

  Wired<SceneObject> listRoot{this, "listRoot"};
  Wired<Table> listTable{this, "listRoot"};
  Wired<ScrollView> listScrollView{this, "listScrollView"};
  Wired<SceneObject> noSupportTextUI{this, "noSupportTextUI"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<Label> rpTimerLabel{this, "rpTimerLabel"};
  Wired<SceneObject> closeButton{this, "closeButton"};
  Wired<SceneObject> goHomeButton{this, "goHomeButton"};
  std::int64_t currentBattleId = 0;
  std::function<void()> onGoHome;
  Routine requestRows;
};

}  // namespace olvane
