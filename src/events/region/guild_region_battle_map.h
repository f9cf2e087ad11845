#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/region/region_scores.h"

namespace olvane {

class Animator;
class Bar;
class Button;
class Camera;
class Label;
class Quad;
class Sprite;
struct GuildRegionBattleRegion;

namespace RegionBattle {

class GuildRegionBattleRegionListEffectCtrl;
class GuildRegionBattleBaseTimeZoneCtrl;
class GuildRegionBattleRegionListItemEffectCtrl;

using OptionalUnionId = std::optional<std::int64_t>;
using SelectAttackDelegate = std::function<void(std::int64_t)>;

// One region's button over the map, with the unions' shares of its contest points.
class GuildRegionBattleRegionListItem2d : public Component {
  COMPONENT(GuildRegionBattleRegionListItem2d, Component);

 public:
  void Init(Rec<GuildRegionBattleRegion> region, Rec<GuildRegionBattleRegionStatus> status, std::int64_t owningUnionId,
            bool isHistory, bool isAttackCurrent, bool isAttackable, bool isAttacked, SelectAttackDelegate select);
  void ShowContestPointBar();
  void HideContestPointBar();
  void OnClickShowDetailInfo();
  void SetAttacked(bool value) { isAttacked = value; }
  const Ref<SceneObject>& ContestBarRoot() const { return contestBarRoot; }
  const Rec<GuildRegionBattleRegion>& Region() const { return region; }

 private:
  void LayoutBars();

  Wired<Button> regionButton{this, "regionButton"};
  Wired<SceneObject> contestBarRoot{this, "contestBarRoot"};
  WiredList<Bar> contestPBars{this, "contestPBars"};
  // Says that no union holds a point of the region yet, where the empty bars alone looked broken.
  Wired<SceneObject> noContestPLabel{this, "noContestPLabel"};
  // Each union's share in figures, in the bars' order: the bars alone are too thin to be read.
  Wired<SceneObject> contestShareRoot{this, "contestShareRoot"};
  WiredList<Label> contestShareLabels{this, "contestShareLabels"};
  // The region's number in its owner's frame, which names the shares where they stand apart from the base.
  Wired<Sprite> contestNumberFrame{this, "contestNumberFrame"};
  Wired<Sprite> contestNumber{this, "contestNumber"};
  Rec<GuildRegionBattleRegion> region;
  Rec<GuildRegionBattleRegionStatus> regionStatus;
  std::vector<std::int64_t> unionContestPList;
  std::int64_t owningUnionId = 0;
  bool isHistory = false;
  bool hasAuthority = false;
  bool isAttackCurrent = false;
  bool isAttackable = false;
  bool isAttacked = false;
  SelectAttackDelegate selectAttackDelegate;
  bool isInitialized = false;
};

// One region's base on the map: its look by owner, its number, the owner's symbol and the cursors.
class GuildRegionBattleRegionListItemCtrl : public Component {
  COMPONENT(GuildRegionBattleRegionListItemCtrl, Component);

 public:
  static constexpr int UNION_DEFAULT_NUM = 0;
  static constexpr char PATH_MATERIAL_ROOT[] = "EventRegionBattle/Material/";
  static constexpr char PATH_MATERIAL_REGION_NUMBER[] = "Base/BaseNum/m_BaseNum_";
  static constexpr char PATH_MATERIAL_REGION_FRAME[] = "Base/BaseNum/m_BaseNumFrame_";

  Routine Init(Rec<GuildRegionBattleRegion> region, Rec<GuildRegionBattleRegionStatus> status, bool isAttackCurrent,
               bool isAttackable, bool isAttacked, std::function<Ref<SceneObject>()> createRegion2d,
               SelectAttackDelegate selectAttack);
  void UpdateRegion(Rec<GuildRegionBattleRegion> region, Rec<GuildRegionBattleRegionStatus> status,
                    OptionalUnionId owner, bool isHistory, bool isAttackCurrent, bool isAttackable, bool isAttacked);
  void ShowAttacked();
  void HideAttacked();
  void ShowAttackable();
  void HideAttackable();
  void ShowContestPBar();
  void HideContestPBar();
  const Ref<GuildRegionBattleRegionListItem2d>& Region2d() const { return regionItem2d; }
  std::int64_t GetContestPointTotal() const;
  void ResetToBeginningEffect();
  void ShowRegion2d(const std::function<Vec3(Vec3)>& convert);
  void ChangeRegion();
  void KeepRegion();
  void AnimationEventChangeRegion();

  bool IsTargetShown() const;
  std::int64_t OwningUnionId() const { return owningUnionId; }

 private:
  void ApplyOwner(OptionalUnionId owner);
  bool IsHome() const;
  void SetFrame(std::int64_t unionId);

  WiredList<SceneObject> region3DKinds{this, "region3DKinds"};
  Wired<SceneObject> regionNumberRoot{this, "regionNumberRoot"};
  Wired<Quad> regionNumberLabel{this, "regionNumberLabel"};
  Wired<Quad> regionNumberFrame{this, "regionNumberFrame"};
  WiredList<SceneObject> unionSymbols{this, "unionSymbols"};
  Wired<SceneObject> attackableCursor{this, "attackableCursor"};
  Wired<SceneObject> targetCursor{this, "targetCursor"};
  Wired<Animator> animator{this, "animator"};
  Wired<GuildRegionBattleBaseTimeZoneCtrl> guildRegionBattleBaseTimeZoneCtrl{this, "guildRegionBattleBaseTimeZoneCtrl"};

  Rec<GuildRegionBattleRegion> region;
  Rec<GuildRegionBattleRegionStatus> regionStatus;
  Ref<GuildRegionBattleRegionListItem2d> regionItem2d;
  std::int64_t owningUnionId = 0;
  bool isHistory = false;
  bool isAttackCurrent = false;
  bool isAttackable = false;
  bool isAttacked = false;
  SelectAttackDelegate selectAttack;
};

// The map: a base for each region on the 3D stage, and a button for each over it.
class GuildRegionBattleRegionListCtrl : public Component {
  COMPONENT(GuildRegionBattleRegionListCtrl, Component);

 public:
  static constexpr char PATH_REGION_BASE[] = "Base_{0:00}";
  static constexpr char NAME_REGION_BASE[] = "EventRegionBattleBase";

  Routine Init(RecList<GuildRegionBattleRegionStatus> statuses, std::optional<std::vector<std::int64_t>> attackable,
               OptionalUnionId attackRegion, std::function<void(OptionalUnionId)> decide);
  void UpdateRegionList(const std::optional<RecList<GuildRegionBattleRegionStatus>>& statuses,
                        std::vector<OptionalUnionId> owners, std::optional<std::vector<std::int64_t>> attackable,
                        OptionalUnionId attacked, std::optional<std::vector<std::int64_t>> activity, bool isHistory);
  Routine AnimationChangeRegion();
  void AddRegionButtons2d();
  void EnableRegionButton();
  void DisableRegionButton();
  void ShowAttackable();
  void HideAttackable();
  void ShowContestPBar();
  void HideContestPBar();
  void ResetToBeginningEffect();
  std::vector<std::int64_t> GetOwningUnionIdListForSetting() const;
  std::vector<std::int64_t> GetContestPointTotalList() const;
  std::vector<OptionalUnionId> ConvertOwningUnionIdListToNullable(std::vector<std::int64_t> saved) const;

  // The region that carries the target cursor; 0 for none.
  std::int64_t TargetRegionId() const;
  const std::vector<Ref<GuildRegionBattleRegionListItemCtrl>>& Bases() const { return regionItemCtrlList; }

 private:
  void selectAttackRegion(std::int64_t id);
  Ref<SceneObject> createRegion2d();
  static bool Contains(const std::optional<std::vector<std::int64_t>>& list, std::int64_t id);

  // The interface's camera when the template names none.
  Wired<Camera> camera2D{this, "camera2D", Need::Optional};
  Wired<SceneObject> baseRoot2D{this, "baseRoot2D"};
  Wired<Camera> camera3D{this, "camera3D"};
  Wired<SceneObject> baseRoot3D{this, "baseRoot3D"};
  // Where the 争奪P view lays each region's shares, by the region's number.
  Wired<SceneObject> contestShareBoard{this, "contestShareBoard"};
  WiredList<SceneObject> contestShareCells{this, "contestShareCells"};
  void PlaceContestShares();

  int regionCount = 0;
  std::int64_t attackRegionId = 0;
  RecList<GuildRegionBattleRegionStatus> regionStatuses;
  std::vector<Ref<GuildRegionBattleRegionListItemCtrl>> regionItemCtrlList;
  std::optional<std::vector<std::int64_t>> attackableRegionIdList;
  std::vector<OptionalUnionId> owningUnionIdList;
  std::vector<std::int64_t> changeRegionIdList;
  std::optional<std::vector<std::int64_t>> activityRegionIdList;
  std::function<void(OptionalUnionId)> decideAttackRegion;
};

// Plays a base's battle result: the change of owner, or the owner holding on.
class GuildRegionBattleRegionListItemEffectCtrl : public Component {
  COMPONENT(GuildRegionBattleRegionListItemEffectCtrl, Component);

 public:
  enum class ANIMATOR_CLIP_NAME_FOR_ITEM { BATTLE_RESULT_CHANGE, BATTLE_RESULT_KEEP };
  void PlayAnimator(ANIMATOR_CLIP_NAME_FOR_ITEM clip);
  // Raised by the change clip at the moment the base turns.
  void AnimationEventChangeRegion();

 private:
  Wired<Animator> animator{this, "animator"};
};

}  // namespace RegionBattle
}  // namespace olvane
