#include "social/rating_font.h"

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
  const std::string font = DecorationUtil::getFont(std::string(fontPage->RatingFontPath()));
  if (!font.empty()) label->SetFont(font);
}

}  // namespace olvane
