/*
 * Lists the debug options as entries that pair a label with an action or with a getter and setter.
 * The flags and the user id live in the one object that Current returns, while the scout gate is
 * kept by ScoutEvent. The actions delete downloaded asset folders or set preference keys to 0.
 * Changing the user id also goes to SettingManager.
 */
#include "shell/debug/debug_console_options.h"

#include "base/per_run.h"
#include "model/preferences/prefs_x.h"
#include "model/scout/scout_event.h"
#include "net/setting_manager.h"
#include "shell/application/application_manager.h"

namespace olvane {
namespace {

PerRun<DebugConsoleOptions> current;

// Removes the folder with everything in it, and a folder that is absent or cannot be removed is
// passed over silently. `folder` must be a relative, non-empty path: an absolute one would replace
// the root, and an empty one would name the root itself.
void deleteSelectResources(const char* folder) {
  std::error_code ignored;
  std::filesystem::remove_all(ApplicationManager::GetAppExtenalResourcesRootPath() / folder, ignored);
}

void ResetKeys(std::initializer_list<const char*> keys) {
  for (const char* key : keys) PrefsX::SetLong(key, 0);
}

}  // namespace

DebugConsoleOptions& DebugConsoleOptions::Current() { return *current; }

std::vector<DebugConsoleOptions::Entry> DebugConsoleOptions::Entries() {
  // The closures refer to the field itself, not to a copy, so they stay valid after this call but
  // must not outlive this object.
  const auto flag = [](bool& value) {
    return Property<bool>{[&value] { return value; }, [&value](bool on) { value = on; }};
  };
  // Reads through the master switch but writes the bare flag. Ticked while the master is off, the
  // flag becomes true yet still reads false, so the console unticks the box; once the master is
  // on, it shows as ticked.
  const auto regionFlag = [this](bool& value) {
    return Property<bool>{[this, &value] { return value && Region_isSettingEnabled; },
                          [&value](bool on) { value = on; }};
  };
  // Goes through the setter instead of the bare field, because a new id must also reach
  // SettingManager.
  const Property<int> userIdBox{[this] { return UserIdInputBox(); }, [this](int id) { SetUserIdInputBox(id); }};
  const Property<bool> scoutGateBox{ScoutEvent::IsOneScoutSlimeDestroyGoGate,
                                    ScoutEvent::SetIsOneScoutSlimeDestroyGoGate};
  // Entries of one category have to stay together, since the console adds a heading at every
  // change of category.
  return {
      {"共通", "UserIdを指定してユーザ切替", userIdBox},
      {"キャッシュ", "キャッシュ削除:曲", SoundBGMDeleteSelectResources},
      {"キャッシュ", "キャッシュ削除:効果音", SoundSEDeleteSelectResources},
      {"スカウトラッシュ", "次元スライム1体討伐で異次元突入させるか", scoutGateBox},
      {"ユニオンバトル", "ユニオンバトル設定全体の有効化", flag(Region_isSettingEnabled)},
      {"ユニオンバトル", "同盟振り分け演出を強制表示", regionFlag(Region_isShowUnionDistribution)},
      {"ユニオンバトル", "バトル後結果演出を強制表示", regionFlag(Region_isShowBattleResult)},
      {"ユニオンバトル", "最終結果演出を強制表示", regionFlag(Region_isShowFinalResult)},
      {"ユニオンバトル", "バトル後演出キャッシュ保持", regionFlag(Region_isBattleResultIgnore)},
      {"トーナメント", "キャッシュ削除:アトラス", TournamentDeleteSelectResources},
      {"トーナメント", "オープニング演出再生をリセット", TournamentOpReset},
      {"トーナメント", "予選の演出再生をリセット", TournamentQualifyingReset},
      {"トーナメント", "予選以降の演出再生をリセット", TournamentMainReset},
  };
}

void DebugConsoleOptions::SoundBGMDeleteSelectResources() { deleteSelectResources("asset_bundle/sounds/bgm"); }
void DebugConsoleOptions::SoundSEDeleteSelectResources() { deleteSelectResources("asset_bundle/sounds/se"); }

void DebugConsoleOptions::TournamentDeleteSelectResources() {
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentBattle");
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentBattleProduction");
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentBattleProduction_FinalResult");
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentBattleProduction_ForecastResult");
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentBattleProduction_Result");
  deleteSelectResources("asset_bundle/images/atlas/AtlasTournamentMedal");
}

void DebugConsoleOptions::TournamentOpReset() { ResetKeys({"guild_battle_tournament_id"}); }

void DebugConsoleOptions::TournamentQualifyingReset() {
  ResetKeys({"prefs_kye_tournament_date", "prefs_kye_tournament_schedule_id"});
}

void DebugConsoleOptions::TournamentMainReset() {
  ResetKeys({"prefs_kye_tournament_qualifying_result_id", "prefs_kye_tournament_battle_first_result_id",
             "prefs_kye_tournament_battle_second_result_id", "prefs_kye_tournament_battle_final_result_id",
             "prefs_kye_tournament_forecast_result_id"});
}

// The copy in userId only feeds the console's field. Any number given here turns on the use of the
// id, 0 included.
void DebugConsoleOptions::SetUserIdInputBox(int id) {
  userId = id;
  SettingManager::Instance()->SetUseUserId(true);
  SettingManager::Instance()->SetUserId(id);
}

}  // namespace olvane
