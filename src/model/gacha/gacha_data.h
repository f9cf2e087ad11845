#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"
#include "net/data.h"

namespace olvane {

// What a draw's answer asks for besides the normal presentation: a special variant, or a campaign's background.
struct GachaData {
  // The keys under which an answer carries a variant.
  static constexpr auto GACHA_TYPE_TREASURE = "panel_gacha";
  static constexpr auto GACHA_TYPE_SCRATCH = "scratch_gacha";
  static constexpr auto GACHA_TYPE_WONDER = "wonder_gacha";
  static constexpr auto GACHA_TYPE_DARTS = "dart_gacha";
  static constexpr auto GACHA_TYPE_STAMP = "stamp_gacha";
  static constexpr auto GACHA_TYPE_DUEL = "duel_gacha";
  static constexpr auto GACHA_TYPE_MAGICAL = "magical_gacha";
  static constexpr auto GACHA_TYPE_COLLABO_WONDER = "collabo_wonder_gacha";
  static constexpr auto GACHA_TYPE_COLLABO_SCRATCH = "collabo_scratch_gacha";
  static constexpr auto GACHA_TYPE_TICKET_ROULETTE = "ur_ticket";

  // The tutorial's draw has no answer: pass the empty value.
  explicit GachaData(const Data& answer);

  std::string SpecialGachaType;  // the first of those keys that has a value
  Data SpecialGachaData;
  Data BackgroundImageData;
  Data AssetBundleFileNameData;

  bool IsSpecialGacha() const { return SpecialGachaData.HasValue(); }
  bool IsChangeBackgroundImage() const { return BackgroundImageData.HasValue(); }
  // The asset name of the variant's bundle, else of the background's; none for a plain draw.
  std::optional<std::string> SpecialAssetName() const;
};

// One entry of a draw's "lots".
struct GachaNormalLotsParam : Record<GachaNormalLotsParam> {
  std::int64_t unit_id = 0;
  int amount = 0;

  // The most units that one draw shows: its carousel has that many places.
  static constexpr int MAX_UNITS = 11;

  // The orbs and dragons won, each as often as it was won, in the answer's order, up to MAX_UNITS. Unknown ids are
  // left out.
  static RecList<struct IUnit> UnitsOf(const Data& answer);
};

}  // namespace olvane
