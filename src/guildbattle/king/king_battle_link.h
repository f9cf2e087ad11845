#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/rec.h"
#include "base/ref.h"
#include "common/stage/release_once.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "model/king/guild_battle_king.h"

namespace olvane {

class SceneObject;
class SimpleAssets;
class EffectParameter;
struct GuildBattleLog;
struct Special;

// The king battle page's calls into the king's display on the page object and into the stage that plays each
// presentation ("3DObjRootForGuildBattleEventKing"), in one place. A scene without one of them shows nothing there,
// and what waits for them is let go at once.
namespace KingBattleLink {

using Done = std::function<void()>;

// The king's display on the page object.
void InitResource(const Ref<SceneObject>& page, std::shared_ptr<SimpleAssets> assets);
void SetLevelToDragonAttackGuildBattleLog(const Ref<SceneObject>& page, const Rec<GuildBattleLog>& log);

// The second king's display: its phase and which attack its barrier invites. Default, and false, without one.
GuildBattleKing::BATTLE_PHASE BattlePhase(const Ref<SceneObject>& page);
bool IsMeteorPhase(const Ref<SceneObject>& page);
// Whether the second king's display is on its way to a phase that the battle already holds.
bool IsCatchingUp(const Ref<SceneObject>& page);
// Whether a presentation that the battle already holds waits to take the screen as soon as the one on it ends: the
// second king's next change of phase, or a member's dragon break that has fired and not yet played.
bool IsPresentationAhead(const Ref<SceneObject>& page);
bool IsDefendPhase(const Ref<SceneObject>& page);
bool IsDefeatPhase(const Ref<SceneObject>& page);
bool IsAssaultBarrier(const Ref<SceneObject>& page);
bool IsMagicBarrier(const Ref<SceneObject>& page);
bool IsNormalStatus(const Ref<SceneObject>& page);

// The stage. `cancel` runs when the presentation cannot start; the stage lets the controls update again at its end.
void StartEffect(std::shared_ptr<EffectParameter> parameter, Done cancel, bool unloadAssets, bool special);
// Reads a presentation's template and pictures ahead of its first showing.
void PrepareEffect(const Template& presentation);
void InvokeSpecial(const Ref<SceneObject>& displayBlock, bool self, int damage, const Rec<Special>& sp);
// A tap on the cover of the player's action: cuts the rest of it short.
void Skip3DEffect(const Ref<SceneObject>& displayBlock);
// Waits out the preparation of the player's dragon break, or sub break, and sends it.
Routine InvokeHeartReady(Host host, std::int64_t id, bool isSub);
// A dragon break that a member fired, for the first king and the second.
void HeartEffectForLog(const Rec<GuildBattleLog>& log);
void HeartEffectForAtlas(const Rec<GuildBattleLog>& log);
// The end of the first king's hero presentation, when its bonus display has played.
void ShowHeroBonusInfoEffect();

// A presentation of the king's own, as its change of phase or its fall, from its start until the returned hold goes:
// the stage's band says that a tap skips it, and a tap on the band hurries its waits, as it does the player's own
// dragon break. Without a stage it plays its time.
ReleaseOnce KingPresentationPlays();
Wait KingPresentationWait(float seconds);
// Whether a tap on the band has hurried the presentations that play.
bool KingPresentationHurried();
// A touch that the king's own cover caught on the band's place: the band's.
bool TakeBandPress();
bool TakeBandTap();

}  // namespace KingBattleLink

}  // namespace olvane
