/*
 * Fills the darts variant from its part of a draw's answer.
 */
#include "model/gacha/gacha_dart_param.h"

#include "model/core/table.h"
#include "model/gacha/gacha_data.h"

namespace olvane {

RECORD(GachaDartParam::BoardEffect, COLUMNS(Rarity, EffectId, SortOrder));

void GachaDartParam::setParseData(const Data& answer) {
  const Data darts = answer[GachaData::GACHA_TYPE_DARTS];
  IsPremiumDarts = darts["premium"].ToBool();
  MaxStep = darts["max_step"].ToInt();
  HitEffectId = darts["hit_effect_id"].ToLong();
  // The length of this list also sets `CurrentStep`: two effects in stock mean step 3.
  StockEffectIds = darts["stock_effect_ids"].As<std::vector<std::int64_t>>();
  BoardEffects = darts["board_effects"].AsList<BoardEffect>();
}

}  // namespace olvane
