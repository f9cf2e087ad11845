#pragma once

#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/widgets/label.h"

namespace olvane {

// Arrows and page numbers for a horizontal scroll view whose grid's cells are pages. A fling turns one page at most.
class ScrollPageCtrl : public Component {
  COMPONENT(ScrollPageCtrl, Component);

 public:
  // Once, when the pages exist.
  void Init();
  // After the pages have changed.
  void ResetPageAndArrow();
  void ShowArrow();
  void HideArrow();
  void UpdatePageLabels();
  void UpdateTargetPositions();

 private:
  void OnMove();
  void OnStop();
  float Scrolled() const { return scrollView->Position().x; }
  float PageWidth() const { return grid->CellSize().x; }
  // From 0.
  int PageInView() const;

  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Grid> grid{this, "grid"};
  Wired<SceneObject> leftArrow{this, "leftArrow"};
  Wired<SceneObject> rightArrow{this, "rightArrow"};
  Wired<Label> currentPageLabel{this, "currentPageLabel"};
  Wired<Label> maxPageLabel{this, "maxPageLabel"};
  int pageCount = 0;
  // Distances scrolled: to the last page, and to the neighbours of the page on which the drag began.
  float rightX = 0;
  float prevX = 0;
  float nextX = 0;
  bool isFlung = false;
};

}  // namespace olvane
