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
namespace {

constexpr char INFO[] = "Frame/ComboInfo";
constexpr char TIME[] = "Frame/ComboInfo/Time";
constexpr char TIME_BACK[] = "Frame/ComboInfo/TimeBack";
constexpr char BALLOON[] = "Frame/ComboInfo/Balloon";
constexpr char CHAIN[] = "Frame/ComboInfo/Balloon/Chain";
constexpr char WAIT[] = "Frame/ComboInfo/Balloon/Wait";
constexpr char COUNT[] = "Frame/ComboInfo/ComboCount";
// A count-up animates only after this much of a second since the last one.
constexpr int COUNT_UP_GAP_MS = 100;

void Activate(const Ref<SceneObject>& button, std::string_view path, bool shown) {
  if (const auto found = button->Find(path)) found->SetActive(shown);
}

void ShowLeft(const Ref<SceneObject>& button, TimeSpan left) {
  if (const auto found = button->Find(TIME)) {
    if (const auto label = found->Get<Label>())
      label->SetText(Format("あと{0}:{1:00}", left.Minutes(), left.Seconds()));
  }
}

std::int64_t MyId() {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  return me ? me->Id : 0;
}

bool IsAtlas() {
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  return king && king->IsAtlas();
}

Ref<BattleComboCtrl> CounterOf(const Ref<SceneObject>& button) {
  const Ref<SceneObject> number = button->Find(COUNT);
  return number ? number->GetInChildren<BattleComboCtrl>(Inactive::Include) : nullptr;
}

}  // namespace

DEFINE_COMPONENT(ActionButtonsCtrlForGuildBattleEventKing);

void ActionButtonsCtrlForGuildBattleEventKing::Init() {
  kind2Buttons = {
      {Skill::KIND::Assault, AssaultButton}, {Skill::KIND::Magic, MagicButton}, {Skill::KIND::Heal, HealButton}};
  const DateTime now = Times::Now();
  for (SceneObject* button : {&*AssaultButton, &*MagicButton}) {
    buttonToComboCount[button] = -1;
    buttonToLastComboNumUpdated[button] = now;
  }
  assaultBattleComboCrtl = CounterOf(AssaultButton);
  magicBattleComboCrtl = CounterOf(MagicButton);
  const Ref<GuildDataManager> state = LiveBattle();
  FrontRoot->SetActive(state->IsFront());
  if (state->IsFront()) {
    const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
    assaultBattleComboCrtl->Init(own->AssaultCombos);
    magicBattleComboCrtl->Init(own->MagicCombos);
  }
  AlwaysUpdate();
}

void ActionButtonsCtrlForGuildBattleEventKing::AlwaysUpdate() {
  if (LiveBattle()->IsFront()) {
    const DateTime now = Times::Now();
    UpdateAssault(now);
    UpdateMagic(now);
  }
  if (IsAtlas()) updateActionButtonSpriteForAtlas();
}

void ActionButtonsCtrlForGuildBattleEventKing::SyncUpdate() { updateActionButtonSprite(); }

void ActionButtonsCtrlForGuildBattleEventKing::updateActionButtonSprite() {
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
  const char* attackFrame = hero || meteor ? ON_BONUS_SPRITE_NAME : ON_NORMAL_SPRITE_NAME;
  AssaultButtonFrame->SetSprite(attackFrame);
  MagicButtonFrame->SetSprite(attackFrame);
  HealButtonFrame->SetSprite(hero ? ON_BONUS_SPRITE_NAME : ON_NORMAL_SPRITE_NAME);
  // Against a barrier the other kind of attack breaks it; once it is down, the kind that it named hurts the king.
  MagicButtonFrameLightPink->SetActive(hero && ((defend && assaultBarrier) || (defeat && weakened && magicBarrier)));
  MagicButtonFrameLightYellow->SetActive(defend && assaultBarrier && !hero);
  MagicButtonFrameLightRed->SetActive(defeat && magicBarrier && weakened && !hero);
  AssaultButtonFrameLightPink->SetActive(hero && ((defend && magicBarrier) || (defeat && weakened && assaultBarrier)));
  AssaultButtonFrameLightYellow->SetActive(defend && magicBarrier && !hero);
  AssaultButtonFrameLightRed->SetActive(defeat && assaultBarrier && weakened && !hero);
}

void ActionButtonsCtrlForGuildBattleEventKing::countUp(const Ref<SceneObject>& button, int count,
                                                       const Ref<BattleComboCtrl>& display, bool blur) {
  display->ComboUpdate(count, blur);
  buttonToComboCount[&*button] = count;
}

void ActionButtonsCtrlForGuildBattleEventKing::ShowCount(const Ref<SceneObject>& button, int count,
                                                         const Ref<BattleComboCtrl>& display, DateTime now) {
  const int last = buttonToComboCount[&*button];
  if (last == -1) {
    countUp(button, count, display, false);
  } else if (last < count) {
    if ((now - buttonToLastComboNumUpdated[&*button]).Milliseconds() <= COUNT_UP_GAP_MS) return;
    countUp(button, count, display, true);
    buttonToLastComboNumUpdated[&*button] = now;
  } else if (count < last) {
    display->ResetAndHideComboUIs();
    countUp(button, count, display, false);
  }
}

void ActionButtonsCtrlForGuildBattleEventKing::UpdateAssault(DateTime now) {
  const Rec<GuildBattleStatus> own = LiveBattle()->GuildBattle->Status;
  const std::optional<DateTime> endAt = own->AssaultComboEndAt();
  const int count = own->AssaultCombos;
  if (!(count != 0 && endAt && now < *endAt)) {
    Activate(AssaultButton, INFO, false);
    buttonToComboCount[&*AssaultButton] = 0;
    assaultBattleComboCrtl->ResetAndHideComboUIs();
    return;
  }
  Activate(AssaultButton, INFO, true);
  ShowLeft(AssaultButton, *endAt - now);
  Activate(AssaultButton, BALLOON, own->AssaultComboGuildUserId.value_or(0) != MyId());
  ShowCount(AssaultButton, count, assaultBattleComboCrtl, now);
}

void ActionButtonsCtrlForGuildBattleEventKing::UpdateMagic(DateTime now) {
  const Rec<GuildBattleStatus> own = LiveBattle()->GuildBattle->Status;
  const std::optional<DateTime> endAt = own->MagicComboEndAt();
  const int chain = own->MagicChainCount;
  Activate(MagicButton, INFO, true);
  Activate(MagicButton, COUNT, chain >= 1);
  // A chain that falls back to 0 leaves the last number standing.
  if (chain >= 1) ShowCount(MagicButton, chain, magicBattleComboCrtl, now);
  const bool open = own->MagicCombos != 0 && endAt && now < *endAt;
  for (const char* part : {BALLOON, TIME, TIME_BACK}) Activate(MagicButton, part, open);
  if (!open) return;
  ShowLeft(MagicButton, *endAt - now);
  const bool mine = own->MagicComboGuildUserId.value_or(0) == MyId();
  Activate(MagicButton, CHAIN, !mine);
  Activate(MagicButton, WAIT, mine);
}

}  // namespace olvane
