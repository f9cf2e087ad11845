#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class Sprite;
class TouchArea;
struct GuildTournamentBattle;

namespace TournamentBattle {

// What a player is told who would predict outside the prediction's term.
inline constexpr char NOT_PREDICT_TERM[] = "予想期間ではありません";

// The player's prediction: eight rows, one a place, between which two taps swap the guilds, with the odds of each
// guild for its place and the reward that they add up to.
class GuildTournamentBattleRankSelect : public Component {
  COMPONENT(GuildTournamentBattleRankSelect, Component);

 public:
  static constexpr float WAIT_SELECT_ANIMATOR_TIME = 0.1f;

  void Init(SharedData data, Rec<GuildTournamentBattle> event, std::function<void(std::vector<std::int64_t>)> back);
  void OnSelectGuild(std::int64_t guildId);
  void OnPress(std::int64_t guildId);
  void OnPressRelease();
  void OnSelectEnd();
  void OnClose();
  void OnCloseChange();
  // The guild of the row that holds the object, which a long press there opens; none outside the rows.
  std::optional<std::int64_t> GuildOfRowAt(const SceneObject& object) const;

 private:
  void Update() override;
  void updateGuildInfos();
  void updateGuildInfo(int place, std::int64_t guildId);
  void updateReward();
  Routine changeGuild(std::int64_t a, std::int64_t b);
  void openGuildInfo(std::optional<std::int64_t> guildId);
  bool CheckEventTerm();
  int RowOf(std::int64_t guildId) const;
  std::vector<std::int64_t> RowGuildIds() const;

  // One place of the prediction: the guild put there and its odds for the place, with the row that shows them.
  struct Row {
    std::int64_t guildId = 0;
    float odds = 0;
    Ref<Label> nameLabel;
    Ref<Label> oddsLabel;
    Ref<Sprite> preSprite;
    Ref<TouchArea> touch;
    Ref<SceneObject> selecting;
    Ref<Animator> animator;
  };

  WiredList<Label> guildNames{this, "rowGuildName"};
  WiredList<Label> oddsLabels{this, "rowOdds"};
  WiredList<Sprite> preSprites{this, "rowPre"};
  WiredList<TouchArea> touchAreas{this, "rowTouch"};
  WiredList<SceneObject> selectingUIs{this, "rowSelecting"};
  WiredList<Animator> selectAnimators{this, "rowAnimator"};
  std::vector<Row> rows;
  Wired<Label> oddsRewardLabel{this, "oddsRewardLabel"};
  Wired<Picture> oddsRewardItemIcon{this, "oddsRewardItemIcon"};
  Wired<SceneObject> btnDecide{this, "btnDecide"};
  Wired<SceneObject> btnDecideDisable{this, "btnDecideDisable"};
  Callback<void(std::vector<std::int64_t>)> backAction{this};
  std::optional<std::int64_t> selectGuildId;
  std::optional<std::int64_t> pressGuildId;
  std::optional<DateTime> pressTime;
  std::string oddsText;
  std::vector<std::int64_t> defaultGuildIds;
  SharedData tournamentData;
  Rec<GuildTournamentBattle> currentEvent;
};

}  // namespace TournamentBattle
}  // namespace olvane
