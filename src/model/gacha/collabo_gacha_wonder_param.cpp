/*
 * Reads the wonder box and the drawn balls from a draw's answer into two sets of types. The newer
 * one prefers the collaboration's part and falls back to the plain wonder part, while the older
 * one reads just the latter.
 */
#include "model/gacha/collabo_gacha_wonder_param.h"

#include "model/core/table.h"
#include "model/gacha/gacha_data.h"

namespace olvane {

using Hit = CollaboGachaWonderParam::ParamCollaboWoGacha;
using BoxItem = CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems;
using OldHit = GachaWonderParam::GachaWonderHitParam;
using OldBoxItem = GachaWonderParam::GachaWonderBoxItemsParam;

RECORD(CollaboGachaWonderParam::ParamCollaboWoGacha, COLUMNS(CardId, BeastId, ItemId, Rarity));
RECORD(CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems,
       COLUMNS(sort_order, cutin_effect_rate, LimitCount, RemainCount));
RECORD(GachaWonderParam::GachaWonderHitParam, COLUMNS(CardId, BeastId, ItemId, Rarity));
RECORD(GachaWonderParam::GachaWonderBoxItemsParam, COLUMNS(LimitCount, RemainCount));

void CollaboGachaWonderParam::setParseData(const Data& answer) {
  Data part = answer[GachaData::GACHA_TYPE_COLLABO_WONDER];
  if (!part.HasValue()) part = answer[GachaData::GACHA_TYPE_WONDER];
  // With neither part present, the lists and `HasData` stay as they were, so `HasData` tells a
  // missing box from an empty one.
  if (!part.HasValue()) return;
  HasData = true;
  Hit_Items = part["hit_items"].AsList<Hit>();
  Box = part["box"].AsList<BoxItem>();
}

void GachaWonderParam::setParseData(const Data& answer) {
  const Data part = answer[GachaData::GACHA_TYPE_WONDER];
  // The older twin has no such flag and reads the part without asking whether it is there.
  Hit_Items = part["hit_items"].AsList<OldHit>();
  Box = part["box"].AsList<OldBoxItem>();
}

}  // namespace olvane
