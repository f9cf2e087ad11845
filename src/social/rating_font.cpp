/*
 * Puts a gradation font on rating labels, choosing it through the page now on screen.
 */
#include "social/rating_font.h"

#include <cmath>

#include "engine/widgets/label.h"
#include "model/social/rating_setting.h"
#include "shell/pages/page_manager.h"
#include "social/decoration_util.h"

namespace olvane {

void RatingFont::ChangeFont(int rating, const Ref<Label>& label) {
  if (!RatingSetting::UsesGradationFont(rating)) return;
  const Ref<BasePage> page = PageManager::GetCurrentPage();
  const auto* fontPage = page ? dynamic_cast<const IRatingFontPage*>(&*page) : nullptr;
  if (!fontPage) return;
  SetGradationFont(label, DecorationUtil::getFont(std::string(fontPage->RatingFontPath())));
}

void RatingFont::SetGradationFont(const Ref<Label>& label, const std::string& font) {
  if (font.empty() || label->FontName() == font) return;
  // Read before `SetFont` replaces the name. Just a plain label shrinks, so changing one gradation
  // font for another does not shrink it twice: size 20 gives 20 * 0.87 = 17.4, set as 17.
  const bool wasPlain = label->FontName().empty();
  label->SetFont(font);
  if (wasPlain) label->SetFontSize(static_cast<int>(std::lround(label->FontSize() * GRADATION_DIGITS_SCALE)));
}

}  // namespace olvane
