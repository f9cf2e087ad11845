#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class Label;
class ScrollView;
class Table;

// The calls for help on the home screen, and on the second tab the rescued battles whose bosses have fallen.
class RaidEventSupportListPopup : public BasePopup {
  COMPONENT(RaidEventSupportListPopup, BasePopup);

 public:
  enum class TYPE { Request = 0, Completion = 1 };
  enum class PARAMETER_KEY { Type = 0, Data = 1 };
  static constexpr char REQUEST_ROW[] = "EventRaid/Home/RaidEventSupportRequestListItem";
  static constexpr char COMPLETION_ROW[] = "EventRaid/Home/RaidEventSupportCompletionListItem";

  void Init(Params param) override;
  void OnClickRequestListTabButton();
  void OnClickCompletionListTabButton();
  void OnClickReloadButton();
  void listTableReposition();

 private:
  void show(TYPE shown, const Data& data);
  void updateRequestList(const Data& data);
  void updateCompletionList(const Data& data);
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
  Wired<Table> listTable{this, "listRoot"};
  Wired<ScrollView> listScrollView{this, "listScrollView"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<Label> rpTimerLabel{this, "rpTimerLabel"};
  TYPE type = TYPE::Request;
  Routine rows;
};

}  // namespace olvane
