/*
 * Swaps surface materials and picks a background animation to suit the time of day that
 * BackGroundUtil reports. The Init of each component reads the zone once and keeps it. The page
 * and base components pass their lists to one shared helper, which derives a material path from
 * each surface's present material name, while the animation component plays the state named after
 * the zone.
 */
#include "events/region/guild_region_battle_time_zone.h"

#include "assets/background_util.h"
#include "assets/resource_util.h"
#include "base/enum.h"
#include "engine/animation/animator.h"
#include "engine/world3d/surface.h"
#include "framework/debug.h"

namespace olvane::RegionBattle {

DEFINE_COMPONENT(GuildRegionBattlePageTimeZoneCtrl);
DEFINE_COMPONENT(GuildRegionBattleBaseTimeZoneCtrl);
DEFINE_COMPONENT(GuildRegionBattleAnimationTimeZoneCtrl);

namespace {

// Swaps "Sky_Noon" for "Sky_Evening" and the like, from the folder of the time of day's materials.
template <class Load>
void ApplyTimeZone(const std::vector<Ref<Surface>>& list, std::string_view folder, TimeZoneType zone, Load load) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Ref<Surface>& surface = list[i];
    if (!surface) {
      Debug::LogError(std::string(folder) + ": " + std::to_string(i) + " 番目の項目が正常にSerializeされていません");
      continue;
    }
    const std::string& name = surface->GetMaterial()->name;
    // Only the part after the last underscore is replaced, so a name may hold others; a name with
    // none is used whole. In "BG/", "Sky_Noon" at evening loads
    // "EventRegionBattle/Material/BG/Sky_Evening".
    const std::size_t cut = name.rfind('_');
    const std::string base = cut == std::string::npos ? name : name.substr(0, cut);
    const std::string path =
        std::string("EventRegionBattle/Material/") + std::string(folder) + base + "_" + EnumName(zone);
    // When nothing is loaded, the surface keeps the material it has.
    if (auto material = load(path)) {
      // The base is cut from this name, so it must keep the base_zone form for a second Init to
      // find the same base.
      material->name = base + "_" + EnumName(zone);
      surface->SetMaterial(material);
    }
  }
}

}  // namespace

void GuildRegionBattlePageTimeZoneCtrl::Init() {
  timeZone = BackGroundUtil::TimeZone();
  ApplyTimeZone(bgList, PATH_MATERIAL_BG, timeZone, &ResourceUtil::LoadMaterial);
  ApplyTimeZone(particleList, PATH_MATERIAL_BG, timeZone, &ResourceUtil::LoadMaterial);
}

void GuildRegionBattleBaseTimeZoneCtrl::Init() {
  timeZone = BackGroundUtil::TimeZone();
  ApplyTimeZone(baseList, PATH_MATERIAL_BASE, timeZone, &ResourceUtil::LoadMaterialForCache);
}

void GuildRegionBattleAnimationTimeZoneCtrl::Init() {
  timeZone = BackGroundUtil::TimeZone();
  animator->Play(std::string(NAME_ANIMATION) + EnumName(timeZone), 0);
}

}  // namespace olvane::RegionBattle
