/*
 * Maps dragon breaks to `hearts`, together with their effects, parameters and targeting.
 */
#include "model/units/heart.h"

#include "model/core/table.h"

namespace olvane {

// The targeting columns come from the shared macro, so a new field of `EffectTargeting` is mapped
// only once it is listed there too.
TABLE(Heart, "hearts",
      COLUMNS(TextForKing, WaitSecForKing, WaitSecForAtlas, AtlasHeartTextId, Id, Label, Text, FlavorText2, FlavorText,
              FlavorTextBoot, FlavorTextFire, Tag, FlavorTextFinish, FlavorTextPopup, MaxLevel, LatencySecs,
              ReactionSecs, AttackKind, HeartActionName, HeartEffect1Id, HeartEffect2Id, HeartEffect3Id, Marquee,
              IconId, LabelTextureVersionNumber, PublishAt, ResonanceKind),
      EFFECT_TARGETING_COLUMNS, LINK(HeartEffect1, HeartEffect1Id), LINK(HeartEffect2, HeartEffect2Id),
      LINK(HeartEffect3, HeartEffect3Id), LINK_BY(HeartParams, HeartId));

}  // namespace olvane
