#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/rec.h"
#include "base/ref.h"
#include "engine/content/asset_bundle.h"
#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

struct GuildBattleLog;

class BattleEffectCtrl;
struct UserBeastHeart;

// The battle page's calls into the stage that plays each action, in one place.
namespace BattleEffectLink {

using Done = std::function<void()>;

// The scene's stage, told where the page's members stand; null outside the battle scenes.
Ref<BattleEffectCtrl> Stage();

Routine BeforeInitForTutorial(Host host);
// What the first action would read, while the page loads.
Routine ReadAhead(Host host);
// Plays the action of an answer's log entry with the skill's effect bundle (none for a skill without one). `lift`
// runs once the screen may take touches again; the stage lets the controls update again when it is over.
void StartEffect(const Rec<GuildBattleLog>& entry, std::shared_ptr<AssetBundle> effect, Done lift);
// A tap on the cover of the player's action: cuts the rest of it short.
void Skip3DEffect();
// Waits out the preparation of a dragon break, or of a sub break, and sends it.
Routine InvokeHeartReady(Host host, std::int64_t id, bool isSub, Done onEnd);
// The cut-in of a dragon break that has started to act.
void HeartEffect(const Rec<UserBeastHeart>& owned, bool isEnemy, Done onEnd);

}  // namespace BattleEffectLink

}  // namespace olvane
