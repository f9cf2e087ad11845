/*
 * Shows the player's HP and AP as moving figures and, under the all-front rule, how many members
 * of each side still stand. In PlayerInfoCtrl, Init ties each number to a callback that draws both
 * label and bar, and SyncUpdate then only supplies new targets. AllFrontCtrl decides once in Init
 * whether it applies and afterwards rewrites its two counts on each update.
 */
#include "guildbattle/live/player_info_ctrl.h"

#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr int AP_RISE_SOUND = 18;
constexpr int TUTORIAL_HP = 30000;

// The cast keeps the fraction, so 7500 of 30000 gives 0.25 and not 0. A maximum of 0 gives an
// empty bar instead of a division by zero.
float Share(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0; }

}  // namespace

DEFINE_COMPONENT(PlayerInfoCtrl, FIELDS(UpdateDuration));
DEFINE_COMPONENT(AllFrontCtrl);

void PlayerInfoCtrl::Init() {
  // The callback draws the label and the bar from the same moving value, so they agree at every
  // step. It reads the maximum as it draws, not as it was at Init.
  HpValue->InitInt(LiveBattle()->HitPoint, UpdateDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     shown->Get<Label>()->SetText(Format("{0:#,0}/{1:#,0}", value, LiveBattle()->MaxHitPoint));
                     HpBar->SetValue(Share(value, LiveBattle()->MaxHitPoint));
                   }));
  HpValue->SetValueInt(LiveBattle()->HitPoint);
  prevMaxHitPoint = LiveBattle()->MaxHitPoint;
  ApValue->InitInt(UpdateDuration, Bind(this, [this](Ref<SceneObject> shown, int value) {
                     shown->Get<Label>()->SetText(Format("{0}/{1}", value, LiveBattle()->MaxActionPoint));
                     ApBar->SetValue(Share(value, LiveBattle()->MaxActionPoint));
                   }));
  ApValue->SetValueInt(LiveBattle()->ActionPoint);
}

void PlayerInfoCtrl::SyncUpdate() {
  const Ref<GuildDataManager> state = LiveBattle();
  if (state->MaxHitPoint == prevMaxHitPoint) {
    HpValue->SetValueInt(state->HitPoint);
  } else {
    // The maximum is part of both label and bar, so a change from 5,000/10,000 to 5,000/12,000
    // must be drawn even though the HP is the same.
    HpValue->SetValueIntForce(state->HitPoint);
    prevMaxHitPoint = state->MaxHitPoint;
  }
  // Compared before the new value is handed over, or the rise could no longer be seen. A fall or
  // an equal value is silent.
  if (ApValue->ValueInt() < state->ActionPoint) AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, AP_RISE_SOUND);
  ApValue->SetValueInt(state->ActionPoint);
}

void PlayerInfoCtrl::ManualUpdateForTutorial(int ap) {
  HpValue->SetValueInt(TUTORIAL_HP);
  ApValue->SetValueInt(ap);
}

void AllFrontCtrl::Init() {
  if (!LiveBattle()->IsAllFront()) return;
  isAllFront = true;
  stautsAllFront->SetActive(true);
}

void AllFrontCtrl::AlwaysUpdate() {
  if (!isAllFront) return;
  const Ref<GuildDataManager> state = LiveBattle();
  // The player's own faint is counted as his strip reaches 0, as his panel shows it.
  const Ref<PopupCtrl> strip = Object()->Get<PopupCtrl>();
  // While the strip still counts down, the fallen player is added back. With 3 others alive the
  // label says 4 until the strip reaches 0, then 3.
  const bool stillFalling = state->HitPoint < 1 && state->IsFront() && strip && strip->ShownHp() > 0;
  playerStatusLabel->SetText(
      Format("{0}/{1}", state->AliveAllyFrontCount + (stillFalling ? 1 : 0), state->GuildBattle->UsersCount));
  // Without a match on the other side the total is 0.
  const auto enemy = EnemyExt::AsMatch(state->GuildBattle->Enemy);
  enemyStatusLabel->SetText(Format("{0}/{1}", state->AliveEnemyFrontCount, enemy ? enemy->UsersCount : 0));
}

}  // namespace olvane
