/*
 * Shows a count on a badge that zero hides.
 */
#include "home/presents/present_badge_ctrl.h"

#include <string>

namespace olvane {

namespace {

constexpr int MAX_NUM = 99;
constexpr float NARROW_WIDTH = 40;
constexpr float WIDE_WIDTH = 55;

}  // namespace

DEFINE_COMPONENT(PresentBadgeCtrl);

void PresentBadgeCtrl::SetNum(int num) {
  // 100 and more read +99, while 99 itself stays 99.
  const std::string text = num > MAX_NUM ? "+99" : std::to_string(num);
  numLabel->SetText(text);
  // 9 is narrow, 10 is wide.
  badgeSprite->SetWidth(text.size() < 2 ? NARROW_WIDTH : WIDE_WIDTH);
  badgeRoot->SetActive(num > 0);
}

}  // namespace olvane
