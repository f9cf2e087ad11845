#pragma once

#include <functional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Grid;
class Label;
class Picture;
class ScrollView;
struct Stamp;
struct StampGroup;

// A tab of the stamp picker: a group's two pictures, or the history's.
class StampGroupCtrl : public Component {
  COMPONENT(StampGroupCtrl, Component);

 public:
  void Init(const Rec<StampGroup>& group, std::function<void(Rec<StampGroup>)> action);
  void InitStampGroupHistory(const Rec<StampGroup>& group, std::function<void(Rec<StampGroup>)> action);
  void SetSelected(const Rec<StampGroup>& group);
  const Rec<StampGroup>& Group() const { return stampGroup; }
  void OnClickStampGroup();

 private:
  Wired<SceneObject> selectedImage{this, "selectedImage"};
  Wired<SceneObject> notSelectedImage{this, "notSelectedImage"};
  Rec<StampGroup> stampGroup;
  Callback<void(Rec<StampGroup>)> onClickStampGroup{this};
};

// One slot of a page of stamps; it is rebound, not made again, when the tab changes.
class StampItemCtrl : public Component {
  COMPONENT(StampItemCtrl, Component);

 public:
  void Init();
  void UpdateStamp(const Rec<Stamp>& stamp, std::function<void(Rec<Stamp>)> action);
  const Rec<Stamp>& Item() const { return stamp; }
  void OnClickStamp();

 private:
  Routine Load(Rec<Stamp> wanted);

  Wired<Picture> stampImage{this, "stampImage"};
  Rec<Stamp> stamp;
  Callback<void(Rec<Stamp>)> onClickStamp{this};
  Routine loading;
};

// A marker of one page of stamps.
class StampPageNumCtrl : public Component {
  COMPONENT(StampPageNumCtrl, Component);

 public:
  void Init(int page) { pageNum = page; }
  void UpdatePageNum(int page);

 private:
  Wired<SceneObject> pageOnObj{this, "pageOnObj"};
  Wired<SceneObject> pageOffObj{this, "pageOffObj"};
  int pageNum = 0;
};

// The stamp picker of every chat: the recently posted stamps, a tab for each published group, pages of eight, a
// preview, and posting through the chat's callback.
class StampPopup : public BasePopup {
  COMPONENT(StampPopup, BasePopup);

 public:
  static constexpr int STAMPS_PER_PAGE = 8;
  // Far more groups, and stamps in a group, than the shop sells.
  static constexpr std::size_t MAX_GROUPS = 100;
  static constexpr int MAX_SLOTS = 400;

  void Init(Params param) override;
  void OnClickDecideStamp();
  void OnClickColosePreview();

  // The stored history, reduced to the stamps that a guild with these shop stamps may post.
  static std::vector<std::int64_t> UsableHistory(const std::vector<int>& guildStampIds);
  static void newStampHistory(std::int64_t stampId);

 private:
  void OnClickHistoryTab(const Rec<StampGroup>& group);
  void OnClickGroupTab(const Rec<StampGroup>& group);
  void SetSelectedTabs();
  void SetStampHistory();
  void SetStampGroup(const Rec<StampGroup>& group);
  void HideAllSlots();
  void UpdatePages(int count);
  void onPageChanged();
  void onSelectStamp(const Rec<Stamp>& stamp);
  void postStamp(const Rec<Stamp>& stamp);
  void ShowPreview(bool shown);
  // The tabs, then the slots, a few in each frame, and then the history shown.
  Routine Build(RecList<StampGroup> groups, int slots);
  void MakeSlot(int index);

  Wired<SceneObject> previewView{this, "previewView"};
  Wired<Picture> previewImage{this, "previewImage"};
  Wired<ScrollView> stampScrollView{this, "stampScrollView"};
  Wired<Grid> stampGrid{this, "stampGrid"};
  Wired<Label> noStampLabel{this, "noStampLabel"};
  Wired<ScrollView> stampGroupScrollView{this, "stampGroupScrollView"};
  Wired<Grid> stampGroupGrid{this, "stampGroupGrid"};
  Wired<StampGroupCtrl> stampGroupHistoryTemplate{this, "stampGroupHistoryTemplate"};
  Wired<Grid> pageGrid{this, "pageGrid"};
  Template stampItemCtrlTemplate;
  Template stampItemsTemplate;
  Template stampGroupCtrlTemplate;
  Template stampPageNumCtrlTemplate;

  std::vector<Ref<StampGroupCtrl>> stampGroupCtrls;
  std::vector<Ref<StampItemCtrl>> stampItemCtrls;
  std::vector<Ref<Grid>> stampItemGrids;
  std::vector<Ref<StampPageNumCtrl>> stampPageNumCtrls;
  Rec<Stamp> selectedStamp;
  Rec<StampGroup> selectedStampGroup;
  Rec<StampGroup> stampGroupHistory;
  int maxStamps = 0;
  Callback<void(Rec<Stamp>)> onPostStamp{this};
  std::vector<int> guildStampIds;
  int shownPage = -1;
  Routine building;
};

}  // namespace olvane
