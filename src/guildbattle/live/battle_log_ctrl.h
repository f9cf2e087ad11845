#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Label;
class Widget;
class ThumbBeastCtrl;
class ThumbCardCtrl;
class Table;
struct GuildBattleLog;
struct GuildUser;

// How fast the battle log takes its rows.
struct BattleLogSetting {
  static constexpr int LOG_COUNT_BORDER = 5;
  static constexpr int MAX_UPDATE_COUNT = 4;
  static constexpr int NORMAL_UPDATE_COUNT = 1;
  static constexpr float UPDATE_STOP_POSITION_Y = 600;
  static constexpr int MAX_UPDATE_DELAY_COUNT = 3;
};

// One row of a battle log.
class BattleLogItemCtrl : public Component {
  COMPONENT(BattleLogItemCtrl, Component);

 public:
  NESTED_ENUM(TYPE, CurrentLogs = 0, PastLogs = 1);
  static constexpr float SHORT_LOG_HEIGHT = 160;

  void Init(const Rec<GuildBattleLog>& log, const Ref<Table>& table, TYPE type);
  void LoadTexture(const Rec<GuildBattleLog>& log);
  void OnTapFold();

  // A row of a battle against a king dragon, live or past: the king's own deeds and the guild's automatic AP
  // recoveries have forms of their own, and the members' actions the common one.
  void InitForKing(const Rec<GuildBattleLog>& log, const Ref<Table>& table, TYPE type);
  void InitForApRecover(const Rec<GuildBattleLog>& log);
  void InitForAttackFromKing(const Rec<GuildBattleLog>& log);
  void InitForDefeatKing(const Rec<GuildBattleLog>& log) {
    InitForKingLog("竜王のさらなる力を呼び起こしてしまったようだ!", log);
  }
  void InitForDefeatKingForAtlas(const Rec<GuildBattleLog>& log) {
    InitForKingLog("天竜王のさらなる力を解放させてしまったようだ！", log);
  }
  void InitForAngryKing(const Rec<GuildBattleLog>& log);
  void InitForBreakKingBarrier(const Rec<GuildBattleLog>& log);
  void InitForFinisherAttackKingForAtlas(const Rec<GuildBattleLog>& log) {
    InitForKingLog("バリアブレイク失敗！", log);
  }
  void InitForKingBarrierForAtlas(const Rec<GuildBattleLog>& log) {
    InitForKingLog("天竜王がバリアを張り、強力なエネルギーを溜め始めた！", log);
  }
  void InitForAppearanceKingForAtlas(const Rec<GuildBattleLog>& log) {
    InitForKingLog("天竜王自ら襲いかかってきた！", log);
  }
  void InitForKingLog(const std::string& actionLabelValue, const Rec<GuildBattleLog>& log);

  const Ref<ThumbBeastCtrl>& GetThumbBeastCtrl() const { return thumbBeastCtrl; }
  const Ref<ThumbBeastCtrl>& GetThumSubBeastCtrl() const { return thumbSubBeastCtrl; }
  const Ref<ThumbCardCtrl>& GetThumbCardCtrl() const { return thumbCardCtrl; }

 private:
  void logOpen();
  void logClose();
  void HideBadges();
  void ShowDragon(const Rec<GuildBattleLog>& log);
  void ShowBackLineTag(const Rec<GuildUser>& member);
  std::string KingName(const Rec<GuildBattleLog>& log) const;
  void SetFolding(bool startsOpen);
  // The height of the unfolded row, at whose foot the close arrow stands.
  void SetMaxHeight(float height);
  void ShowFrame(const char* name);

  Wired<Label> timeLabel{this, "timeLabel"};
  Wired<Label> nameLabel{this, "PlayerNameLabel"};
  Wired<Label> backLineTag{this, "BackLineTag", Need::Optional};
  Wired<Widget> kingCountBadge{this, "KingCountBadge"};
  Wired<Label> kingCountLabel{this, "KingCountLabel"};
  Wired<Label> actionLabel{this, "ActionLabel"};
  Wired<Label> shortTextLabel{this, "ShortTextLabel"};
  Wired<Label> textLabel{this, "TextLabel"};
  Wired<SceneObject> combo{this, "combo"};
  Wired<Label> comboNum{this, "comboNum"};
  Wired<SceneObject> chain{this, "chain"};
  Wired<SceneObject> thumbRoot{this, "thumbRoot"};
  Wired<SceneObject> openButton{this, "Open"};
  Wired<SceneObject> closeButton{this, "Close"};
  Wired<SceneObject> thumbSubRoot{this, "thumbSubRoot"};
  Wired<SceneObject> draLabel{this, "draLabel"};
  Wired<SceneObject> draLabelSub{this, "draLabelSub"};
  Ref<ThumbBeastCtrl> thumbBeastCtrl;
  Ref<ThumbBeastCtrl> thumbSubBeastCtrl;
  Ref<ThumbCardCtrl> thumbCardCtrl;
  Ref<SceneObject> frame;
  Ref<Table> table;
  float maxHeight = SHORT_LOG_HEIGHT;
  bool foldable = false;
};

// A battle's log in the footer, newest first, taken from the state holder at a measured pace, which holds back while
// the player has scrolled up to read; the members who acted get their balloons one at a time.
class BattleLogCtrlBase : public GuildBattleCtrlBase {
  COMPONENT(BattleLogCtrlBase, GuildBattleCtrlBase);

 public:
  static constexpr int MAX_BALLOON_LOG_COUNT = 3;
  // The longest that new rows wait for the presentation that holds the battle's displays.
  static constexpr double ROWS_WAIT_AT_MOST_SECONDS = 15;

  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
  void updateLog(int count);
  // The rows the log keeps, as the server sets it, within what the battle keeps of its log.
  static int RowLimit();
  // A place behind the oldest entry kept goes on from there.
  void SkipLetGo();
  // Balloons cut short by what took the stage come again first, once the balloons go on.
  void ShowBalloonsAgain(const RecList<GuildBattleLog>& logs);

  Template BattleLogTemplate;

 protected:
  // How a log shows as a row.
  virtual void FillRow(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log) = 0;
  // A log that was there when the log began, before its row is added.
  virtual void OnEarlierLog(const Rec<GuildBattleLog>& log) {}
  // A log that arrived since, before its row is added.
  virtual void OnNewLog(const Rec<GuildBattleLog>& log) {}
  virtual void ShowBalloon(const Rec<GuildBattleLog>& log) = 0;
  // Whether the balloons wait, queued, for what stands where they rise.
  virtual bool BalloonsWait() const { return false; }

  Wired<Table> BattleLogTable{this, "BattleLogTable"};

 private:
  void addBattleLogItem(const Rec<GuildBattleLog>& log);
  void addShowBalloonLogs(const Rec<GuildBattleLog>& log);

  // Takes up what the entries that wait for their rows do at once (an AP recovery).
  void TakeUpWaiting();

  // The number of the next entry of the battle's log to show.
  int lastIndex = 0;
  // And of the next entry whose arrival has been taken up, which may run ahead of the rows while they wait.
  int lastTakenUp = 0;
  int updateDelayCount = 0;
  RecList<GuildBattleLog> needShowBalloonLogs;
};

// The guild battle's log, whose balloons rise over the members' faces.
class BattleLogCtrl : public BattleLogCtrlBase {
  COMPONENT(BattleLogCtrl, BattleLogCtrlBase);

 protected:
  void FillRow(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log) override;
  void ShowBalloon(const Rec<GuildBattleLog>& log) override;
};

}  // namespace olvane
