#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "home/missions/screens.h"
#include "model/campaigns/user_season_mission.h"
#include "model/items/ireward.h"
#include "model/missions/user_general_mission.h"

namespace olvane {

// What the mission list needs of a player's general or season mission.
struct MissionEntry {
  // Nothing for a mission that belongs to no tab, or whose definition is unknown.
  static std::optional<MissionEntry> From(const UserGeneralMission& mission);
  static std::optional<MissionEntry> From(const UserSeasonMission& mission);

  bool IsWaiting() const { return isCleared && !isReceived; }
  float Progress() const { return goal > 0 ? static_cast<float>(amount) / static_cast<float>(goal) : 1; }
  std::string ProgressText() const { return fmt::format("{0}/{1}", amount, goal); }

  // The widgets that show a reward. A unit's thumbnail goes below the icon.
  struct RewardView {
    Ref<Picture> icon;
    Ref<Label> amountLabel;
    Ref<Label> nameLabel;
    float cardScale = 1;
    float beastScale = 1;
  };
  // Changes nothing when there is no reward.
  void ShowReward(const RewardView& view) const;

  MissionType tab = MissionType::DAILY;
  std::int64_t id = 0;
  std::int64_t definitionId = 0;
  std::string label;
  int amount = 0;
  int goal = 0;
  DateTime expiredAt;
  bool isCleared = false;
  bool isReceived = false;
  // It is reached by finishing the others, and is not listed among them.
  bool isAllClear = false;
  bool isBingoPanel = false;
  // The first of the definition's rewards, if it has any.
  Rec<IReward> reward;
  std::optional<int> rewardAmount;
};

}  // namespace olvane
