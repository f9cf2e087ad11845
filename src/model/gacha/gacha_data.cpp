/*
 * Decides which special variant a draw's answer carries and which asset its presentation needs,
 * and turns a normal draw's lots into a flat list of units. The constructor stores the variant's
 * key and data, and `SpecialAssetName` later finds the same table entry by that key.
 */
#include "model/gacha/gacha_data.h"

#include <algorithm>

#include "base/counts.h"
#include "model/core/table.h"
#include "model/resources/bundle_asset.h"
#include "model/units/unit.h"

namespace olvane {
namespace {

constexpr auto ASSET_FOLDER = "gacha/";

struct Variant {
  const char* key;
  const char* assetName;  // null where the answer names it
};

// In order of precedence.
constexpr Variant VARIANTS[] = {
    {GachaData::GACHA_TYPE_TREASURE, "gacha/gacha_treasure"},
    {GachaData::GACHA_TYPE_SCRATCH, BundleAsset::GACHA_SCRATCH_PATH},
    {GachaData::GACHA_TYPE_WONDER, nullptr},
    {GachaData::GACHA_TYPE_DARTS, BundleAsset::GACHA_DARTS_PATH},
    {GachaData::GACHA_TYPE_STAMP, BundleAsset::GACHA_STAMP_PATH},
    {GachaData::GACHA_TYPE_DUEL, "gacha/gacha_duel"},
    {GachaData::GACHA_TYPE_MAGICAL, "gacha/gacha_magical"},
    {GachaData::GACHA_TYPE_COLLABO_WONDER, nullptr},
    {GachaData::GACHA_TYPE_COLLABO_SCRATCH, nullptr},
    {GachaData::GACHA_TYPE_TICKET_ROULETTE, "gacha/gacha_roulette"},
};

}  // namespace

RECORD(GachaNormalLotsParam, COLUMNS(unit_id, amount));

GachaData::GachaData(const Data& answer)
    : BackgroundImageData(answer["bg"]["file_name"]), AssetBundleFileNameData(answer["asset"]["file_name"]) {
  for (const Variant& variant : VARIANTS) {
    // The first key with a value wins, so an answer with both scratch and wonder parts is taken as
    // scratch.
    if (!answer[variant.key].HasValue()) continue;
    SpecialGachaType = variant.key;
    SpecialGachaData = answer[variant.key];
    break;
  }
}

std::optional<std::string> GachaData::SpecialAssetName() const {
  for (const Variant& variant : VARIANTS) {
    if (SpecialGachaType != variant.key) continue;
    // A null name in the table means that the file name comes from the answer and is put under
    // "gacha/".
    return variant.assetName ? variant.assetName : ASSET_FOLDER + AssetBundleFileNameData.ToString();
  }
  // Reached when no variant matched, so a changed background does not override a variant's asset.
  if (IsChangeBackgroundImage()) return ASSET_FOLDER + BackgroundImageData.ToString();
  return std::nullopt;
}

RecList<IUnit> GachaNormalLotsParam::UnitsOf(const Data& answer) {
  RecList<IUnit> units;
  std::int64_t claimed = 0;
  for (const auto& lot : answer["lots"].AsList<GachaNormalLotsParam>()) {
    const Rec<IUnit> unit = Unit::Find(lot->unit_id);
    // Unknown units and amounts of zero or less are skipped, which also keeps a negative count out
    // of the insert below.
    if (!unit || lot->amount <= 0) continue;
    // Counts what the answer asks for, not what fits, so that the excess is known after the loop.
    claimed += lot->amount;
    // With room for 3 more, an amount of 5 adds 3; once the list is full, it adds none.
    units.insert(units.end(), std::min<std::int64_t>(lot->amount, MAX_UNITS - std::ssize(units)), unit);
  }
  // The result is not needed, as the list is already within the limit; the call is there to report
  // the excess.
  CappedCount(claimed, MAX_UNITS, "A draw's units");
  return units;
}

}  // namespace olvane
