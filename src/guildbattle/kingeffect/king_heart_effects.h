#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/effect/stage_part.h"

namespace olvane {

class BattleEffectCtrlForGuildBattleEventKing;
struct GuildBattleLog;
struct Heart;
struct Subbreak;

// The dragon breaks of the king battle's stage: the summoning when the player invokes one, and the dragon's strike
// when one fires, against either king. The stage lends them its damage number and its buff display too; each holds
// the screen from its start to its end.
class KingHeartEffects : public StagePart {
  COMPONENT(KingHeartEffects, StagePart);

 public:
  // Asks the server unless `isTest`, then 4.5 s of preparation.
  Routine Summon(std::int64_t beastSkillId, bool isTest, bool isSub, Action onEnd);
  Routine AgainstFirstKing(Rec<Heart> heart, std::int64_t beastId, int level, std::int64_t damageValue,
                           Rec<Subbreak> subBeastSkill, std::optional<std::int64_t> subBeastId,
                           std::optional<int> subBeastSkillLevel, Action onEnd);
  Routine AgainstSecondKing(Rec<GuildBattleLog> log);

 private:
  void Awake() override;

  Ref<BattleEffectCtrlForGuildBattleEventKing> Stage() const;
  // What follows the second king's dragon: its hit and the damage, and the player's buffs.
  Routine attackEffectImplForAtlas(std::int64_t damageValue, bool toBarrier);
  Routine buffEffectImplForAtlas(std::vector<int> selfBuffKinds);

  // The cliff the dragons are summoned on.
  Wired<SceneObject> Kcliff{this, "Kcliff"};
  Wired<SceneObject> effectRoot{this, "UIEffectRoot"};

  Template DragonInvokePeriodKouryuu1Template;
  Template EfExplosionKouryuu1Template;
};

}  // namespace olvane
