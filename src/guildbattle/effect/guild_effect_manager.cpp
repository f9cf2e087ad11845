/*
 * Gives access to the scene's effect manager and passes its curve functions on to the shared
 * Bezier helpers, so callers of either get the same path.
 */
#include "guildbattle/effect/guild_effect_manager.h"

#include "base/per_run.h"
#include "common/stage/bezier.h"
#include "engine/scene/world.h"

namespace olvane {

DEFINE_COMPONENT(GuildEffectManager);

namespace {
PerRun<Ref<GuildEffectManager>> instance;
}

Ref<GuildEffectManager> GuildEffectManager::Instance() {
  // Searches the scene again when the kept manager is gone or inactive. A failed search is not
  // remembered, so the next call searches anew.
  if (!*instance || !(*instance)->ActiveInHierarchy()) *instance = World::FindComponent<GuildEffectManager>();
  return *instance;
}

Routine GuildEffectManager::MoveAlongBezier(Host host, Ref<SceneObject> object, std::vector<Point> points,
                                            float duration, std::function<void()> done) {
  // The namespace must be written out: inside the class the bare name finds this method, not the
  // free function.
  return olvane::MoveAlongBezier(host, std::move(object), std::move(points), duration, std::move(done));
}

GuildEffectManager::Point GuildEffectManager::GetPositionByBezier(const std::vector<Point>& points, float t) {
  return PositionOnBezier(points, t);
}

GuildEffectManager::Point GuildEffectManager::innerPoint(Point p1, Point p2, float m, float n) {
  return InnerPoint(p1, p2, m, n);
}

}  // namespace olvane
