#include "guildbattle/king/battle_log_ctrl_for_guild_battle_event_king.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/input/touches.h"
#include "framework/date_time_util.h"
#include "framework/transform_util.h"
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/footer_ctrl.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"

namespace olvane {
namespace {

Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

bool ServerRecovers() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  return setting && setting->KingApRecoverSidekiq;
}

}  // namespace

DEFINE_COMPONENT(BattleLogCtrlForGuildBattleEventKing, FIELDS(BattleLogTemplate));

void BattleLogCtrlForGuildBattleEventKing::setBattleLogItem(const Ref<SceneObject>& row,
                                                            const Rec<GuildBattleLog>& log) {
  // Newest first in the order of the names.
  row->SetName(Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - log->Id));
  const Ref<BattleLogItemCtrl> item = row->Get<BattleLogItemCtrl>();
  if (log->IsApRecover()) {
    item->InitForApRecover(log);
  } else if (log->IsAttackA() || log->IsAttackB()) {
    item->InitForAttackFromKing(log);
  } else if (log->IsRevive()) {
    if (log->IsVuvevu()) item->InitForDefeatKing(log);
    if (log->IsAtlas()) item->InitForDefeatKingForAtlas(log);
  } else if (log->IsGetAngry()) {
    item->InitForAngryKing(log);
  } else if (log->IsAssaultBarrierBreak() || log->IsMagicBarrierBreak()) {
    item->InitForBreakKingBarrier(log);
  } else if (log->IsFinisherAttack()) {
    item->InitForFinisherAttackKingForAtlas(log);
  } else if (log->IsAssaultBarrier() || log->IsMagicBarrier()) {
    if (log->IsAtlas()) item->InitForKingBarrierForAtlas(log);
  } else if (!log->IsDefeat()) {
    item->Init(log, BattleLogTable, BattleLogItemCtrl::TYPE::CurrentLogs);
  } else if (log->IsAtlas()) {
    item->InitForAppearanceKingForAtlas(log);
  }
}

// The oldest row goes once the table holds more than the limit; the table's last child, which sorts after every
// row, stays.
void BattleLogCtrlForGuildBattleEventKing::addBattleLogItem(const Rec<GuildBattleLog>& log) {
  setBattleLogItem(BattleLogTemplate.Instantiate(BattleLogTable->Object()), log);
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  const int limit = setting ? setting->BattleCurrentLogLimit : 0;
  if (BattleLogTable->Object()->ChildCount() > limit + 1) {
    const auto children = TransformExt::GetChildren(BattleLogTable->Object(), true);
    const Ref<SceneObject> oldest = children[children.size() - 2];
    oldest->SetParent(BattleLogTable->Object()->Parent());
    oldest->Destroy();
  }
  BattleLogTable->Reposition();
  if (const auto footer = Object()->Get<FooterCtrl>()) footer->UpdateHeight();
}

void BattleLogCtrlForGuildBattleEventKing::Init() {
  const Ref<GuildDataManager> state = State();
  const auto& logs = state->BattleLogs;
  while (lastIndex < static_cast<int>(logs.size())) {
    const Rec<GuildBattleLog>& log = logs[lastIndex];
    const std::int64_t at = DateTimeUtil::UnixTime(log->CreatedAt);
    if (at > state->LastBattleLogUnixTime) {
      state->UpdateLastBattleLogUnixTime(at);
      const auto same = std::find_if(needShowBalloonLogs.begin(), needShowBalloonLogs.end(),
                                     [&](const auto& queued) { return queued->UserId == log->UserId; });
      if (same != needShowBalloonLogs.end()) needShowBalloonLogs.erase(same);
      needShowBalloonLogs.push_back(log);
    }
    // The AP sent on entry holds the recoveries that are already in the log.
    if (ServerRecovers() && !log->ApRecovers.empty() && at > state->LastApRecoverUnixTime) {
      state->UpdateLastApRecoverUnixTime(at);
    }
    addBattleLogItem(log);
    ++lastIndex;
    ++lastIndexForSyncUpdate;
  }
  if (needShowBalloonLogs.size() > MAX_BALLOON_LOG_COUNT) {
    needShowBalloonLogs.erase(needShowBalloonLogs.begin(), needShowBalloonLogs.end() - MAX_BALLOON_LOG_COUNT);
  }
  BattleLogTable->Reposition();
}

void BattleLogCtrlForGuildBattleEventKing::AlwaysUpdate() {
  const int pending = static_cast<int>(State()->BattleLogs.size()) - lastIndex;
  const Ref<FooterCtrl> footer = Object()->Get<FooterCtrl>();
  // The player has scrolled the log up to read it.
  const bool hold = footer && footer->FooterStatus != FooterCtrl::FOOTER_STATUS::Chat &&
                    footer->ScrollY() >= BattleLogSetting::UPDATE_STOP_POSITION_Y;
  if (!hold) {
    updateLog(pending < BattleLogSetting::LOG_COUNT_BORDER + 1 ? BattleLogSetting::NORMAL_UPDATE_COUNT
                                                               : BattleLogSetting::MAX_UPDATE_COUNT);
  } else if (Touches::Count() == 0 && updateDelayCount > BattleLogSetting::MAX_UPDATE_DELAY_COUNT) {
    updateLog(BattleLogSetting::NORMAL_UPDATE_COUNT);
  }
  ++updateDelayCount;
}

void BattleLogCtrlForGuildBattleEventKing::updateLog(int count) {
  const Ref<GuildDataManager> state = State();
  const auto& logs = state->BattleLogs;
  if (lastIndex >= static_cast<int>(logs.size())) return;
  const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = Object()->Get<PlayerInfoCtrlForGuildBattleEventKing>();
  Rec<GuildBattleLog> last;
  for (int at = 0; at < count && lastIndex < static_cast<int>(logs.size()); ++at) {
    last = logs[lastIndex];
    const std::int64_t time = DateTimeUtil::UnixTime(last->CreatedAt);
    if (ServerRecovers() && last->IsApRecover() && time > state->LastApRecoverUnixTime) {
      state->UpdateLastApRecoverUnixTime(time);
      if (panel) panel->ShowRecoverAPEffect();
      const Rec<GuildBattleKing> king = state->GuildBattleKing;
      state->UpdateAp(king ? king->ApRecoverAmount : 0, GuildDataManager::MaxAp());
    }
    addBattleLogItem(last);
    ++lastIndex;
  }
  const std::int64_t time = DateTimeUtil::UnixTime(last->CreatedAt);
  if (time > state->LastBattleLogUnixTime) {
    state->UpdateLastBattleLogUnixTime(time);
    needShowBalloonLogs.push_back(last);
  }
  updateDelayCount = 0;
}

void BattleLogCtrlForGuildBattleEventKing::SyncUpdate() {
  if (!needShowBalloonLogs.empty()) {
    const Rec<GuildBattleLog> log = needShowBalloonLogs.front();
    needShowBalloonLogs.erase(needShowBalloonLogs.begin());
    if (const auto panel = Object()->Get<PlayerInfoCtrlForGuildBattleEventKing>()) panel->ShowActionBalloon(log);
  }
  const auto& logs = State()->BattleLogs;
  const Ref<HeartCtrlForGuildBattleEventKing> hearts = Object()->Get<HeartCtrlForGuildBattleEventKing>();
  for (; lastIndexForSyncUpdate < static_cast<int>(logs.size()); ++lastIndexForSyncUpdate) {
    const Rec<GuildBattleLog>& log = logs[lastIndexForSyncUpdate];
    if (log->IsAttackA() || log->IsAttackB()) {
      KingBattleLink::SetLevelToDragonAttackGuildBattleLog(Object(), log);
    } else if (log->IsFire() && (log->IsHeart() || log->IsBuffHeart() || log->IsAttackBuffHeart())) {
      if (hearts) hearts->SetHeartGuildBattleLog(log);
    }
  }
}

}  // namespace olvane
