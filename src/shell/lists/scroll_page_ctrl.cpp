/*
 * Pages a scroll view by watching its drags, moves and stops. A drag's start fixes the
 * neighbouring pages' positions, its end marks a fling, and `OnMove` halts the fling at whichever
 * neighbour it reaches.
 */
#include "shell/lists/scroll_page_ctrl.h"

namespace olvane {
namespace {

// How near to a neighbour a fling must come to be set exactly on it.
constexpr float SNAP_DISTANCE = 1;

}  // namespace

DEFINE_COMPONENT(ScrollPageCtrl);

void ScrollPageCtrl::Init() {
  scrollView->SetCenterOnChild(true);
  scrollView->onDragStart.Add(this, [this] {
    isFlung = false;
    UpdateTargetPositions();
  });
  scrollView->onDragEnd.Add(this, [this] { isFlung = true; });
  scrollView->onMove.Add(this, [this] { OnMove(); });
  scrollView->onStop.Add(this, [this] { OnStop(); });
  ResetPageAndArrow();
}

void ScrollPageCtrl::ResetPageAndArrow() {
  pageCount = static_cast<int>(grid->Cells().size());
  rightX = PageWidth() * static_cast<float>(std::max(pageCount - 1, 0));
  ShowArrow();
  UpdatePageLabels();
  UpdateTargetPositions();
}

void ScrollPageCtrl::ShowArrow() {
  leftArrow->SetActive(Scrolled() > PageWidth() / 2);
  rightArrow->SetActive(rightX - Scrolled() > PageWidth() / 2);
}

void ScrollPageCtrl::HideArrow() {
  leftArrow->SetActive(false);
  rightArrow->SetActive(false);
}

int ScrollPageCtrl::PageInView() const {
  // Adding a half rounds to the nearest page: with a width of 600, 700 gives 1, shown as page 2.
  return static_cast<int>(std::clamp(Scrolled(), 0.0f, rightX) / PageWidth() + 0.5f);
}

void ScrollPageCtrl::UpdatePageLabels() {
  currentPageLabel->SetText(std::to_string(PageInView() + 1));
  maxPageLabel->SetText(std::to_string(pageCount));
}

void ScrollPageCtrl::UpdateTargetPositions() {
  const float current = PageWidth() * static_cast<float>(PageInView());
  // Held within the first and last page, so at either end one target is the current page itself.
  prevX = std::max(current - PageWidth(), 0.0f);
  nextX = std::min(current + PageWidth(), rightX);
}

void ScrollPageCtrl::OnMove() {
  const bool reachedPrevious = Scrolled() <= prevX + SNAP_DISTANCE;
  if (isFlung && (reachedPrevious || Scrolled() >= nextX - SNAP_DISTANCE)) {
    scrollView->SetPosition({reachedPrevious ? prevX : nextX, 0});
    // Clears `isFlung`, so later moves are not snapped again.
    OnStop();
  }
  ShowArrow();
  UpdatePageLabels();
}

void ScrollPageCtrl::OnStop() {
  isFlung = false;
  UpdateTargetPositions();
  ShowArrow();
}

}  // namespace olvane
