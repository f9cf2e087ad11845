/*
 * Draws the king battle's three action buttons from the live battle state. Init starts the counts,
 * prepares the combo displays and ends with AlwaysUpdate, so the first drawing needs no tick. From
 * then on AlwaysUpdate refreshes the running combo and chain while the player is at the front. The
 * frames split by king: SyncUpdate sets them for the first, and AlwaysUpdate sets frames and
 * lights for the second, reading phase and barrier through KingBattleLink.
 */
#include "guildbattle/king/action_buttons_ctrl_for_guild_battle_event_king.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/king/king_battle_link.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"

namespace olvane {
using namespace ActionButtonParts;

namespace {

constexpr char TIME[] = "Frame/ComboInfo/Time";
constexpr char TIME_BACK[] = "Frame/ComboInfo/TimeBack";

// False also while the state holds no king, so the plain frames are then drawn.
bool IsAtlas() {
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  return king && king->IsAtlas();
}

}  // namespace

DEFINE_COMPONENT(ActionButtonsCtrlForGuildBattleEventKing);

ActionButtonsCtrlForGuildBattleEventKing::ActionButtonsCtrlForGuildBattleEventKing()
    : ActionButtonsCtrlBase({.time = TIME, .timeBack = TIME_BACK}) {}

void ActionButtonsCtrlForGuildBattleEventKing::Init() {
  kind2Buttons = {
      {Skill::KIND::Assault, AssaultButton}, {Skill::KIND::Magic, MagicButton}, {Skill::KIND::Heal, HealButton}};
  // Heal carries neither combo nor chain, so it is left out of the counts.
  StartCounts({&*AssaultButton, &*MagicButton}, Times::Now());
  const Ref<GuildDataManager> state = LiveBattle();
  FrontRoot->SetActive(state->IsFront());
  if (state->IsFront()) {
    const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
    DisplayOf(AssaultButton)->Init(own->AssaultCombos);
    DisplayOf(MagicButton)->Init(own->MagicCombos);
  }
  AlwaysUpdate();
}

void ActionButtonsCtrlForGuildBattleEventKing::AlwaysUpdate() {
  if (LiveBattle()->IsFront()) {
    const DateTime now = Times::Now();
    const Rec<GuildBattleStatus> own = LiveBattle()->GuildBattle->Status;
    // When the record names no user for the assault combo, 0 goes out in place of an id.
    UpdateButton(AssaultButton, now, own->AssaultComboEndAt(), own->AssaultCombos, false,
                 own->AssaultComboGuildUserId.value_or(0));
    UpdateMagicChain(MagicButton, *own, now);
  }
  // Stands outside the front test, so a player at the back also sees the second king's frames and
  // lights change.
  if (IsAtlas()) updateActionButtonSpriteForAtlas();
}

void ActionButtonsCtrlForGuildBattleEventKing::SyncUpdate() { updateActionButtonSprite(); }

void ActionButtonsCtrlForGuildBattleEventKing::updateActionButtonSprite() {
  // SyncUpdate comes here for either king. Without this return, the frames chosen here, which know
  // nothing of meteors, would replace those of updateActionButtonSpriteForAtlas until its next
  // run.
  if (IsAtlas()) return;
  const char* frame = LiveBattle()->IsHeroBonusEnabled() ? ON_BONUS_SPRITE_NAME : ON_NORMAL_SPRITE_NAME;
  for (const Ref<Sprite>& sprite :
       {Ref<Sprite>(AssaultButtonFrame), Ref<Sprite>(MagicButtonFrame), Ref<Sprite>(HealButtonFrame)}) {
    sprite->SetSprite(frame);
  }
}

void ActionButtonsCtrlForGuildBattleEventKing::updateActionButtonSpriteForAtlas() {
  const Ref<SceneObject> page = Object();
  const bool hero = LiveBattle()->IsHeroBonusEnabled();
  const bool meteor = KingBattleLink::IsMeteorPhase(page);
  const bool defend = KingBattleLink::IsDefendPhase(page);
  const bool defeat = KingBattleLink::IsDefeatPhase(page);
  const bool assaultBarrier = KingBattleLink::IsAssaultBarrier(page);
  const bool magicBarrier = KingBattleLink::IsMagicBarrier(page);
  const bool weakened = !KingBattleLink::IsNormalStatus(page);
  // Meteors change the attack frames alone. With meteors and no hero bonus, assault and magic take
  // the bonus sprite while heal keeps the normal one.
  const char* attackFrame = hero || meteor ? ON_BONUS_SPRITE_NAME : ON_NORMAL_SPRITE_NAME;
  AssaultButtonFrame->SetSprite(attackFrame);
  MagicButtonFrame->SetSprite(attackFrame);
  HealButtonFrame->SetSprite(hero ? ON_BONUS_SPRITE_NAME : ON_NORMAL_SPRITE_NAME);
  // Against a barrier the other kind of attack breaks it; once it is down, the kind that it named hurts the king.
  MagicButtonFrameLightPink->SetActive(hero && ((defend && assaultBarrier) || (defeat && weakened && magicBarrier)));
  // In the defend phase with an assault barrier and no hero bonus, this light is on; with the
  // bonus it goes off and the pink one takes its place. In the defeat phase the same barrier
  // lights the assault button instead, and only while the king is weakened.
  MagicButtonFrameLightYellow->SetActive(defend && assaultBarrier && !hero);
  MagicButtonFrameLightRed->SetActive(defeat && magicBarrier && weakened && !hero);
  AssaultButtonFrameLightPink->SetActive(hero && ((defend && magicBarrier) || (defeat && weakened && assaultBarrier)));
  AssaultButtonFrameLightYellow->SetActive(defend && magicBarrier && !hero);
  AssaultButtonFrameLightRed->SetActive(defeat && assaultBarrier && weakened && !hero);
}

}  // namespace olvane
