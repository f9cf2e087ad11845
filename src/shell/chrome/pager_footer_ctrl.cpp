/*
 * Builds the groups of page numbers for a list and slides between them. Show makes the current
 * page's group, then adds groups on both sides until an end of the list is reached or the side has
 * four. RegisterButtons places a group and PlanOf picks its numbers. The arrows move buttonsRoot
 * with a tween, and EndAnimation hides the group left behind.
 */
#include "shell/chrome/pager_footer_ctrl.h"

#include "engine/animation/tween.h"

namespace olvane {
namespace {

using PageType = PagerButtonsCtrl::PageType;

constexpr float GROUP_WIDTH = 720;
constexpr float SLIDE_SECONDS = 0.2f;

struct GroupPlan {
  int fromPage;
  int step;
  PageType type = PageType::Normal;
};

// `before` is the number of pages before the group, were all groups to count one by one.
GroupPlan PlanOf(int before, int posId) {
  switch (posId) {
    // The next multiple of 50 after `before`: 15 gives 50, so the group reads 50, 100, 150, 200,
    // 250.
    case 3: return {before + 50 - before % 50, 50};
    // Starts at the first multiple of 100 past the five steps of group 3. With `before` 20 that
    // group ends at 250, so this one starts at 300.
    case 4: return {((before - 5) / 50 * 50 + 250) / 100 * 100 + 100, 100, PageType::Last};
    case -3: return {(before + 5) / 50 * 50, -50};
    // With `before` 980 this gives 950 - 250 = 700, then 600, 500, 400 and page 1. With 240 it
    // gives 0, which Init clamps to 1.
    case -4: return {(before / 50 * 50 - 250) / 100 * 100, -100, PageType::First};
    default: return {before + 1, 1};
  }
}

}  // namespace

DEFINE_COMPONENT(PagerFooterCtrl, FIELDS(pagerButtonsTemplate), ACTIONS(GoPre, GoNext));

void PagerFooterCtrl::Show(const Ref<SceneObject>& anchor, int current, int total, std::function<void(int)> callback) {
  anchor->SetActive(total >= 2);
  if (total < 2) return;

  // A running slide would go on moving the root that is put back at 0 below. Ending it by hand
  // also clears isAnimating, without which SlideTo would ignore the arrows.
  Tween::StopAll(buttonsRoot);
  EndAnimation();
  for (const auto& [key, group] : _buttonsCtrlSet) {
    group->SetActive(false);
    group->Object()->Destroy();
  }
  _buttonsCtrlSet.clear();
  target = anchor;
  totalPage = total;
  currentPage = current;
  currentPosId = minPosId = maxPosId = 0;
  buttonsRoot->SetLocalX(0);

  const std::function<void(int)> push = Bind(this, [this, callback](int page) {
    if (callback) callback(page);
    // The callback may have destroyed this footer, so that is checked before the tapped page is
    // marked.
    if (Alive()) UpdateButtons(page);
  });
  const int groupIndex = (currentPage - 1) / MAX_GROUP_PAGE_COUNT;
  const Ref<PagerButtonsCtrl> centre = RegisterButtons(groupIndex, 0, push);
  for (Ref<PagerButtonsCtrl> group = centre; group->getMinPage() != 1 && maxPosId < VIEWING_POS_MAX;) {
    ++maxPosId;
    group = RegisterButtons(groupIndex - maxPosId, -maxPosId, push);
  }
  // Page 12 of 25 has its own group 11 to 15 and adds 16 to 20 and 21 to 25, which leaves minPosId
  // at -2.
  for (Ref<PagerButtonsCtrl> group = centre; group->getMaxPage() != totalPage && minPosId > VIEWING_POS_MIN;) {
    --minPosId;
    group = RegisterButtons(groupIndex - minPosId, -minPosId, push);
  }
  UpdateLeftRightButton();
}

Ref<PagerButtonsCtrl> PagerFooterCtrl::RegisterButtons(int groupIndex, int posId,
                                                       const std::function<void(int)>& pushCallback) {
  const Ref<PagerButtonsCtrl> group = pagerButtonsTemplate.Instantiate<PagerButtonsCtrl>(buttonsRoot);
  // Later groups lie to the right, and their keys have the opposite sign: the next group sits at
  // 720 under key -1, and sliding the root to -720 brings it into view.
  group->Object()->SetLocalPosition(posId * GROUP_WIDTH, 0);
  const GroupPlan plan = PlanOf(groupIndex * MAX_GROUP_PAGE_COUNT, posId);
  group->Init(plan.fromPage, totalPage, currentPage, MAX_GROUP_PAGE_COUNT, plan.step, plan.type, pushCallback);
  group->SetActive(posId == currentPosId);
  _buttonsCtrlSet[-posId] = group;
  return group;
}

void PagerFooterCtrl::UpdateButtons(int page) {
  for (const auto& [key, group] : _buttonsCtrlSet) group->UpdateButtons(page);
}

// From the earliest group this goes round to the latest; GoNext does the reverse.
void PagerFooterCtrl::GoPre() { SlideTo(HasPrevGroup() ? currentPosId + 1 : minPosId); }
void PagerFooterCtrl::GoNext() { SlideTo(HasNextGroup() ? currentPosId - 1 : maxPosId); }

void PagerFooterCtrl::SlideTo(int key) {
  // There is room to remember only one outgoing group, so taps during a slide are dropped.
  if (isAnimating || key == currentPosId) return;
  isAnimating = true;
  _prevViewPagerButton = _buttonsCtrlSet.at(currentPosId);
  currentPosId = key;
  _buttonsCtrlSet.at(key)->SetActive(true);
  Tween::MoveTo(buttonsRoot, {key * GROUP_WIDTH, 0, 0},
                {.duration = SLIDE_SECONDS, .onEnd = Bind(this, &PagerFooterCtrl::EndAnimation)});
  UpdateLeftRightButton();
}

void PagerFooterCtrl::EndAnimation() {
  isAnimating = false;
  if (_prevViewPagerButton) std::exchange(_prevViewPagerButton, nullptr)->SetActive(false);
}

void PagerFooterCtrl::UpdateLeftRightButton() {
  leftButton->SetActive(HasPrevGroup());
  rightButton->SetActive(HasNextGroup());
}

void PagerFooterCtrl::Update() {
  const Vec3 position = Object()->Position();
  // Follows the target's height only; x and z stay as they are.
  if (!target || target->Position().y == position.y) return;
  Object()->SetPosition({position.x, target->Position().y, position.z});
}

}  // namespace olvane
