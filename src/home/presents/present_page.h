#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <set>

#include "engine/content/template.h"
#include "model/account/my_api.h"
#include "model/core/pager.h"
#include "model/items/present.h"
#include "shell/pages/base_page.h"

namespace olvane {

class BadgeCtrl;
class Grid;
class PagerFooterAnchor;
class ScrollView;
class Table;

// The present box: what waits to be received, and what has been. Each of the two tabs has three views (everything,
// units, items), and each view keeps the page that it loaded last until something makes that stale.
class PresentPage : public BasePage {
  COMPONENT(PresentPage, BasePage);

 public:
  using SORT_ORDER = MyApi::SortOrder;
  enum class TAB_STATE { Normal, History };
  // The values of these two number the six views.
  enum class TAB_NORMAL_STATE { All, Sphere, Etc };
  enum class TAB_HISTORY_STATE { All = 3, Sphere, Etc };

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  void OnClickChangeTabNormal() { tabChange(TAB_STATE::Normal); }
  void OnClickChangeTabHistory() { tabChange(TAB_STATE::History); }
  void ChangeTabNormalAll() { ChangeView(TAB_NORMAL_STATE::All); }
  void ChangeTabNormalSphere() { ChangeView(TAB_NORMAL_STATE::Sphere); }
  void ChangeTabNormalEtc() { ChangeView(TAB_NORMAL_STATE::Etc); }
  void ChangeTabHistoryAll() { ChangeView(TAB_HISTORY_STATE::All); }
  void ChangeTabHistorySphere() { ChangeView(TAB_HISTORY_STATE::Sphere); }
  void ChangeTabHistoryEtc() { ChangeView(TAB_HISTORY_STATE::Etc); }
  void OnClickAcceptButton(const Rec<Present>& present);
  void OnClickAcceptAllPresentButton();
  void OnClickSortPopup();
  // Puts the panel of what was just received away; the next receipt shows it again.
  void OnClickCloseAcceptedPresents();
  // The history's tab is shown, where the badges of what waits are not.
  bool IsHistory() const { return tabState == TAB_STATE::History; }

 private:
  static constexpr int VIEWS_PER_TAB = 3;
  static constexpr int VIEW_COUNT = 2 * VIEWS_PER_TAB;

  void Awake() override;

  int CurrentView() const;
  std::optional<MyApi::PresentKind> CurrentKind() const;
  int StoredPageNum() const;

  void ChangeView(TAB_NORMAL_STATE view);
  void ChangeView(TAB_HISTORY_STATE view);
  void tabChange(TAB_STATE tab);
  void ChangePage(int page);
  void updateSortPresent(SORT_ORDER order);

  void presentData();
  void OnListed(const Data& answer);
  void Store(const MyApi::PresentsAnswer& answer);
  void displayView();
  void updateNormalPresentBadgeView();

  void updateAccesptedView(const Data& answer);
  void OnReceiptFailed();
  void markNormalPresentTabUpdate(const RecList<AcceptedPresent>& accepted);
  void drawAcceptPresentView(const RecList<AcceptedPresent>& accepted);
  // Over the list's foot, or over its head when the hand that asked for the receipt is at the foot.
  void PlaceAcceptedPresents();
  // At the head the list makes room for the panel under its view tabs, and the panel stands in it.
  void KeepRoomForTheReceived();
  void RememberTheHand();

  Wired<ScrollView> scrollPanel{this, "scrollPanel"};
  Wired<Table> presentTable{this, "presentTable"};
  Wired<SceneObject> acceptedPresentsView{this, "acceptedPresentsView"};
  Wired<Grid> acceptedPresentGrid{this, "acceptedPresentGrid"};
  Wired<ScrollView> acceptedPresentScroll{this, "acceptedPresentScroll"};
  Wired<SceneObject> acceptedPresentBGSprite{this, "acceptedPresentBGSprite"};
  Wired<SceneObject> tabNormalButton{this, "tabNormalButton"};
  Wired<SceneObject> tabHistoryButton{this, "tabHistoryButton"};
  WiredList<SceneObject> tabButton{this, "tabButton"};
  Wired<SceneObject> tabButtonMarginSpace{this, "tabButtonMarginSpace"};
  Wired<SceneObject> normalPresentView{this, "normalPresentView"};
  Wired<SceneObject> historyPresentView{this, "historyPresentView"};
  WiredList<SceneObject> contentView{this, "contentView"};
  Wired<SceneObject> normalPresentBadgeView{this, "normalPresentBadgeView"};
  Wired<BadgeCtrl> allBadge{this, "all"};
  Wired<BadgeCtrl> sphereBadge{this, "sphere"};
  Wired<BadgeCtrl> etcBadge{this, "etc"};
  Wired<SceneObject> allAcceptedButton{this, "allAcceptedButton"};
  Wired<SceneObject> allAcceptedButtonOff{this, "allAcceptedButtonOff"};
  Wired<SceneObject> defaultSpace{this, "defaultSpace"};
  Wired<SceneObject> presentItemCtrlBotttomSpace{this, "presentItemCtrlBotttomSpace"};
  Wired<PagerFooterAnchor> pagerFooterAnchor{this, "pagerFooterAnchor"};
  Template presentItemCtrl;
  Template acceptedPresentCtrl;

  TAB_STATE tabState = TAB_STATE::Normal;
  TAB_NORMAL_STATE tabNormalState = TAB_NORMAL_STATE::All;
  TAB_HISTORY_STATE tabHistoryState = TAB_HISTORY_STATE::All;
  SORT_ORDER sortOrder = SORT_ORDER::Desc;
  int pageNum = 1;
  bool isDispAcceptedPresent = false;
  // Whether the panel of what was received stands at the list's head.
  bool acceptedAtHead = false;
  // Of a page of presents, or of those accepted at once: more than a page or an acceptance holds.
  static constexpr std::size_t MAX_PRESENT_ROWS = 100;
  Routine presentRows;
  Routine acceptedRows;
  // Where on the screen the control stood whose tap asked for the last receipt.
  std::optional<Rect> receiptTappedAt;
  std::array<std::optional<Pager<Present>>, VIEW_COUNT> presentLists;
  // The views whose stored page is stale.
  std::set<int> reloadTabIDs;
  int sphereAcceptableNum = 0;
  int etcAcceptableNum = 0;
  // As the template has them.
  float tabButtonMarginSpaceHeight = 0;
  float acceptedPresentGridBGHeight = 0;
};

}  // namespace olvane
