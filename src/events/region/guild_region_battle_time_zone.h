#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/masters/time_zone.h"

namespace olvane {

class Animator;
class Surface;

namespace RegionBattle {

// Gives the page's background the materials of the time of day, taken once when the page opens.
class GuildRegionBattlePageTimeZoneCtrl : public Component {
  COMPONENT(GuildRegionBattlePageTimeZoneCtrl, Component);

 public:
  static constexpr char PATH_MATERIAL_ROOT[] = "EventRegionBattle/Material/";
  static constexpr char PATH_MATERIAL_BG[] = "BG/";
  void Init();

 private:
  WiredList<Surface> bgList{this, "bgList", Need::Optional};
  WiredList<Surface> particleList{this, "particleList", Need::Optional};
  TimeZoneType timeZone = TimeZoneType::Noon;
};

// The same for one region base, whose materials the page keeps until it is left.
class GuildRegionBattleBaseTimeZoneCtrl : public Component {
  COMPONENT(GuildRegionBattleBaseTimeZoneCtrl, Component);

 public:
  static constexpr char PATH_MATERIAL_ROOT[] = "EventRegionBattle/Material/";
  static constexpr char PATH_MATERIAL_BASE[] = "Base/";
  void Init();

 private:
  WiredList<Surface> baseList{this, "baseList", Need::Optional};
  TimeZoneType timeZone = TimeZoneType::Noon;
};

// Plays the background's loop of the time of day.
class GuildRegionBattleAnimationTimeZoneCtrl : public Component {
  COMPONENT(GuildRegionBattleAnimationTimeZoneCtrl, Component);

 public:
  static constexpr char NAME_ANIMATION[] = "EventRegionBattleBG_Loop_";
  void Init();

 private:
  Wired<Animator> animator{this, "animator"};
  TimeZoneType timeZone = TimeZoneType::Noon;
};

}  // namespace RegionBattle
}  // namespace olvane
