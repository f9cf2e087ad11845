/*
 * Lays out the battle's info popup and keeps its counts current. Init sizes the window for the
 * battle it finds in the shared GuildDataManager: the rule panel grows or disappears, the magic
 * chain row may go, and what lies around them shifts to match. ShowAlwaysUpdate then writes both
 * sides' combo and resonance counts into labels that it looks up by id on each call.
 */
#include "guildbattle/live/guild_battle_info_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "model/guildbattle/guild_battle_special_rule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// The id must name an object under the root that carries a Label, since neither lookup is checked.
void Show(const Ref<SceneObject>& root, const char* id, const std::string& text) {
  root->FindById(id)->Get<Label>()->SetText(text);
}

std::string Count(std::optional<int> count) { return std::to_string(count.value_or(0)); }

}  // namespace

DEFINE_COMPONENT(GuildBattleInfoPopup, ACTIONS(OnClickClose));

void GuildBattleInfoPopup::Init(Params param) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (const Rec<GuildBattleSpecialRuleSchedule> rule = state->GuildBattleSpecialRuleSchedule()) {
    std::string text;
    // The line break goes before each label but the first, so labels A and B give two lines with
    // no blank one at either end.
    for (const Rec<GuildBattleSpecialRule>& one : rule->Rules()) text += (text.empty() ? "" : "\n") + one->Label;
    ruleLabel->SetText(text);
    const int count = GuildBattleSpecialRuleSchedule::GuildBattleSpecialRuleCountAll(rule);
    // Five rules give 2 * 30 = 60 extra: the frame and the panel grow by 60, the button and the
    // counts move down 60, and the panel itself moves 30. Three or fewer leave the layout alone.
    if (count > DEFAULT_RULE_COUNT) {
      const float extra = (count - DEFAULT_RULE_COUNT) * LABEL_HEIGHT;
      KsCommon::Grow(ruleUI, extra);
      KsCommon::MoveDown(ruleUI->Object(), extra / 2);
      KsCommon::MoveDown(closeButton, extra);
      KsCommon::MoveDown(stateUI, extra);
      KsCommon::Grow(flameSprite, extra);
    }
  } else {
    ruleUI->Object()->SetActive(false);
    KsCommon::Grow(flameSprite, -RULE_UI_HEIGHT);
    KsCommon::MoveDown(closeButton, -RULE_UI_HEIGHT);
    KsCommon::MoveDown(stateUI, -RULE_UI_HEIGHT);
  }
  // This adds to the shifts above: with neither rules nor magic chain, the frame shrinks by 150 +
  // 100 = 250 and the close button rises as far.
  if (!state->IsMagicChainCombo()) {
    magicChainRoot->SetActive(false);
    KsCommon::Grow(flameSprite, -MAGIC_RULE_UI_HEIGHT);
    KsCommon::MoveDown(resonanceRoot, -MAGIC_RULE_UI_HEIGHT);
    KsCommon::MoveDown(closeButton, -MAGIC_RULE_UI_HEIGHT);
  }
}

void GuildBattleInfoPopup::ShowAlwaysUpdate() {
  if (TutorialManager::NowTutorial()) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Ref<SceneObject> root = Object();
  for (int side = 0; side < 2; ++side) {
    const Rec<GuildBattleStatus> status = side ? state->GuildBattle->EnemyStatus : state->GuildBattle->Status;
    // The prefix picks the side's labels, so side 1 writes EnemyStatus to ids such as
    // enemyYellComboLabel.
    const std::string prefix = side ? "enemy" : "ally";
    Show(root, (prefix + "AssaultComboLabel").c_str(), std::to_string(status->AssaultCombosWithReset()));
    Show(root, (prefix + "YellComboLabel").c_str(), std::to_string(status->YellCombosWithReset()));
    Show(root, (prefix + "ShootComboLabel").c_str(), std::to_string(status->ShootCombosWithReset()));
    if (state->IsMagicChainCombo()) {
      Show(root, (prefix + "MagicChainComboLabel").c_str(), std::to_string(status->MagicChainCount));
    }
    Show(root, (prefix + "AllResonanceComboLabel").c_str(), Count(status->AllResonanceCount));
    Show(root, (prefix + "AngelResonanceComboLabel").c_str(), Count(status->AngelResonanceCount));
    Show(root, (prefix + "GroundResonanceComboLabel").c_str(), Count(status->GroundResonanceCount));
    Show(root, (prefix + "DarknessResonanceComboLabel").c_str(), Count(status->DarknessResonanceCount));
  }
}

}  // namespace olvane
