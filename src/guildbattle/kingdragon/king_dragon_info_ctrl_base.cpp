#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"

#include <algorithm>

#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/kingdragon/king_display_parts.h"

namespace olvane {

namespace {

// The numbers' own templates, whose copies are named after them.
constexpr std::string_view DAMAGE_NUMBER_PREFIX = "DamagePlayer";
// The longest that a number, or the hero's bonus, stands: it removes itself before.
constexpr double DAMAGE_NUMBER_WAIT_LIMIT_SECONDS = 2.5;
// Longer than the longest banner stands, its fall and the band of the risen king one after the other.
constexpr double BANNER_WAIT_LIMIT_SECONDS = 6;

}  // namespace

DEFINE_COMPONENT(KingDragonInfoCtrlBase);

void KingDragonInfoCtrlBase::TakeStage(const Template& rigTemplate, std::string_view dataRootPath,
                                       const Ref<SceneObject>& effectRootOr) {
  const KingDisplayParts::Stage stage = KingDisplayParts::FindStage(rigTemplate, dataRootPath);
  _13UIEffectRoot = stage.UIEffectRoot ? stage.UIEffectRoot : effectRootOr;
  StgBGDayRoot = stage.BGDayRoot;
  CameraControlRoot = stage.CameraRig;
  cameraControlOriginParent = stage.CameraRigHome;
}

bool KingDragonInfoCtrlBase::DamageNumberStands() const {
  if (std::ranges::any_of(keptOff, [](const Ref<SceneObject>& shown) { return shown && shown->ActiveInHierarchy(); }))
    return true;
  if (!_13UIEffectRoot) return false;
  for (const Ref<SceneObject>& shown : _13UIEffectRoot->Children()) {
    if (shown && shown->ActiveInHierarchy() && shown->Name().starts_with(DAMAGE_NUMBER_PREFIX)) return true;
  }
  return false;
}

void KingDragonInfoCtrlBase::KeepPhaseWordsOff(const Ref<SceneObject>& shown) {
  std::erase_if(keptOff, [](const Ref<SceneObject>& one) { return !one; });
  if (shown) keptOff.push_back(shown);
}

Routine KingDragonInfoCtrlBase::UntilDamageNumbersGone() {
  const double from = Clock::Time();
  co_await Until([&] {
    return !DamageNumberStands() || KingBattleLink::KingPresentationHurried() ||
           Clock::Time() - from > DAMAGE_NUMBER_WAIT_LIMIT_SECONDS;
  });
  // A tap on the band hurries the king's own presentation past a number that still stands, which goes from under its
  // words.
  if (!KingBattleLink::KingPresentationHurried() || !_13UIEffectRoot) co_return;
  for (const Ref<SceneObject>& shown : _13UIEffectRoot->Children()) {
    if (shown && shown->Name().starts_with(DAMAGE_NUMBER_PREFIX)) shown->Destroy();
  }
}

bool KingDragonInfoCtrlBase::BannerHolds(double since) const {
  return BannerStands() && Clock::Time() - since <= BANNER_WAIT_LIMIT_SECONDS;
}

Routine KingDragonInfoCtrlBase::UntilBannersGone() {
  const double from = Clock::Time();
  co_await Until([&] { return !BannerHolds(from); });
}

void KingDragonInfoCtrlBase::ClearStageForBanner() { KingDisplayParts::ClearBalloonsForBanner(Object()); }

void KingDragonInfoCtrlBase::LetTheBandTakeTaps(const Ref<SceneObject>& cover) {
  if (const Ref<TouchArea> taps = cover ? cover->Get<TouchArea>() : nullptr) {
    taps->onPress.Add(this, [] { KingBattleLink::TakeBandPress(); });
    taps->onClick.Add(this, [] { KingBattleLink::TakeBandTap(); });
  }
}

void KingDragonInfoCtrlBase::HoldDisplaysForMotion() {
  if (!motionHold.Held()) motionHold = GuildDataManager::HoldUIUpdate();
}

}  // namespace olvane
