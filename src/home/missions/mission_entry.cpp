/*
 * Turns a player's general and season missions into the same flat entry, and draws an entry's
 * reward into the widgets that a caller supplies. Both From overloads look up the mission's
 * definition, let Describe fill the fields that the two kinds have in common, and then set the tab
 * and flags, which each kind derives differently.
 */
#include "home/missions/mission_entry.h"

#include "assets/image_download_manager.h"
#include "framework/text_operations.h"
#include "home/presents/reward_thumbnail.h"
#include "model/campaigns/season_mission.h"
#include "model/campaigns/season_mission_reward.h"
#include "model/items/item.h"
#include "model/missions/general_mission.h"
#include "model/missions/general_mission_reward.h"

namespace olvane {

namespace {

constexpr float ICON_TEXTURE_FIX_POSITION_X = -2;
constexpr float ICON_TEXTURE_FIX_POSITION_Y = 10;

// Needs only matching member names, so the two kinds of mission and reward can be unrelated types.
// The tab and the received, all-clear and bingo flags are left at their defaults for the caller to
// set.
template <class Mission, class Definition, class Reward>
MissionEntry Describe(const Mission& mission, const Definition& definition, const RecList<Reward>& rewards) {
  // Designated initialisers must keep the order in which MissionEntry declares its fields.
  MissionEntry entry{.id = mission.Id,
                     .definitionId = definition.Id,
                     .label = definition.Label,
                     .amount = mission.Amount,
                     .goal = mission.Goal,
                     .expiredAt = mission.ExpiredAt,
                     .isCleared = mission.ClearedAt.has_value()};
  if (!rewards.empty()) {
    entry.reward = rewards.front();
    entry.rewardAmount = rewards.front()->Amount;
  }
  return entry;
}

}  // namespace

std::optional<MissionEntry> MissionEntry::From(const UserGeneralMission& mission) {
  const Rec<GeneralMission> definition = mission.GeneralMission();
  // A general mission that is neither daily nor weekly has no tab to go to, so it yields no entry.
  if (!definition || !(mission.IsDaily() || mission.IsWeekly())) return std::nullopt;
  MissionEntry entry = Describe(mission, *definition, definition->GeneralMissionRewards());
  entry.tab = mission.IsDaily() ? MissionType::DAILY : MissionType::WEEKLY;
  entry.isReceived = mission.ReceivedAt.has_value();
  entry.isAllClear = definition->IsCompleteDailyMission() || definition->IsCompleteWeeklyMission();
  entry.isBingoPanel = definition->IsBingoPanel();
  return entry;
}

std::optional<MissionEntry> MissionEntry::From(const UserSeasonMission& mission) {
  const Rec<SeasonMission> definition = mission.SeasonMission();
  if (!definition) return std::nullopt;
  MissionEntry entry = Describe(mission, *definition, definition->SeasonMissionRewards());
  entry.tab = MissionType::EVENT;
  // Here a deletion time marks the reward as received, where a general mission has ReceivedAt.
  entry.isReceived = mission.DeletedAt.has_value();
  entry.isAllClear = definition->IsCompleteSeasonMission();
  return entry;
}

void MissionEntry::ShowReward(const RewardView& view) const {
  if (!reward) return;
  const std::string count = rewardAmount ? Extentions::ToCommaString(*rewardAmount) : "";
  // An item with an amount of 3 gives "x3" beside the icon. The other branch leaves amountLabel
  // untouched and puts the count into the name alone.
  if (const Rec<Item> item = reward->Item()) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Large, view.icon);
    view.amountLabel->SetText("x" + count);
    view.nameLabel->SetText(fmt::format("{0} {1}{2}", item->Label, count, item->Unit));
  } else if (const Ref<SceneObject> thumbnail = AddRewardThumbnail(*reward, view.icon->Object())) {
    // Only cards are shifted; other thumbnails stay where AddRewardThumbnail placed them.
    if (reward->IsCard()) thumbnail->SetLocalPosition(ICON_TEXTURE_FIX_POSITION_X, ICON_TEXTURE_FIX_POSITION_Y);
    thumbnail->SetLocalScale(reward->IsCard() ? view.cardScale : view.beastScale);
    view.nameLabel->SetText(fmt::format("{0} {1}体", reward->Label(), count));
  }
}

}  // namespace olvane
