/*
 * Turns through a popup's skill pages, showing one at a time with its number, and sets a skill's
 * name with its resonance badge. Turn changes the index and calls Show, which applies it to the
 * page objects and the label.
 */
#include "guildbattle/live/skill_pages.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/units/skill.h"

namespace olvane {

constexpr float BADGE_GAP = 4;

void SkillPages::Turn(int step) {
  if (pages.empty()) return;
  const int count = static_cast<int>(pages.size());
  // Adding the count keeps a step back from going negative: from page 0 of 3, -1 gives 2. A step
  // below minus the count would not be covered.
  page = (page + step + count) % count;
  Show();
}

void SkillPages::Show() {
  for (std::size_t at = 0; at < pages.size(); ++at) pages[at]->SetActive(static_cast<int>(at) == page);
  if (!pageLabel) return;
  if (const auto current = pageLabel->Find("Current")) current->Get<Label>()->SetText(std::to_string(page + 1));
  if (const auto max = pageLabel->Find("Max")) {
    // An empty list still reads as one page.
    max->Get<Label>()->SetText(std::to_string(std::max<std::size_t>(1, pages.size())));
  }
}

void ShowSkillName(const Ref<SceneObject>& item, const Skill& skill) {
  const Ref<Label> name = item->Find("LabelSkillName")->Get<Label>();
  name->SetText(skill.Label);
  const Ref<SceneObject> badge = item->Find("LabelSkillName/ResonanceBadge");
  if (!badge) return;
  const std::string sprite = Skill::SkillResonanceIconSpriteName(skill.ResonanceKindEnum());
  // Set both ways, so a badge left visible is hidden for a skill without a sprite.
  badge->SetActive(!sprite.empty());
  if (sprite.empty()) return;
  badge->Get<Sprite>()->SetSprite(sprite);
  // The name steps aside by half the mark, so that the two stand centred together.
  name->Object()->SetLocalX(name->Object()->LocalPosition().x - badge->Size().x * 0.5f);
  badge->SetLocalPosition({name->PrintedSize().x * 0.5f + BADGE_GAP, 1, 0});
}

}  // namespace olvane
