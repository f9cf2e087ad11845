/*
 * Declares the popup with the two rescue lists. Its update methods and FillRows share one list
 * root, so just one list is on show at a time, and type records which. The routine kept in rows
 * lets a new list stop the one still being filled.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/rec.h"
#include "events/raid/battle/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class Label;
class ScrollView;
class Table;
namespace Raid {
struct DefeatedListAnswer;
struct RescueListAnswer;
}  // namespace Raid

// The calls for help on the home screen, and on the second tab the rescued battles whose bosses have fallen.
class RaidEventSupportListPopup : public BasePopup {
  COMPONENT(RaidEventSupportListPopup, BasePopup);

 public:
  using TYPE = ScreenOf<RaidEventSupportListPopup>::TYPE;
  // Template paths of the two kinds of row, loaded anew for each row made.
  static constexpr char REQUEST_ROW[] = "EventRaid/Home/RaidEventSupportRequestListItem";
  static constexpr char COMPLETION_ROW[] = "EventRaid/Home/RaidEventSupportCompletionListItem";

  void Init(Params param) override;
  void OnClickRequestListTabButton();
  void OnClickCompletionListTabButton();
  void OnClickReloadButton();
  // Asks for a later layout; called after a fill and by a request row that has removed itself.
  void listTableReposition();

 private:
  void show(TYPE shown);
  void updateRequestList(const Raid::RescueListAnswer& answer);
  void updateCompletionList(const Raid::DefeatedListAnswer& answer);
  // Stops the feed in progress, then starts one for count rows; makeRow gets each index.
  void FillRows(std::size_t count, std::string list, std::function<void(std::size_t)> makeRow);
  Routine FetchImpl(TYPE shown);
  Routine RpImpl();

  Wired<SceneObject> supportRequestListTabButtonOn{this, "supportRequestListTabButtonOn"};
  Wired<SceneObject> supportRequestListTabButtonOff{this, "supportRequestListTabButtonOff"};
  Wired<SceneObject> supportCompletionListTabButtonON{this, "supportCompletionListTabButtonON"};
  Wired<SceneObject> supportCompletionListTabButtonOff{this, "supportCompletionListTabButtonOff"};
  Wired<SceneObject> reloadButton{this, "reloadButton"};
  Wired<Label> noListLabel{this, "noListLabel"};
  Wired<SceneObject> listRoot{this, "listRoot"};
  // Bound to the same name as listRoot: one member reaches the object, the other its table.
  Wired<Table> listTable{this, "listRoot"};
  Wired<ScrollView> listScrollView{this, "listScrollView"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<Label> rpTimerLabel{this, "rpTimerLabel"};
  // Changed only when a list is drawn, so a failed fetch doesn't alter what reload asks for.
  TYPE type = TYPE::Request;
  // The running row feed, kept so that it can be stopped.
  Routine rows;
};

}  // namespace olvane
