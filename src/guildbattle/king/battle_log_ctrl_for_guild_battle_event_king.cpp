/*
 * Fills the rows of the king battle's log and passes its entries on to the other displays of the
 * page. AP recoveries and balloons are handled through the hooks OnEarlierLog, OnNewLog and
 * ShowBalloon. King attacks and fired hearts go out in SyncUpdate, which walks the log with its
 * own cursor, lastIndexForSyncUpdate. OnEarlierLog moves that same cursor on, so entries it has
 * counted are not played again.
 */
#include "guildbattle/king/battle_log_ctrl_for_guild_battle_event_king.h"

#include <algorithm>

#include "engine/controls/table.h"
#include "framework/date_time_util.h"
#include "guildbattle/king/heart_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"

namespace olvane {
namespace {

// Without a loaded setting the answer is no, and log entries then leave the AP and its recovery
// time alone.
bool ServerRecovers() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  return setting && setting->KingApRecoverSidekiq;
}

// The entry must be fired as well as being one of the three heart kinds; a heart entry that is not
// fired is passed over.
bool IsFiredHeart(const GuildBattleLog& log) {
  return log.IsFire() && (log.IsHeart() || log.IsBuffHeart() || log.IsAttackBuffHeart());
}

}  // namespace

DEFINE_COMPONENT(BattleLogCtrlForGuildBattleEventKing);

void BattleLogCtrlForGuildBattleEventKing::FillRow(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log) {
  row->Get<BattleLogItemCtrl>()->InitForKing(log, BattleLogTable, BattleLogItemCtrl::TYPE::CurrentLogs);
}

void BattleLogCtrlForGuildBattleEventKing::OnEarlierLog(const Rec<GuildBattleLog>& log) {
  const Ref<GuildDataManager> state = LiveBattle();
  // The AP sent on entry holds the recoveries that are already in the log.
  const std::int64_t at = DateTimeUtil::UnixTime(log->CreatedAt);
  // The time only moves forward, and the AP itself is not touched here. A later recovery is then
  // measured against the newest one found in the log.
  if (ServerRecovers() && !log->ApRecovers.empty() && at > state->LastApRecoverUnixTime) {
    state->UpdateLastApRecoverUnixTime(at);
  }
  // Already there, so never handed on.
  ++lastIndexForSyncUpdate;
}

void BattleLogCtrlForGuildBattleEventKing::OnNewLog(const Rec<GuildBattleLog>& log) {
  const Ref<GuildDataManager> state = LiveBattle();
  const std::int64_t time = DateTimeUtil::UnixTime(log->CreatedAt);
  // The comparison is strict, so a recovery with the same second as the last one taken adds
  // nothing. The time is stored first, which keeps a repeated entry from adding AP twice.
  if (ServerRecovers() && log->IsApRecover() && time > state->LastApRecoverUnixTime) {
    state->UpdateLastApRecoverUnixTime(time);
    if (const auto panel = Object()->Get<PlayerInfoCtrlForGuildBattleEventKing>()) panel->ShowRecoverAPEffect();
    const Rec<GuildBattleKing> king = state->GuildBattleKing;
    // With no king on record the amount added is 0.
    state->UpdateAp(king ? king->ApRecoverAmount : 0, GuildDataManager::MaxAp());
  }
}

void BattleLogCtrlForGuildBattleEventKing::ShowBalloon(const Rec<GuildBattleLog>& log) {
  if (const auto panel = Object()->Get<PlayerInfoCtrlForGuildBattleEventKing>()) panel->ShowActionBalloon(log);
}

bool BattleLogCtrlForGuildBattleEventKing::BalloonsWait() const {
  const Ref<KingDragonInfoCtrlBase> king = Object()->Get<KingDragonInfoCtrlBase>();
  return king && king->BannerStands();
}

void BattleLogCtrlForGuildBattleEventKing::SyncUpdate() {
  BattleLogCtrlBase::SyncUpdate();
  const auto& logs = LiveBattle()->BattleLogs;
  const Ref<HeartCtrlForGuildBattleEventKing> hearts = Object()->Get<HeartCtrlForGuildBattleEventKing>();
  // The log may no longer start at index 0. With the cursor at 3 and First at 10, the walk begins
  // at 10 and does not touch the entries before it.
  lastIndexForSyncUpdate = std::max(lastIndexForSyncUpdate, static_cast<int>(logs.First()));
  for (; lastIndexForSyncUpdate < static_cast<int>(logs.size()); ++lastIndexForSyncUpdate) {
    const Rec<GuildBattleLog>& log = logs[lastIndexForSyncUpdate];
    if (log->IsAttackA() || log->IsAttackB()) {
      KingBattleLink::SetLevelToDragonAttackGuildBattleLog(Object(), log);
    } else if (IsFiredHeart(*log)) {
      // The cursor moves on even when the page has no heart panel, so such an entry is dropped and
      // not kept for later.
      if (hearts) hearts->SetHeartGuildBattleLog(log);
    }
  }
}

// Looks over the same range as SyncUpdate but on a local index, so asking does not use up any
// entry.
bool BattleLogCtrlForGuildBattleEventKing::HoldsFiredHeartToHand() const {
  const Ref<GuildDataManager> state = LiveBattle();
  if (!state) return false;
  const auto& logs = state->BattleLogs;
  for (int i = std::max(lastIndexForSyncUpdate, static_cast<int>(logs.First())); i < static_cast<int>(logs.size());
       ++i) {
    const Rec<GuildBattleLog>& log = logs[i];
    // An entry of the same second as the last break played counts as already played.
    if (IsFiredHeart(*log) && DateTimeUtil::UnixTime(log->CreatedAt) > state->LastDragonBreakUnixTime) return true;
  }
  return false;
}

}  // namespace olvane
