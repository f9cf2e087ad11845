#pragma once

#include <cstdint>
#include <memory>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "net/data.h"

namespace olvane {

class Label;
class Params;
class Picture;
class Sprite;

namespace TournamentBattle {

struct GuildInfo;
struct TournamentData;

// The final places after the event, with the way to the bracket and to each guild's view.
class EventTournamentBattleFinalResult : public Component {
  COMPONENT(EventTournamentBattleFinalResult, Component);

 public:
  // Given the bracket's answer.
  void Init(Data data);
  void OnClickOpenTournament();
  void OnClickHelp();
  void OnClickRanking();
  void OnClickOpenGuildResult(std::int64_t guildId);
  void OnClickOpenMyInfo();

 private:
  WiredList<SceneObject> openButtons{this, "rankOpenButton"};
  WiredList<Label> guildLabels{this, "rankGuildLabel"};
  WiredList<Label> rateLabels{this, "rankRateLabel"};
  Wired<Label> tournamentBattleTarmLabel{this, "finalTarmLabel"};
  Wired<SceneObject> eventChangedBage{this, "finalEventChangedBage"};
  std::shared_ptr<TournamentData> tournamentData;
};

// One guild's final place, its medal and figures, after the final.
class GuildTournamentBattleResultBattleCtrl : public Component {
  COMPONENT(GuildTournamentBattleResultBattleCtrl, Component);

 public:
  void Init(std::shared_ptr<TournamentData> data, std::int64_t guildId);
  void OnClickMemberList();
  void OnClickLastResult();

 private:
  void showTitle();
  Wired<Label> myGuildNameLabel{this, "rbGuildName"};
  Wired<Label> myGuildRtLabel{this, "rbGuildRt"};
  Wired<Label> myGuildTotalBpLabel{this, "rbGuildTotalBp"};
  Wired<Picture> myGuildTexture{this, "rbGuildTexture"};
  Wired<Label> myGuildMasterNameLabel{this, "rbGuildMaster"};
  Wired<Label> myGuildMemberCountLabel{this, "rbGuildMemberCount"};
  Wired<SceneObject> titleRoot{this, "rbTitleRoot"};
  Wired<SceneObject> myGuildUI{this, "rbMyGuildUI"};
  Wired<SceneObject> anotherGuildUI{this, "rbAnotherGuildUI"};
  Rec<GuildInfo> showGuild;
  int showGuildRank = 0;
};

// The player's prediction after the final: each guild's predicted place, marked where it was right.
class GuildTournamentBattleResultForecast : public Component {
  COMPONENT(GuildTournamentBattleResultForecast, Component);

 public:
  void Init(std::shared_ptr<TournamentData> data);
  void OnClickLastResult();

 private:
  Wired<Picture> rewardIcon{this, "rfRewardIcon"};
  Wired<Label> rewardNameLabel{this, "rfRewardName"};
  Wired<Label> rewardCountLabel{this, "rfRewardCount"};
  Wired<Label> helpText{this, "rfHelpText"};
  WiredList<SceneObject> forecastSelectUI{this, "rfSelect"};
  WiredList<SceneObject> forecastResultUI{this, "rfRight"};
  // A wrong prediction's verdict, beside the right ones': every guild of a judged prediction says how it fared.
  WiredList<SceneObject> forecastWrongUI{this, "rfWrong"};
  WiredList<Sprite> forecastResultNumSprite{this, "rfBalloon"};
};

}  // namespace TournamentBattle
}  // namespace olvane
