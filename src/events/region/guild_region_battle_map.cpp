/*
 * Runs the region map of the guild battle: a 3D base for each region, a 2D button over it, and the
 * unions' shares of its contest points. The list's Init builds bases and buttons, UpdateRegionList
 * then hands statuses and owners to each base, and the base passes them on to its button. A choice
 * made through the button's popup comes back by delegate to selectAttackRegion, which refreshes
 * all bases. The buttons stay hidden from Init until AddRegionButtons2d has placed them. Region
 * ids start at 1, so region r sits at index r - 1 of the base list.
 */
#include "events/region/guild_region_battle_map.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_util.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "events/region/guild_region_battle_time_zone.h"
#include "events/region/screens.h"
#include "framework/debug.h"
#include "model/guild/guild_user.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle_region.h"
#include "model/user/user.h"
#include "shell/popups/popup_manager.h"

namespace olvane::RegionBattle {

namespace {

// Whole percents of each union's points that add up to 100 whenever any union has points: each takes the floor of
// its share, and what the floors leave goes one each to the largest remainders, the earlier union first on a tie.
// Rounded one by one, 344 114 542 of 1000 read 34% 11% 54%, which a player adds up to 99; so they read 35% 11% 54%.
std::vector<std::int64_t> WholePercents(const std::vector<std::int64_t>& points, std::int64_t sum) {
  // Has one entry per union even when the sum is 0, so a caller can index it without a check.
  std::vector<std::int64_t> percents(points.size(), 0);
  if (sum <= 0) return percents;
  std::vector<std::size_t> order(points.size());
  std::int64_t left = 100;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The floors of 344, 114 and 542 of 1000 are 34, 11 and 54, which leaves 1. Their remainders
    // are 400, 400 and 200, so the first union gets it.
    percents[i] = points[i] * 100 / sum;
    left -= percents[i];
    order[i] = i;
  }
  // The sort moves indices and leaves the percents in union order. It has to be stable, or unions
  // with equal remainders could swap places between two layouts.
  std::ranges::stable_sort(order, std::ranges::greater{}, [&](std::size_t i) { return points[i] * 100 % sum; });
  // Each floor drops less than one percent, so fewer points are left than there are unions and one
  // pass hands them all out.
  for (std::size_t k = 0; k < order.size() && left > 0; ++k, --left) ++percents[order[k]];
  return percents;
}

}  // namespace

DEFINE_COMPONENT(GuildRegionBattleRegionListItem2d, ACTIONS(OnClickShowDetailInfo));
DEFINE_COMPONENT(GuildRegionBattleRegionListItemCtrl);
DEFINE_COMPONENT(GuildRegionBattleRegionListCtrl);
DEFINE_COMPONENT(GuildRegionBattleRegionListItemEffectCtrl, ACTIONS(AnimationEventChangeRegion));

namespace {

// How many of the map's bases one frame builds.
constexpr int BASES_PER_FRAME = 4;

// Union ids are taken to run from 1 to this count, with 0 standing for no owner throughout.
int UnionCount() { return GuildRegionBattleUnion::Models().Count(); }

// Searches by id, so the order of the statuses does not matter here. Null entries are skipped, and
// a region without a status gives null.
Rec<GuildRegionBattleRegionStatus> StatusOf(const RecList<GuildRegionBattleRegionStatus>& statuses, std::int64_t id) {
  for (const auto& status : statuses) {
    if (status && status->GuildRegionBattleRegionId == id) return status;
  }
  return nullptr;
}

// Takes a position from 0 and looks up the id one higher: position 0 finds region 1. A position
// past the last region gives null.
Rec<GuildRegionBattleRegion> RegionAt(int position) {
  const auto regions = GuildRegionBattleRegion::Models();
  return position < regions.Count() ? GuildRegionBattleRegion::Find(position + 1) : nullptr;
}

bool HasMasterRole() {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me ? me->GuildUser() : nullptr;
  return member && member->HasGuildMasterRole();
}

// When the quad or the material is missing, the quad keeps whatever it showed before.
void ApplyTexture(const Ref<Quad>& quad, const std::string& path) {
  if (!quad) return;
  if (const auto material = ResourceUtil::LoadMaterialForCache(path)) quad->SetMaterial(material);
}

}  // namespace

// ---- the 2D button ----

void GuildRegionBattleRegionListItem2d::Init(Rec<GuildRegionBattleRegion> region_,
                                             Rec<GuildRegionBattleRegionStatus> status, std::int64_t owner,
                                             bool history, bool attackCurrent, bool attackable, bool attacked,
                                             SelectAttackDelegate select) {
  // Runs again on each refresh of the base, so everything the button knows is replaced here as a
  // whole.
  region = std::move(region_);
  regionStatus = std::move(status);
  owningUnionId = owner;
  isHistory = history;
  isAttackCurrent = attackCurrent;
  isAttackable = attackable;
  isAttacked = attacked;
  selectAttackDelegate = std::move(select);
  // Read anew on each Init, so a change of guild role reaches the popup with the next refresh.
  hasAuthority = HasMasterRole();
  // Without the clear, a second Init would append to the old points, and the bars would go on
  // showing the first ones.
  unionContestPList.clear();
  // A home region is not contested: it gets no points, no bars and no number, and its point list
  // stays empty.
  if (region && !region->HomeUnionId) {
    // Index u - 1 holds union u's points. A region without a status counts 0 for each union, which
    // leads to the empty strip in LayoutBars.
    for (int u = 1; u <= UnionCount(); ++u) unionContestPList.push_back(regionStatus ? regionStatus->ContestPOf(u) : 0);
    LayoutBars();
    contestNumberFrame->SetSprite(Format("RegionBattle_BaseNumFrame_{0:00}", owningUnionId));
    if (region->DisplayNumber) contestNumber->SetSprite(Format("RegionBattle_BaseNum_{0:00}", *region->DisplayNumber));
  }
  isInitialized = true;
}

void GuildRegionBattleRegionListItem2d::LayoutBars() {
  if (contestPBars.empty()) return;
  // The first bar sets the width, height and depth for the whole strip. Its x is not read back, so
  // repeated layouts do not drift.
  const float width = contestPBars[0]->Object()->Size().x;
  const Vec3 start = contestPBars[0]->Object()->LocalPosition();
  std::int64_t sum = 0;
  for (const std::int64_t point : unionContestPList) sum += point;
  // The strip starts half a width left of the centre, with the half cut to a whole number: a width
  // of 301 starts at -150.
  float x = static_cast<float>(static_cast<int>(width) / 2) * -1;
  // Before any union has points every bar is empty, and the strip says so.
  noContestPLabel->SetActive(sum == 0);
  contestShareRoot->SetActive(sum != 0);
  // The template may hold fewer bars than there are unions, or more; only the pairs that exist are
  // laid out.
  const std::size_t shown = std::min(contestPBars.size(), unionContestPList.size());
  const std::vector<std::int64_t> percents = WholePercents(unionContestPList, sum);
  for (std::size_t i = 0; i < shown; ++i) {
    // Dividing by 1 while nobody has points gives 0 for each bar, where 0 / 0 would give NaN and
    // spoil every following x.
    contestPBars[i]->SetValue(static_cast<float>(unionContestPList[i]) / static_cast<float>(sum == 0 ? 1 : sum));
    contestPBars[i]->Object()->SetLocalPosition({x, start.y, start.z});
    // Each bar begins where the filled part of the one before ends. With a width of 200 and values
    // 0.344, 0.114 and 0.542, the bars stand at -100, -31.2 and -8.4.
    x += width * contestPBars[i]->Value();
    if (i < contestShareLabels.size()) {
      contestShareLabels[i]->SetText(Format("{0}%", percents[i]));
    }
  }
}

void GuildRegionBattleRegionListItem2d::ShowContestPointBar() {
  if (isInitialized) contestBarRoot->SetActive(true);
}

void GuildRegionBattleRegionListItem2d::HideContestPointBar() { contestBarRoot->SetActive(false); }

// The popup gets the values of the last Init, together with the delegate that carries the player's
// choice back to the list. A click before the first Init does nothing.
void GuildRegionBattleRegionListItem2d::OnClickShowDetailInfo() {
  if (!isInitialized) return;
  PopupManager::CreatePopup<RegionBattle::GuildRegionBattleRegionDetailPopup>(
      {.region = region,
       .status = regionStatus,
       .owningId = owningUnionId,
       .homeUnionId = region ? region->HomeUnionId : std::nullopt,
       .isHistory = isHistory,
       .isAttackCurrent = isAttackCurrent,
       .isAttackable = isAttackable,
       .isAttacked = isAttacked,
       .hasAuthority = hasAuthority,
       .selectAttack = selectAttackDelegate});
}

// ---- a base ----

Routine GuildRegionBattleRegionListItemCtrl::Init(Rec<GuildRegionBattleRegion> region_,
                                                  Rec<GuildRegionBattleRegionStatus> status, bool attackCurrent,
                                                  bool attackable, bool attacked,
                                                  std::function<Ref<SceneObject>()> createRegion2d,
                                                  SelectAttackDelegate select) {
  guildRegionBattleBaseTimeZoneCtrl->Init();
  region = std::move(region_);
  regionStatus = std::move(status);
  isHistory = false;
  isAttackCurrent = attackCurrent;
  isAttackable = attackable;
  isAttacked = attacked;
  selectAttack = std::move(select);
  // An absent status and an absent owner both become 0. ApplyOwner later takes this value as the
  // look to switch off.
  owningUnionId = regionStatus && regionStatus->OwningUnionId ? *regionStatus->OwningUnionId : 0;

  // The caller makes the button, so the base need not know the 2D root it hangs under.
  const Ref<SceneObject> button = createRegion2d();
  button->SetName(Format("Base_{0:00}", region ? region->Id : 0));
  regionItem2d = button->Get<GuildRegionBattleRegionListItem2d>();
  regionItem2d->Init(region, regionStatus, owningUnionId, isHistory, isAttackCurrent, isAttackable, isAttacked,
                     selectAttack);

  const bool numbered = region && region->DisplayNumber.has_value();
  regionNumberRoot->SetActive(numbered);
  if (numbered) {
    ApplyTexture(regionNumberLabel,
                 Format("{0}{1}{2:00}", PATH_MATERIAL_ROOT, PATH_MATERIAL_REGION_NUMBER, *region->DisplayNumber));
    // The number starts in the neutral frame 00. The owner's frame, flag and 3D look come only
    // with ApplyOwner, which the first UpdateRegion calls.
    SetFrame(UNION_DEFAULT_NUM);
  }
  co_await NextFrame();
}

bool GuildRegionBattleRegionListItemCtrl::IsHome() const { return region && region->HomeUnionId.has_value(); }

void GuildRegionBattleRegionListItemCtrl::SetFrame(std::int64_t unionId) {
  ApplyTexture(regionNumberFrame, Format("{0}{1}{2:00}", PATH_MATERIAL_ROOT, PATH_MATERIAL_REGION_FRAME, unionId));
}

// The owner is passed apart from the status and may differ from it: the base can show the former
// owner until the result clip turns it to the one in the status.
void GuildRegionBattleRegionListItemCtrl::UpdateRegion(Rec<GuildRegionBattleRegion> region_,
                                                       Rec<GuildRegionBattleRegionStatus> status, OptionalUnionId owner,
                                                       bool history, bool attackCurrent, bool attackable,
                                                       bool attacked) {
  // The region has to be stored before ApplyOwner runs, since IsHome reads it to choose the look.
  region = std::move(region_);
  regionStatus = std::move(status);
  isHistory = history;
  isAttackCurrent = attackCurrent;
  isAttackable = attackable;
  isAttacked = attacked;
  regionItem2d->Init(region, regionStatus, owner.value_or(0), isHistory, isAttackCurrent, isAttackable, isAttacked,
                     selectAttack);
  ApplyOwner(owner);
}

void GuildRegionBattleRegionListItemCtrl::ApplyOwner(OptionalUnionId owner) {
  // The looks alternate: even slots are contested regions, odd slots are homes. Union 2 has slot 4
  // on a contested region and slot 3 at home, and slot 0 is the region nobody owns.
  const int h = IsHome() ? 1 : 0;
  const auto look = [&](std::int64_t unionId) -> Ref<SceneObject> {
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(0, unionId * 2 - h));
    // A union without a look gives null, and the base then shows no building for it.
    return index < region3DKinds.size() ? region3DKinds[index] : nullptr;
  };
  // Compares with the owner shown so far, so it must come before owningUnionId is overwritten. No
  // owner and 0 count as the same.
  if ((!owner && owningUnionId != 0) || (owner && *owner != owningUnionId)) {
    if (const auto old = look(owningUnionId)) old->SetActive(false);
  }
  owningUnionId = owner.value_or(0);
  if (const auto shown = look(owningUnionId)) shown->SetActive(true);
  // The owner's flag stands over a contested region only.
  for (std::size_t i = 0; i < unionSymbols.size(); ++i) {
    // Flag i belongs to union i + 1, so with owner 0 every flag is off.
    unionSymbols[i]->SetActive(!IsHome() && owningUnionId == static_cast<std::int64_t>(i) + 1);
  }
  if (region && region->DisplayNumber) SetFrame(owningUnionId);
}

void GuildRegionBattleRegionListItemCtrl::ShowAttacked() {
  // The flag is kept twice, here and in the button, because the popup is filled from the button's
  // copy.
  isAttacked = true;
  regionItem2d->SetAttacked(true);
  targetCursor->SetActive(true);
}

void GuildRegionBattleRegionListItemCtrl::HideAttacked() {
  isAttacked = false;
  regionItem2d->SetAttacked(false);
  targetCursor->SetActive(false);
}

// The cursor itself is the record of the target; TargetRegionId reads it from here.
bool GuildRegionBattleRegionListItemCtrl::IsTargetShown() const { return targetCursor->ActiveSelf(); }

void GuildRegionBattleRegionListItemCtrl::ShowAttackable() { attackableCursor->SetActive(true); }
void GuildRegionBattleRegionListItemCtrl::HideAttackable() { attackableCursor->SetActive(false); }

void GuildRegionBattleRegionListItemCtrl::ShowContestPBar() {
  if (IsHome()) return;
  // The flag gives way to the bars while they are shown, and HideContestPBar brings it back. Owner
  // 0 has no flag, hence the lower bound.
  if (owningUnionId >= 1 && owningUnionId <= static_cast<std::int64_t>(unionSymbols.size())) {
    unionSymbols[owningUnionId - 1]->SetActive(false);
  }
  regionItem2d->ShowContestPointBar();
}

void GuildRegionBattleRegionListItemCtrl::HideContestPBar() {
  if (IsHome()) return;
  if (owningUnionId >= 1 && owningUnionId <= static_cast<std::int64_t>(unionSymbols.size())) {
    unionSymbols[owningUnionId - 1]->SetActive(true);
  }
  regionItem2d->HideContestPointBar();
}

std::int64_t GuildRegionBattleRegionListItemCtrl::GetContestPointTotal() const {
  std::int64_t total = 0;
  // A region without a status adds 0 for each union, so its total is 0.
  for (int u = 1; u <= UnionCount(); ++u) total = SaturatingAdd(total, regionStatus ? regionStatus->ContestPOf(u) : 0);
  return total;
}

void GuildRegionBattleRegionListItemCtrl::ResetToBeginningEffect() {
  // Only the owner's flag is replayed; homes and unowned regions show none.
  if (owningUnionId < 1 || IsHome() || owningUnionId > static_cast<std::int64_t>(unionSymbols.size())) return;
  for (const Ref<Tweener>& tween : unionSymbols[owningUnionId - 1]->GetAll<Tweener>()) tween->Replay();
}

void GuildRegionBattleRegionListItemCtrl::ShowRegion2d(const std::function<Vec3(Vec3)>& convert) {
  // Moves the whole 2D item to the base's foot first; the tap area is then moved by itself onto
  // the building.
  regionItem2d->Object()->SetPosition(convert(Object()->Position()));
  // The button covers the building that the base shows, which is what a player taps: at the base's foot it lay over
  // the castle of the base in front, and a tap on a castle chose the region behind it.
  const Ref<SceneObject> button = regionItem2d->Object()->FindById("regionButton");
  if (!button) return;
  for (const Ref<SceneObject>& kind : region3DKinds) {
    // Depends on the look that is active now, so ApplyOwner must have chosen one before. With no
    // active look, the tap area stays at the foot.
    if (kind->ActiveInHierarchy()) button->SetPosition(convert(kind->Position()));
  }
}

void GuildRegionBattleRegionListItemCtrl::ChangeRegion() {
  // Enabled before the clip is asked for, as the animator may be switched off until a result is to
  // be shown.
  animator->SetEnabled(true);
  Get<GuildRegionBattleRegionListItemEffectCtrl>()->PlayAnimator(
      GuildRegionBattleRegionListItemEffectCtrl::ANIMATOR_CLIP_NAME_FOR_ITEM::BATTLE_RESULT_CHANGE);
}

void GuildRegionBattleRegionListItemCtrl::KeepRegion() {
  animator->SetEnabled(true);
  Get<GuildRegionBattleRegionListItemEffectCtrl>()->PlayAnimator(
      GuildRegionBattleRegionListItemEffectCtrl::ANIMATOR_CLIP_NAME_FOR_ITEM::BATTLE_RESULT_KEEP);
}

void GuildRegionBattleRegionListItemCtrl::AnimationEventChangeRegion() {
  // Here the base moves on to the status's owner. If UpdateRegion was given union 1 and the status
  // says union 2, a contested base goes from slot 2 to slot 4, with flag and frame.
  ApplyOwner(regionStatus ? regionStatus->OwningUnionId : std::nullopt);
}

void GuildRegionBattleRegionListItemEffectCtrl::PlayAnimator(ANIMATOR_CLIP_NAME_FOR_ITEM clip) {
  animator->Play(clip == ANIMATOR_CLIP_NAME_FOR_ITEM::BATTLE_RESULT_CHANGE ? "EventRegionBattleBase_Result_Change"
                                                                           : "EventRegionBattleBase_Result_Keep",
                 0);
}

void GuildRegionBattleRegionListItemEffectCtrl::AnimationEventChangeRegion() {
  // The clip's event arrives at this component, while the look belongs to the item, so it is
  // passed across.
  Get<GuildRegionBattleRegionListItemCtrl>()->AnimationEventChangeRegion();
}

// ---- the map ----

bool GuildRegionBattleRegionListCtrl::Contains(const std::optional<std::vector<std::int64_t>>& list, std::int64_t id) {
  // An absent list contains nothing, just like an empty one.
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

Routine GuildRegionBattleRegionListCtrl::Init(RecList<GuildRegionBattleRegionStatus> statuses,
                                              std::optional<std::vector<std::int64_t>> attackable,
                                              OptionalUnionId attackRegion,
                                              std::function<void(OptionalUnionId)> decide) {
  regionCount = GuildRegionBattleRegion::Models().Count();
  regionStatuses = std::move(statuses);
  attackableRegionIdList = std::move(attackable);
  attackRegionId = attackRegion.value_or(0);
  changeRegionIdList.clear();
  activityRegionIdList = std::vector<std::int64_t>{};
  decideAttackRegion = std::move(decide);
  // The buttons have no place over their bases yet; AddRegionButtons2d shows them once they do.
  DisableRegionButton();

  std::vector<Routine> tasks;
  // Bases are built in id order, because the rest of the class finds region r at index r - 1. With
  // four a frame, the loop waits before bases 1, 5, 9 and so on.
  for (int r = 1; r <= regionCount; ++r) {
    // The page shows once all are built: a few bases a frame keep each frame short.
    if ((r - 1) % BASES_PER_FRAME == 0) co_await NextFrame();
    const Rec<GuildRegionBattleRegion> region = GuildRegionBattleRegion::Find(r);
    const Ref<SceneObject> parent = baseRoot3D->Find(Format(PATH_REGION_BASE, r));
    const Ref<SceneObject> base = ResourceUtil::InstantiateTemplate("EventRegionBattle/EventRegionBattleBase", parent);
    base->SetName(NAME_REGION_BASE);
    const Ref<GuildRegionBattleRegionListItemCtrl> item = base->Get<GuildRegionBattleRegionListItemCtrl>();
    // Two flags come from the chosen target: one is true for that region alone, while the last is
    // true for every base as soon as any target is chosen.
    tasks.push_back(item->Init(
        region, StatusOf(regionStatuses, r), attackRegionId == r, Contains(attackableRegionIdList, r),
        attackRegionId != 0, [this] { return createRegion2d(); },
        Bind(this, [this](std::int64_t id) { selectAttackRegion(id); })));
    regionItemCtrlList.push_back(item);
  }
  // Init ends only when every base has finished its own.
  for (const Routine& task : tasks) co_await task;
}

Ref<SceneObject> GuildRegionBattleRegionListCtrl::createRegion2d() {
  return ResourceUtil::InstantiateTemplate("EventRegionBattle/EventRegionBattleBase2D", baseRoot2D);
}

void GuildRegionBattleRegionListCtrl::UpdateRegionList(
    const std::optional<RecList<GuildRegionBattleRegionStatus>>& statuses, std::vector<OptionalUnionId> owners,
    std::optional<std::vector<std::int64_t>> attackable, OptionalUnionId attacked,
    std::optional<std::vector<std::int64_t>> activity, bool isHistory) {
  // No statuses means keep the last ones, which is how selectAttackRegion refreshes without new
  // data.
  if (statuses) regionStatuses = *statuses;
  attackableRegionIdList = std::move(attackable);
  owningUnionIdList = std::move(owners);
  // Brings the owners to one per base: missing ones become no owner and extra ones are cut, so the
  // loop below can index freely.
  owningUnionIdList.resize(regionItemCtrlList.size());
  // Only the cursor follows the attacked argument. The flags below are worked out from
  // attackRegionId, which stays as it was.
  if (attacked && *attacked > 0 && *attacked <= static_cast<std::int64_t>(regionItemCtrlList.size())) {
    regionItemCtrlList[*attacked - 1]->ShowAttacked();
  } else if (attackRegionId != 0) {
    regionItemCtrlList[attackRegionId - 1]->HideAttacked();
  }
  for (std::size_t i = 0; i < regionItemCtrlList.size(); ++i) {
    const auto r = static_cast<std::int64_t>(i) + 1;
    const Rec<GuildRegionBattleRegion> region = RegionAt(static_cast<int>(i));
    const OptionalUnionId owner = owningUnionIdList[i];
    regionItemCtrlList[i]->UpdateRegion(region, StatusOf(regionStatuses, r), owner, isHistory, attackRegionId == r,
                                        Contains(attackableRegionIdList, r), attackRegionId != 0);
    // Taken by position, unlike StatusOf, so this comparison needs the statuses in region id order
    // from 1.
    const Rec<GuildRegionBattleRegionStatus> own = i < regionStatuses.size() ? regionStatuses[i] : nullptr;
    const OptionalUnionId current = own ? own->OwningUnionId : std::nullopt;
    // Remembers the regions whose shown owner is not yet the status's owner, for
    // AnimationChangeRegion. The list is only ever searched, so an id entered twice acts as one.
    if (current != owner && region && !region->HomeUnionId) changeRegionIdList.push_back(r);
  }
  // Comes after the loop, since it replays the flags of the owners just applied.
  ResetToBeginningEffect();
  activityRegionIdList = std::move(activity);
}

Routine GuildRegionBattleRegionListCtrl::AnimationChangeRegion() {
  // Works on a copy, because the routine pauses between regions and UpdateRegionList may replace
  // the member meanwhile.
  const std::vector<std::int64_t> activity = activityRegionIdList.value_or(std::vector<std::int64_t>{});
  for (const std::int64_t id : activity) {
    if (id < 1 || id > static_cast<std::int64_t>(regionItemCtrlList.size())) continue;
    const bool changed =
        std::find(changeRegionIdList.begin(), changeRegionIdList.end(), id) != changeRegionIdList.end();
    if (changed) {
      regionItemCtrlList[id - 1]->ChangeRegion();
    } else {
      regionItemCtrlList[id - 1]->KeepRegion();
    }
    // Staggers the starts and does not wait for a clip to end: ten regions start over 0.9 seconds.
    co_await Seconds(0.1f);
  }
  co_await NextFrame();
}

void GuildRegionBattleRegionListCtrl::selectAttackRegion(std::int64_t id) {
  const auto count = static_cast<std::int64_t>(regionItemCtrlList.size());
  // The old cursor goes off before the new one comes on, so choosing the same region again leaves
  // it marked. An id of 0 just clears the target.
  if (attackRegionId > 0 && attackRegionId <= count) regionItemCtrlList[attackRegionId - 1]->HideAttacked();
  if (id > 0 && id <= count) regionItemCtrlList[id - 1]->ShowAttacked();
  // Must be set before UpdateRegionList, which derives every base's attack flags from it.
  attackRegionId = id;
  if (decideAttackRegion) decideAttackRegion(id);
  UpdateRegionList(std::nullopt, owningUnionIdList, attackableRegionIdList, id, activityRegionIdList, false);
}

void GuildRegionBattleRegionListCtrl::AddRegionButtons2d() {
  const Ref<Camera> flatCamera = camera2D ? Ref<Camera>(camera2D) : Camera::ForLayer(baseRoot2D->Layer());
  // Without a 2D camera no place can be worked out, but the buttons are still shown where the
  // template put them.
  if (!flatCamera) return EnableRegionButton();
  // Goes from the 3D world to the screen and from there into the flat camera's world. The depth is
  // set to 0 so that all buttons lie in one plane.
  const auto convert = [this, flatCamera](Vec3 world) {
    const Vec3 screen = camera3D->WorldToScreen(world);
    Vec3 flat = flatCamera->ScreenToWorld({screen.x, screen.y, 0});
    flat.z = 0;
    return flat;
  };
  for (const auto& base : regionItemCtrlList) base->ShowRegion2d(convert);
  EnableRegionButton();
  // Placed last, because ShowRegion2d moves the items that carry the shares and would pull them
  // off the board's cells.
  PlaceContestShares();
}

void GuildRegionBattleRegionListCtrl::EnableRegionButton() { baseRoot2D->SetActive(true); }
void GuildRegionBattleRegionListCtrl::DisableRegionButton() { baseRoot2D->SetActive(false); }

void GuildRegionBattleRegionListCtrl::ShowAttackable() {
  // An absent list is logged, while an empty one simply marks no region.
  if (!attackableRegionIdList) return Debug::Log("進撃可能領地のデータがありません");
  for (const std::int64_t id : *attackableRegionIdList) {
    if (id >= 1 && id <= static_cast<std::int64_t>(regionItemCtrlList.size())) {
      regionItemCtrlList[id - 1]->ShowAttackable();
    }
  }
}

void GuildRegionBattleRegionListCtrl::HideAttackable() {
  // Goes over all bases and not over the list, which may have been replaced since the cursors were
  // shown.
  for (const auto& base : regionItemCtrlList) base->HideAttackable();
}

void GuildRegionBattleRegionListCtrl::ShowContestPBar() {
  for (const auto& base : regionItemCtrlList) base->ShowContestPBar();
  contestShareBoard->SetActive(true);
  PlaceContestShares();
}

void GuildRegionBattleRegionListCtrl::HideContestPBar() {
  for (const auto& base : regionItemCtrlList) base->HideContestPBar();
  contestShareBoard->SetActive(false);
}

// Each region's shares go to the board's cell of its number; one without a cell keeps its place over its base.
void GuildRegionBattleRegionListCtrl::PlaceContestShares() {
  for (const auto& base : regionItemCtrlList) {
    const Ref<GuildRegionBattleRegionListItem2d>& flat = base->Region2d();
    // Regions without a display number are passed over. For the others the number counts from 1,
    // so region number 3 takes cell 2.
    if (!flat || !flat->Region() || !flat->Region()->DisplayNumber) continue;
    const int number = *flat->Region()->DisplayNumber;
    if (number < 1 || number > static_cast<int>(contestShareCells.size())) continue;
    flat->ContestBarRoot()->SetPosition(contestShareCells[number - 1]->Position());
  }
}

void GuildRegionBattleRegionListCtrl::ResetToBeginningEffect() {
  for (const auto& base : regionItemCtrlList) base->ResetToBeginningEffect();
}

// Writes 0 for no owner, in the order of the statuses; ConvertOwningUnionIdListToNullable turns
// such a list back.
std::vector<std::int64_t> GuildRegionBattleRegionListCtrl::GetOwningUnionIdListForSetting() const {
  std::vector<std::int64_t> owners;
  for (const auto& status : regionStatuses) owners.push_back(status ? status->OwningUnionId.value_or(0) : 0);
  return owners;
}

std::vector<std::int64_t> GuildRegionBattleRegionListCtrl::GetContestPointTotalList() const {
  std::vector<std::int64_t> totals;
  for (const auto& base : regionItemCtrlList) totals.push_back(base->GetContestPointTotal());
  return totals;
}

std::vector<OptionalUnionId> GuildRegionBattleRegionListCtrl::ConvertOwningUnionIdListToNullable(
    std::vector<std::int64_t> saved) const {
  std::vector<OptionalUnionId> owners;
  for (int i = 0; i < regionCount; ++i) {
    // Adds at most one 0 per turn, which is enough to keep index i valid even when the saved list
    // is empty. With three contested regions, a saved {2} becomes union 2, none, none.
    if (saved.size() < static_cast<std::size_t>(regionCount)) saved.push_back(0);
    const Rec<GuildRegionBattleRegion> region = RegionAt(i);
    // A home region belongs to its home union whatever was saved for it.
    if (region && region->HomeUnionId) {
      owners.emplace_back(*region->HomeUnionId);
    } else if (saved[i] != 0) {
      owners.emplace_back(saved[i]);
    } else {
      owners.emplace_back(std::nullopt);
    }
  }
  return owners;
}

std::int64_t GuildRegionBattleRegionListCtrl::TargetRegionId() const {
  // Asks the cursors and not attackRegionId, as UpdateRegionList can mark a region without
  // changing that id. The first marked base wins.
  for (std::size_t i = 0; i < regionItemCtrlList.size(); ++i) {
    if (regionItemCtrlList[i]->IsTargetShown()) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

}  // namespace olvane::RegionBattle
