#include "guildbattle/live/heart_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/units/beast.h"
#include "model/units/beast_heart.h"
#include "model/units/beast_subbreak.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/labels/gui_setting.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

const Color WARNING{1, 0.47f, 0.53f, 1};
// The countdown stands over the badges of its column, and in the middle over the wider one of a break whose effect
// is about to come.
constexpr float ALLY_TIME_X = -44;
constexpr float ENEMY_TIME_X = 44;
constexpr float EFFECTIVE_WAITING_TIME_X = 0;
constexpr float ENEMY_SKILL_X_FIRST = 32;
constexpr float ENEMY_SKILL_X_SECOND = 8;
constexpr float ALLY_SUB_SKILL_X_SECOND = 5;
constexpr float ALLY_SUB_SKILL_X = 28;
// A held cut-in waits for the player's windows no longer than this before the end of the time in which it counts.
constexpr double CUT_IN_LAST_CALL_SECONDS = 2;

// Formats only when the shown second changes, so that a tick in between makes nothing.
void ShowLeft(const Ref<Label>& label, std::optional<std::int64_t>& shown, TimeSpan left) {
  const auto seconds = static_cast<std::int64_t>(KsCommon::CountdownLeft(left).TotalSeconds());
  if (shown == seconds) return;
  shown = seconds;
  label->SetText(KsCommon::RemainTimeFormatMOneSorZero(left));
}

}  // namespace

DEFINE_COMPONENT(HeartCtrl);

void HeartCtrl::Awake() {
  for (int at = 0; at < 2; ++at) {
    const std::string prefix = at ? "Enemy" : "Player";
    Side& side = sides[at];
    const auto find = [&](const char* name) { return Object()->FindById(prefix + name); };
    side.buttonRoot = find("ButtonRoot");
    side.dragonRoot = find("DragonRoot");
    side.prepareBadge = find("DragonPrepareBadge");
    side.effectivePrepareBadge = find("DragonEffectivePrepareBadge");
    side.reactionBadge = find("DragonReactionBadge");
    side.limitMark = find("DragonSkillLimitBreak");
    side.limitMarkSecond = find("DragonSkillLimitBreakSecond");
    side.subLimitMark = find("SubDragonSkillLimitBreak");
    side.subLimitMarkSecond = find("SubDragonSkillLimitBreakSecond");
    side.frameR = find("DragonFrameR");
    side.frameSR = find("DragonFrameSR");
    side.frameUR = find("DragonFrameUR");
    side.subDragonRoot = find("SubDragonRoot");
    side.prepareEffect = find("DragonPrepareEffect");
    side.activeEffect = find("DragonActiveEffect");
    side.canSubFrame = at ? nullptr : find("CanSubDragonFrame");
    side.dragonActive = find("DragonActive")->Get<Picture>();
    side.dragonSkill = find("DragonSkill")->Get<Picture>();
    side.subDragonActive = find("SubDragonActive")->Get<Picture>();
    side.subDragonSkill = find("SubDragonSkill")->Get<Picture>();
    side.dragonActiveFeel = find("DragonActive")->Get<GUISetting>();
    side.timeLabel = find("DragonTimeLabel")->Get<Label>();
    side.dragonName = find("DragonName")->Get<Label>();
  }
}

void HeartCtrl::Init() {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  hasSubBreak = deck && !deck->SelectedUserBeastSubbreaks().empty();
  popupCtrl = Object()->Get<PopupCtrl>();
  // The sides show the battle as it stands from the first frame, before the page's first tick, so that a player
  // coming back never sees the button of a dragon break that is already running. The tutorial sets its own.
  if (TutorialManager::NowTutorial()) return;
  UpdateSide(sides[0], false);
  UpdateSide(sides[1], true);
}

// The countdowns are clocks: they go on while a presentation holds the rest of the sides, where they stood still for
// the seconds of a cut-in and then jumped. They count to the moment that the side's status holds now: a sub break that
// brings the break on sooner moves it while its own cut-in holds the sides, and the old moment read twelve seconds
// ahead of the break's going off.
void HeartCtrl::AlwaysUpdate() {
  if (TutorialManager::NowTutorial()) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  for (std::size_t at = 0; at < std::size(sides); ++at) {
    Side& side = sides[at];
    if (!side.countingTo) continue;
    const Rec<GuildBattleStatus> status = !state || !state->GuildBattle ? nullptr
                                          : at == 0                     ? state->GuildBattle->Status
                                                                        : state->GuildBattle->EnemyStatus;
    const std::optional<DateTime> now = !status                 ? std::nullopt
                                        : side.countsToGoingOff ? status->HeartReactAt()
                                                                : status->HeartEndAt();
    if (now) side.countingTo = now;
    ShowTimeLeft(side);
  }
}

// A break that would go off only after the battle's end counts down to that end, as its effect does.
void HeartCtrl::ShowTimeLeft(Side& side) {
  const TimeSpan left = KsCommon::CountdownLeft(GuildBattleStatus::LeftWithinTheBattle(*side.countingTo));
  ShowLeft(side.timeLabel, side.shownSecondsLeft, left);
  const bool late = side.countsToGoingOff && KsCommon::WholeMinutes(left) == 0 &&
                    left.Seconds() < GuildDataManager::Instance()->SubDragonBrakeLimitTimeForEventSchedule();
  side.timeLabel->SetColor(late ? WARNING : Color::White());
}

void HeartCtrl::SyncUpdate() {
  UpdateSide(sides[0], false);
  UpdateSide(sides[1], true);
  PlayCutIn();
}

// A cut-in covers the screen and takes its touches: while the player is in a window it waits, so that it eats no tap
// meant for one, but never past the last moments in which it still counts; then the windows close for it, and the one
// that the player held comes back once it has played.
std::optional<bool> HeartCtrl::CutInToPlay() const {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state || !state->GuildBattle || !popupCtrl) return std::nullopt;
  const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
  const Rec<GuildBattleStatus> enemy = state->GuildBattle->EnemyStatus;
  bool isEnemy = false;
  if (!own || !state->AllyHeartInvoked() || !state->CanHeartEffect(own->HeartBootGuildUserId)) {
    if (!enemy || !state->EnemyHeartInvoked() || !state->CanHeartEffect(enemy->HeartBootGuildUserId)) {
      return std::nullopt;
    }
    isEnemy = true;
  }
  const GuildBattleStatus& status = isEnemy ? *enemy : *own;
  // A break whose effect lasts counts until that ends; one without, from the moment it went off, for good.
  const std::optional<DateTime> endAt = status.HeartReactionSecs > 1 ? status.HeartEndAt() : std::nullopt;
  const bool isLastCall = endAt && (*endAt - Times::Now()).TotalSeconds() <= CUT_IN_LAST_CALL_SECONDS;
  if (popupCtrl->IsAnyPopupOpen() && !isLastCall) return std::nullopt;
  return isEnemy;
}

void HeartCtrl::PlayCutIn() {
  const std::optional<bool> toPlay = CutInToPlay();
  if (!toPlay) return;
  const bool isEnemy = *toPlay;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const GuildBattleStatus& status = isEnemy ? *state->GuildBattle->EnemyStatus : *state->GuildBattle->Status;
  popupCtrl->PutAwayForPresentation();
  BattleEffectLink::HeartEffect(nullptr, isEnemy, nullptr);
  state->UpdateHeartInvokedGuildUserIds(status.HeartBootGuildUserId);
}

// A dragon break won by a limit break wears one mark, the second of the two wears both; on the enemy's side the
// picture then moves aside for them.
void HeartCtrl::ShowLimitBreakMarks(Side& side, bool isEnemy, bool first, bool second) {
  side.limitMark->SetActive(first);
  side.limitMarkSecond->SetActive(second);
  if (!isEnemy) return;
  if (first) {
    side.dragonSkill->Object()->SetLocalX(ENEMY_SKILL_X_FIRST);
  } else if (second) {
    side.dragonSkill->Object()->SetLocalX(ENEMY_SKILL_X_SECOND);
  }
}

// The same for the sub break, whose picture moves aside on the player's side.
void HeartCtrl::ShowSubbreakLimitBreakMarks(Side& side, bool isEnemy, bool first, bool second) {
  side.subLimitMark->SetActive(first);
  side.subLimitMarkSecond->SetActive(second);
  if (!isEnemy) side.subDragonSkill->Object()->SetLocalX(second ? ALLY_SUB_SKILL_X_SECOND : ALLY_SUB_SKILL_X);
}

Rec<Heart> HeartCtrl::PicturedHeart(const Rec<Beast>& dragon, std::optional<std::int64_t> heartId) {
  if (dragon) {
    if (const auto rows = dragon->BeastHearts(); !rows.empty()) {
      if (const Rec<Heart> first = rows.front()->Heart()) return first;
    }
  }
  return Heart::Find(heartId);
}

Rec<Subbreak> HeartCtrl::PicturedSubbreak(const Rec<Beast>& sub, std::optional<std::int64_t> subbreakId) {
  if (sub) {
    if (const auto rows = sub->BeastSubbreaks(); !rows.empty()) {
      if (const Rec<Subbreak> first = rows.front()->Subbreak()) return first;
    }
  }
  return Subbreak::Find(subbreakId);
}

// The dragon's face and the picture of its dragon break, which is its first; the limit-break marks tell which of its
// breaks runs.
Rec<Beast> HeartCtrl::LoadHeartPictures(Side& side, bool isEnemy, const GuildBattleStatus& status) {
  side.heartId = status.HeartId.value_or(0);
  side.dragonId = status.HeartBootBeastId;
  const Rec<Beast> dragon = Beast::Find(side.dragonId);
  if (dragon) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(dragon, BEAST_PING_TYPE::BattleFaceMain, isEnemy),
                                      side.dragonActive);
  }
  // Beside the face, the break's own name, which the picture on the face gives too small to read from a glance.
  const Rec<Heart> invoked = Heart::Find(status.HeartId);
  side.dragonName->SetText(invoked ? invoked->Label : dragon ? dragon->Label : std::string());
  if (const Rec<Heart> pictured = PicturedHeart(dragon, status.HeartId)) {
    ImageDownloadManager::LoadTexture(pictured, side.dragonSkill);
  }
  ShowLimitBreakMarks(side, isEnemy, status.IsLimitBreakHeart(), status.IsLimitBreakHeartSecond());
  return dragon;
}

void HeartCtrl::LoadSubbreakPictures(Side& side, bool isEnemy, const GuildBattleStatus& status) {
  side.subDragonId = status.SubbreakBeastId;
  side.subbreakId = status.SubbreakId.value_or(0);
  const Rec<Beast> sub = Beast::Find(side.subDragonId);
  if (sub) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(sub, BEAST_PING_TYPE::BattleFaceSub, isEnemy),
                                      side.subDragonActive);
  }
  if (const Rec<Subbreak> pictured = PicturedSubbreak(sub, status.SubbreakId)) {
    ImageDownloadManager::LoadTexture(pictured, side.subDragonSkill);
  }
  ShowSubbreakLimitBreakMarks(side, isEnemy, status.IsLimitBreakSubbreak(), status.IsLimitBreakSubbreakSecond());
}

void HeartCtrl::UpdateSide(Side& side, bool isEnemy) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleStatus> status = isEnemy ? state->GuildBattle->EnemyStatus : state->GuildBattle->Status;
  const Rec<Heart> waiting = isEnemy ? state->EnemyHeartForLatency() : state->AllyHeartForLatency();
  const Rec<Heart> acting = isEnemy ? state->EnemyHeartForReactive() : state->AllyHeartForReactive();
  const bool subRuns = isEnemy ? (state->EnemySubbreakForLatency() || state->EnemySubbreakForReactive())
                               : (state->AllySubbreakForLatency() || state->AllySubbreakForReactive());
  const bool effectiveWaiting = status->HeartEffectiveWaiting.value_or(false);
  std::optional<TimeSpan> reported;
  Rec<Beast> newDragon;
  if (waiting || acting) {
    if (side.dragonId != status->HeartBootBeastId || !status->HeartId || *status->HeartId != side.heartId) {
      newDragon = LoadHeartPictures(side, isEnemy, *status);
    }
    side.countingTo = waiting ? *status->HeartReactAt() : *status->HeartEndAt();
    side.countsToGoingOff = waiting != nullptr;
    ShowTimeLeft(side);
    reported = GuildBattleStatus::LeftWithinTheBattle(*side.countingTo);
  } else {
    side.timeLabel->SetText("");
    side.shownSecondsLeft.reset();
    side.countingTo.reset();
  }
  if (subRuns && (status->SubbreakBeastId != side.subDragonId || status->SubbreakId.value_or(0) != side.subbreakId)) {
    LoadSubbreakPictures(side, isEnemy, *status);
  }
  const bool emptyMain = !waiting && !acting;
  if (!emptyMain && newDragon && newDragon->IsMainBeast()) {
    using RARITY = Beast::RARITY;
    const RARITY rarity = newDragon->RarityEnum();
    side.frameR->SetActive(rarity == RARITY::R);
    side.frameSR->SetActive(rarity == RARITY::SR);
    side.frameUR->SetActive(rarity == RARITY::UR || rarity == RARITY::LG);
  }
  const bool emptySub = emptyMain || !subRuns;
  if (!isEnemy) {
    const bool canSub = hasSubBreak && status->CanSubbreakStart();
    side.canSubFrame->SetActive(canSub);
    if (side.dragonActiveFeel) side.dragonActiveFeel->SetEnabled(canSub);
  }
  side.buttonRoot->SetActive(emptyMain);
  side.dragonRoot->SetActive(!emptyMain);
  side.subDragonRoot->SetActive(!emptySub);
  side.prepareEffect->SetActive(status->IsHeartLimitTerm());
  side.activeEffect->SetActive(acting != nullptr);
  side.prepareBadge->SetActive(waiting && !effectiveWaiting);
  side.reactionBadge->SetActive(acting != nullptr);
  side.effectivePrepareBadge->SetActive(waiting && effectiveWaiting);
  side.timeLabel->Object()->SetLocalX(waiting && effectiveWaiting ? EFFECTIVE_WAITING_TIME_X
                                      : isEnemy                   ? ENEMY_TIME_X
                                                                  : ALLY_TIME_X);
  if (!isEnemy && emptyMain) {
    const Rec<GuildUser> me = User::Me()->GuildUser();
    const bool used = me && me->LastHeartedAt && !(state->GuildBattle->StartAt > *me->LastHeartedAt);
    side.buttonRoot->Find("Button")->SetActive(!used);
    side.buttonRoot->Find("Button_Empty")->SetActive(used);
  }
  popupCtrl->UpdateSkillSelectPopupHeart(isEnemy, emptyMain, emptySub, acting != nullptr, effectiveWaiting, reported);
}

void HeartCtrl::ManualUpdateForTutorial(bool ready, const Rec<UserBeastHeart>& userBeastHeart) {
  Side& side = sides[0];
  side.frameR->SetActive(true);
  const auto clock = [](std::optional<int> seconds) {
    return seconds ? Format("{0}:{1:00}", *seconds / 60, *seconds % 60) : std::string(":");
  };
  if (ready) {
    // The dragon break is readied once; the panel then stays as it is while it runs.
    const Rec<UserBeast> owner = userBeastHeart ? UserBeast::Find(userBeastHeart->UserBeastId) : nullptr;
    if (const Rec<Beast> dragon = owner ? owner->Beast() : nullptr) {
      ImageDownloadManager::LoadTexture(CreateImageInfo(dragon, BEAST_PING_TYPE::BattleFaceMain, false),
                                        side.dragonActive);
      side.dragonName->SetText(dragon->Label);
    }
    if (const Rec<Heart> heart = userBeastHeart ? userBeastHeart->Heart() : nullptr) {
      ImageDownloadManager::LoadTexture(heart, side.dragonSkill);
      side.dragonName->SetText(heart->Label);
    }
    ShowLimitBreakMarks(side, false, false, false);
    side.buttonRoot->SetActive(false);
    side.dragonRoot->SetActive(true);
  }
  side.prepareBadge->SetActive(ready);
  side.reactionBadge->SetActive(!ready);
  side.effectivePrepareBadge->SetActive(false);
  side.timeLabel->SetText(clock(userBeastHeart
                                    ? (ready ? userBeastHeart->ActualLatencySecs : userBeastHeart->ActualReactionSecs)
                                    : std::nullopt));
  side.timeLabel->SetColor(Color::White());
}

}  // namespace olvane
