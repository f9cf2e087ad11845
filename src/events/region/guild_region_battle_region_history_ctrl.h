/*
 * Declares the panel that walks through past battles of a region event. The owner calls Init
 * first, since the arrow handlers start from the battle stored there; each handler runs Step,
 * which fetches the neighbouring battle and reports it through the delegate. UnionRanking is
 * static and works from the statuses alone, so a ranking can be had without a panel.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/region/battle_info.h"
#include "model/region/region_scores.h"

namespace olvane {

class Sprite;

namespace RegionBattle {

// The page's panel while it shows a past battle: the unions' standing after it, and arrows to the battles around it.
class GuildRegionBattleRegionHistoryCtrl : public Component {
  COMPONENT(GuildRegionBattleRegionHistoryCtrl, Component);

 public:
  using UpdateRegionDelegate = std::function<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&,
                                                  const std::vector<std::optional<std::int64_t>>&)>;
  static constexpr char SPRITE_NAME_RANK[] = "RegionBattle_Ranking{0}";
  static constexpr char SPRITE_NAME_UNION[] = "RegionBattle_Emblem_{0}";

  // The display battle must not be null, as its neighbours are worked out at once; the last battle
  // may be null, and the display battle then stands in for it. Both callbacks may be empty.
  void Init(DateTime eventStartAt, const Rec<BattleInfo>& display, const Rec<BattleInfo>& last,
            const RecList<GuildRegionBattleRegionStatus>& statuses, UpdateRegionDelegate update,
            std::function<void()> back);
  void OnClickPrevHistory() { Step(false); }
  void OnClickNextHistory() { Step(true); }
  void OnClickBackRegionDetail();

  // The unions ranked by regions held, then by contest points; equal pairs share a rank.
  static std::vector<UnionScore> UnionRanking(const RecList<GuildRegionBattleRegionStatus>& statuses);

 private:
  Routine Step(bool forward);
  // Expects Init to have set the event's start and the last battle, which bound the range.
  bool IsHistoryExist(const BattleInfo& battle) const;
  Rec<BattleInfo> Neighbour(const BattleInfo& battle, bool forward) const;
  void ShowRanking(const RecList<GuildRegionBattleRegionStatus>& statuses);
  // Each direction has an enabled and a disabled object, and exactly one of the pair is shown.
  void SetArrow(bool forward, bool enabled);

  // Parallel to unionSpriteList: index 0 is the best place in both.
  WiredList<Sprite> rankSpriteList{this, "rankSpriteList"};
  WiredList<Sprite> unionSpriteList{this, "unionSpriteList"};
  Wired<SceneObject> enablePrevButton{this, "enablePrevButton"};
  Wired<SceneObject> enableNextButton{this, "enableNextButton"};
  Wired<SceneObject> disablePrevButton{this, "disablePrevButton"};
  Wired<SceneObject> disableNextButton{this, "disableNextButton"};
  DateTime eventStartAt;
  Rec<BattleInfo> lastBattleInfo;
  // The battle on screen, from which the next step is counted.
  Rec<BattleInfo> displayBattleInfo;
  Callback<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&,
                const std::vector<std::optional<std::int64_t>>&)>
      updateRegionDelegate{this};
  Callback<void()> backDelegate{this};
};

}  // namespace RegionBattle
}  // namespace olvane
