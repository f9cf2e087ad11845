/*
 * Stacks skill rows under a title and slides the earlier ones up as each new one arrives. Open
 * sets the height from which AddRow counts, so it precedes the first row.
 */
#include "units/growth/result/powerup_skill_column.h"

#include <utility>

#include "engine/content/template.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_skill.h"

namespace olvane {

namespace {

constexpr float SKILL_UP_START_Y = -400;
constexpr std::size_t SKILL_UP_DEFAULT_COUNT = 5;
constexpr float SKILL_UP_ADD_Y = -40;
constexpr float SKILL_UP_DISTANCE_Y = 80;

constexpr char LEVEL_TITLE[] = "Powerup/UISkillLevelUp";
constexpr char CAP_TITLE[] = "Powerup/UISkillLimit";

}  // namespace

PowerupSkillColumn::PowerupSkillColumn(const Ref<SceneObject>& root) : root(root) {}

void PowerupSkillColumn::Open(bool caps) {
  title = Template::Load(caps ? CAP_TITLE : LEVEL_TITLE).Instantiate(root);
  lowestY = SKILL_UP_START_Y;
}

void PowerupSkillColumn::AddRow(const SkillUp& entry, bool showCap) {
  const float addY = rows.size() < SKILL_UP_DEFAULT_COUNT ? SKILL_UP_ADD_Y : 0;
  // The first row lands at -440. The second lands at -480 while the first rises 40 to -400, which
  // leaves 80 between them. After five rows the lowest is at -600; from the sixth on it stays
  // there and the others rise by 80.
  lowestY += addY;
  for (const Ref<UIFrSkill>& row : rows) row->MoveUp(addY + SKILL_UP_DISTANCE_Y);
  PlaceRow(lowestY)->Init(entry.UserCardSkill, entry.LevelUp, showCap);
}

void PowerupSkillColumn::AddHeart(const HeartUp& heartUp) { PlaceRow(SKILL_UP_START_Y)->Init(heartUp); }

void PowerupSkillColumn::Celebrate(PowerupStage& stage) {
  burst = stage.AddEffect("Powerup/EfSkillLevelUp");
  stage.Trigger("chara_flash");
}

Ref<UIFrSkill> PowerupSkillColumn::PlaceRow(float y) {
  const Ref<SceneObject> row = Template::Load(UIFrSkill::TEMPLATE).Instantiate(root);
  row->SetLocalY(y);
  return rows.emplace_back(row->Get<UIFrSkill>());
}

void PowerupSkillColumn::Clear() {
  for (const Ref<SceneObject>& object : {title, burst}) {
    if (object) object->Destroy();
  }
  // Emptying `rows` also restarts the count that decides how the next column grows.
  for (const Ref<UIFrSkill>& row : std::exchange(rows, {})) row->Object()->Destroy();
}

}  // namespace olvane
