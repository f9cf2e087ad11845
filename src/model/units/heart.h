#pragma once

#include "model/core/record.h"
#include "model/units/effect_targeting.h"
#include "model/units/ibeast_skill.h"

namespace olvane {

// A dragon break: the special move that a main dragon brings into a guild battle.
struct Heart : Record<Heart, IBeastSkill>, EffectTargeting {
  NESTED_ENUM(ATTACK_KIND, None = 0, Assault = 1, Magic = 2, AssaultMagic = 3);

  int WaitSecForKing = 0;
  int WaitSecForAtlas = 0;
  std::int64_t AtlasHeartTextId = 0;
  std::string FlavorText2;
  std::string FlavorText;
  std::string FlavorTextFinish;
  int LatencySecs = 0;   // from its start until it takes effect
  int ReactionSecs = 0;  // how long the effect lasts
  int AttackKind = 0;
  std::string HeartActionName;
  std::int64_t HeartEffect1Id = 0;
  std::int64_t HeartEffect2Id = 0;
  std::int64_t HeartEffect3Id = 0;
  std::string Marquee;  // a format: {0} is who started it, {1} the label
  std::int64_t IconId = 0;

  One<struct HeartEffect> HeartEffect1;
  One<struct HeartEffect> HeartEffect2;
  One<struct HeartEffect> HeartEffect3;
  Many<struct HeartParam> HeartParams;

  ENUM_COLUMN(AttackKind, ATTACK_KIND, None, Assault, Magic, AssaultMagic);
  bool IsImmidiate() const { return ReactionSecs == 0; }
};

}  // namespace olvane
