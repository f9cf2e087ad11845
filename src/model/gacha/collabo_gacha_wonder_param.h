#pragma once

#include "model/core/record.h"
#include "net/data.h"

namespace olvane {

// The wonder variant of a draw: the balls that came out of the prize box, and the box as it stands.
struct CollaboGachaWonderParam {
  // The prize class of a ball; the presentation sets apart only the first three.
  NESTED_ENUM(WonderGacha_Rarity, Special = 1, First = 2, Second = 3, Third = 4, Fourth = 5, Fifth = 6, Sixth = 7);

  // One ball: the id that is set tells an orb, a dragon or an item.
  struct ParamCollaboWoGacha : Record<ParamCollaboWoGacha> {
    OptionalId CardId;
    OptionalId BeastId;
    OptionalId ItemId;
    int Rarity = 0;
  };

  // One prize kind of the box. `sort_order` is its slot in the prize frame: 0 the extra icon beside the special
  // prize, 1 the special prize, 2 the first, 3 the second.
  struct ParamCollaboWoGachaBoxItems : Record<ParamCollaboWoGachaBoxItems, ParamCollaboWoGacha> {
    int sort_order = 0;
    int cutin_effect_rate = 0;  // in percent
    int LimitCount = 0;
    int RemainCount = 0;
  };

  // Both stay empty unless the answer carries the collaboration's box or, failing that, the wonder box.
  void setParseData(const Data& answer);

  RecList<ParamCollaboWoGacha> Hit_Items;
  RecList<ParamCollaboWoGachaBoxItems> Box;
  bool HasData = false;
};

// The older presentation's twin, without the frame's slots and the cut-in rates.
struct GachaWonderParam {
  struct GachaWonderHitParam : Record<GachaWonderHitParam> {
    OptionalId CardId;
    OptionalId BeastId;
    OptionalId ItemId;
    int Rarity = 0;
  };
  struct GachaWonderBoxItemsParam : Record<GachaWonderBoxItemsParam, GachaWonderHitParam> {
    int LimitCount = 0;
    int RemainCount = 0;
  };

  void setParseData(const Data& answer);

  RecList<GachaWonderHitParam> Hit_Items;
  RecList<GachaWonderBoxItemsParam> Box;
};

}  // namespace olvane
