/*
 * Writes a count or other text on a badge and fits its plate, if it has one, to the text's length.
 */
#include "framework/badge_ctrl.h"

#include "base/text.h"

namespace olvane {
namespace {

constexpr int CHARACTER_WIDTH = 10;
constexpr int MARGINS = 30;

}  // namespace

DEFINE_COMPONENT(BadgeCtrl);

void BadgeCtrl::Init(int count) {
  SetLabel(std::to_string(count));
  SetActive(count > 0);
}

void BadgeCtrl::SetLabel(const std::string& text) {
  NumLabel->SetText(text);
  // The text "12" gives 2 * 10 + 30 = 50.
  if (BgSprite) BgSprite->SetWidth(static_cast<float>(Utf16Length(text) * CHARACTER_WIDTH + MARGINS));
}

}  // namespace olvane
