/*
 * Splits a colon-separated string into tags and lays out one chip for each from left to right,
 * sized to its text.
 */
#include "units/display/list_item_skill_tag_ctrl.h"

#include "base/text.h"
#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

constexpr float TAG_SPACING = 4;

}  // namespace

DEFINE_COMPONENT(ListItemSkillTagCtrl);

void ListItemSkillTagCtrl::AddChips(const Ref<SceneObject>& tagRoot, std::string_view tags, std::string_view path) {
  float offset = 0;
  for (const std::string& tag : SplitNonEmpty(tags, ':')) {
    const auto chip = Template::Load(path).Instantiate<ListItemSkillTagCtrl>(tagRoot);
    chip->Object()->SetLocalX(offset);
    chip->Init(tag);
    // The width is final only after Init: a chip 60 wide puts the next one 64 further on.
    offset += chip->GetWidth() + TAG_SPACING;
  }
}

void ListItemSkillTagCtrl::Init(const std::string& tag) {
  tagLabel->SetText(tag);
  // Adds one font size per UTF-16 unit to the template's width, so three units at size 20 add 60.
  // The label is centred afterwards, by the new width.
  bgSprite->SetWidth(bgSprite->Width() + static_cast<float>(tagLabel->FontSize() * Utf16Length(tag)));
  tagLabel->Object()->SetLocalX(GetWidth() / 2);
}

float ListItemSkillTagCtrl::GetWidth() const { return bgSprite->Width(); }

}  // namespace olvane
