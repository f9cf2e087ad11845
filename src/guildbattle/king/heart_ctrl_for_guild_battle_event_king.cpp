/*
 * Shows the player's own dragon break and starts the effects of breaks that have been fired.
 * SyncUpdate takes the battle status and the heart and sub break in waiting, draws the panel from
 * them, and then tries to play one fired break. AlwaysUpdate touches only the countdown. Fired
 * breaks arrive through SetHeartGuildBattleLog, and the data manager's LastDragonBreakUnixTime
 * marks how far they have been played, a mark that HasFiredHeartToPlay and PlayFiredHeart both
 * read.
 */
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/date_time_util.h"
#include "framework/ks_const.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/king/battle_log_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast_heart.h"
#include "model/units/beast.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/labels/gui_setting.h"

namespace olvane {
namespace {

const Color LATE{1, 0.47f, 0.53f, 1};
constexpr int LATE_SECONDS = 29;

}  // namespace

DEFINE_COMPONENT(HeartCtrlForGuildBattleEventKing);

void HeartCtrlForGuildBattleEventKing::Init() {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  // Read once here, so a deck changed later does not count until Init runs again. Without a deck
  // no sub break is offered.
  hasSubBreak = deck && !deck->SelectedUserBeastSubbreaks().empty();
  popupCtrl = Object()->Get<PopupCtrlForGuildBattleEventKing>();
}

void HeartCtrlForGuildBattleEventKing::SetHeartGuildBattleLog(const Rec<GuildBattleLog>& log) {
  // Nothing is removed or checked for duplicates here: played entries stay in the list and are
  // passed over by their time. The order of the calls is the order of play.
  heartGuildBattleLog.push_back(log);
}

// The countdown is a clock: it goes on while a presentation holds the rest of the panel, where it stood still for the
// seconds of a cut-in and then jumped. It counts to the moment that the status holds now: a sub break that brings the
// break on sooner moves it while its own cut-in holds the panel.
void HeartCtrlForGuildBattleEventKing::AlwaysUpdate() {
  const Ref<GuildDataManager> state = LiveBattle();
  const Rec<GuildBattleStatus> status = state && state->GuildBattle ? state->GuildBattle->Status : nullptr;
  // Moves only a countdown that UpdateDragon has begun. While the status holds no moment the old
  // one stays, since ActsAt would fall back to the present time.
  if (playerDragonActsAt && status && status->HeartReactAt()) playerDragonActsAt = ActsAt(*status);
  ShowTimeLeft();
}

// The second king's dragon break acts once the server has published it.
DateTime HeartCtrlForGuildBattleEventKing::ActsAt(const GuildBattleStatus& status) {
  DateTime reactAt = status.HeartReactAt().value_or(Times::Now());
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  if (king && king->IsAtlas()) reactAt = reactAt.AddSeconds(KsConst::EVENT_KING_PUBLISH_WAIT_TIME_SECOND);
  return reactAt;
}

// None acts after the battle's end.
void HeartCtrlForGuildBattleEventKing::ShowTimeLeft() {
  if (!playerDragonActsAt) {
    PlayerDragonTimeLabel->SetText("");
    return;
  }
  const TimeSpan left = KsCommon::CountdownLeft(GuildBattleStatus::LeftWithinTheBattle(*playerDragonActsAt));
  PlayerDragonTimeLabel->SetText(KsCommon::RemainTimeFormatMOneSorZero(left));
  // The seconds part alone would mislead above a minute, so whole minutes are tested first: 1:10
  // stays white, 0:30 is still white, and 0:29 turns to the late colour.
  PlayerDragonTimeLabel->SetColor(KsCommon::WholeMinutes(left) != 0 || left.Seconds() > LATE_SECONDS ? Color::White()
                                                                                                     : LATE);
}

void HeartCtrlForGuildBattleEventKing::SyncUpdate() {
  const Ref<GuildDataManager> state = LiveBattle();
  // Must come before UpdateDragon and UpdateTurnStatus, which read this copy and the two latency
  // records without fetching them again.
  playerStatus = state->GuildBattle->Status;
  playerLatencyHeart = state->AllyHeartForLatency();
  playerLatencySubbreak = state->AllySubbreakForLatency();
  playerReactHeart = nullptr;
  playerReactSubbreak = nullptr;
  UpdateTurnStatus(UpdateDragon());
  PlayFiredHeart();
}

Rec<Beast> HeartCtrlForGuildBattleEventKing::UpdateDragon() {
  Rec<Beast> loaded;
  if (playerLatencyHeart) {
    // Syncs repeat with the same dragon, so its picture is loaded only when the id changes. On the
    // other syncs `loaded` stays null.
    if (playerDragonId != playerStatus->HeartBootBeastId) {
      playerDragonId = playerStatus->HeartBootBeastId;
      loaded = Beast::Find(playerDragonId);
      if (loaded) {
        ImageDownloadManager::LoadTexture(CreateImageInfo(loaded, BEAST_PING_TYPE::BattleFaceMain, false),
                                          PlayerDragonActive)
            .HostOn(this);
      }
    }
    playerDragonActsAt = ActsAt(*playerStatus);
  } else {
    playerDragonActsAt.reset();
  }
  ShowTimeLeft();
  // The same dragon with another sub break also counts as a change, and a missing sub break id is
  // compared as 0. This does not depend on a heart in preparation; whether the sub dragon is seen
  // is decided in UpdateTurnStatus.
  if (playerLatencySubbreak && (playerStatus->SubbreakBeastId != playerSubDragonId ||
                                playerStatus->SubbreakId.value_or(0) != playerSubbreakId)) {
    playerSubDragonId = playerStatus->SubbreakBeastId;
    playerSubbreakId = playerStatus->SubbreakId.value_or(0);
    if (const Rec<Beast> sub = Beast::Find(playerSubDragonId)) {
      ImageDownloadManager::LoadTexture(CreateImageInfo(sub, BEAST_PING_TYPE::BattleFaceSub, false),
                                        PlayerSubDragonActive)
          .HostOn(this);
    }
  }
  return loaded;
}

void HeartCtrlForGuildBattleEventKing::UpdateTurnStatus(const Rec<Beast>& loaded) {
  const bool idle = !playerLatencyHeart;
  PlayerButtonRoot->SetActive(idle);
  PlayerDragonRoot->SetActive(!idle);
  const bool subJoined = !idle && playerLatencySubbreak;
  PlayerSubDragonRoot->SetActive(subJoined);
  PlayerSubDragonActive->Object()->SetActive(subJoined);
  // Needs both the player's own deck to hold a sub break and the battle status to allow one now.
  const bool canSub = hasSubBreak && playerStatus->CanSubbreakStart();
  if (const auto setting = PlayerDragonActive->Object()->Get<GUISetting>()) setting->SetEnabled(canSub);
  PlayerCanSubDragonFrame->SetActive(canSub);
  PlayerDragonPrepareBadge->SetActive(!idle);
  PlayerDragonReactionBadge->SetActive(false);
  if (idle) {
    const Rec<GuildUser> me = User::Me()->GuildUser();
    // A break at the very start of the battle or later counts as fired; one from before it does
    // not. With a start at 20:00, 19:59 leaves the button up and 20:00 swaps it for the empty one.
    const bool fired = me && me->LastHeartedAt && !(*me->LastHeartedAt < LiveBattle()->GuildBattle->StartAt);
    PlayerButtonRoot->Find("Button")->SetActive(!fired);
    PlayerButtonRoot->Find("Button_Empty")->SetActive(fired);
    return;
  }
  // Null here means that no new picture was loaded, so the frames keep what an earlier sync set.
  // LG shares the UR frame.
  if (loaded && loaded->IsMainBeast()) {
    using RARITY = Beast::RARITY;
    const RARITY rarity = loaded->RarityEnum();
    PlayerDragonFrameR->SetActive(rarity == RARITY::R);
    PlayerDragonFrameSR->SetActive(rarity == RARITY::SR);
    PlayerDragonFrameUR->SetActive(rarity == RARITY::UR || rarity == RARITY::LG);
  }
}

bool HeartCtrlForGuildBattleEventKing::HasFiredHeartToPlay() const {
  const Ref<GuildDataManager> state = LiveBattle();
  if (!state) return false;
  const bool handed = std::ranges::any_of(heartGuildBattleLog, [&state](const Rec<GuildBattleLog>& log) {
    // Strictly later, to match the entries that PlayFiredHeart would not pass over.
    return DateTimeUtil::UnixTime(log->CreatedAt) > state->LastDragonBreakUnixTime;
  });
  // One that came while another played is still in the log's hands until the tick after it.
  const auto logCtrl = Object()->Get<BattleLogCtrlForGuildBattleEventKing>();
  return handed || (logCtrl && logCtrl->HoldsFiredHeartToHand());
}

// One a tick, in the order the log saw them; a break already played, here or before a reload, never plays again.
bool HeartCtrlForGuildBattleEventKing::PlayFiredHeart(std::int64_t upToLog) {
  const Ref<GuildDataManager> state = LiveBattle();
  if (!state) return false;
  for (const Rec<GuildBattleLog>& log : heartGuildBattleLog) {
    const std::int64_t at = DateTimeUtil::UnixTime(log->CreatedAt);
    if (at <= state->LastDragonBreakUnixTime) continue;
    // Stops instead of looking further, so that no later entry overtakes this one. With unplayed
    // ids 5 and 9 and a limit of 7, the first call plays 5 and the next gives false, leaving 9
    // unmarked for a call with a higher limit.
    if (log->Id > upToLog) return false;
    // Marked before the effect starts, so the next call goes on to a later break instead of
    // starting this one again.
    state->UpdateLastDragonBreakUnixTime(at);
    if (popupCtrl) popupCtrl->PutAwayForPresentation();
    const Rec<GuildBattleKing> king = state->GuildBattleKing;
    if (king && king->IsAtlas()) {
      KingBattleLink::HeartEffectForAtlas(log);
    } else {
      KingBattleLink::HeartEffectForLog(log);
    }
    return true;
  }
  return false;
}

}  // namespace olvane
