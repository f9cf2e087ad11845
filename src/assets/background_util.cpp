/*
 * Chooses page backgrounds by building the name of a BG_KIND member from the partition, or from
 * the field and the time of day, and parsing it. A name without a member falls back to the first
 * picture.
 */
#include "assets/background_util.h"

#include <fmt/format.h>

#include "framework/debug.h"
#include "model/preferences/setting_home.h"

namespace olvane {
namespace {

template <class T>
T ByTimeZone(T noon, T evening, T night) {
  // Zones other than Evening and Night count as noon.
  const TimeZoneType zone = BackGroundUtil::TimeZone();
  return zone == TimeZoneType::Evening ? evening : zone == TimeZoneType::Night ? night : noon;
}

BG_KIND OfCurrentPartition(std::string_view prefix, BG_KIND first) {
  // Partition 2 gives "Home_Blur_2"; partition 4 has no member and gets `first`.
  return ParseEnum<BG_KIND>(fmt::format("{}{}", prefix, Setting::Home::CurrentPartitionId())).value_or(first);
}

}  // namespace

BG_KIND BackGroundUtil::HomeBgKind() { return OfCurrentPartition("Home_Blur_", BG_KIND::Home_Blur_0); }

BG_KIND BackGroundUtil::HomeHeaderBgKind() {
  return OfCurrentPartition("Home_Header_Blur_", BG_KIND::Home_Header_Blur_0);
}

BG_KIND BackGroundUtil::FieldBgKind(int field) {
  // Field 2 in the evening gives "Field02_Contents_Bg_Sunset".
  const std::string name = fmt::format("Field{:02}_Contents_Bg_{}", field, ByTimeZone("Noon", "Sunset", "Night"));
  Debug::Log(name);
  const std::optional<BG_KIND> kind = ParseEnum<BG_KIND>(name);
  // Field 1 has a member for each of the three times, so this calls itself once at most.
  return kind ? *kind : FieldBgKind(1);
}

BG_KIND BackGroundUtil::GuildBattlePrepareBgKind() {
  return ByTimeZone(BG_KIND::Guild_Battle_Prepare_1, BG_KIND::Guild_Battle_Prepare_2, BG_KIND::Guild_Battle_Prepare_3);
}

}  // namespace olvane
