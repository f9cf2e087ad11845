/*
 * Posts each quest action to its own server path and hands the callbacks on. Starting and stepping
 * send the area's id; the other two send no parameters.
 */
#include "model/home/quests_api.h"

namespace olvane {

Request QuestsApi::Start(int areaId, OnSuccess ok, OnError fail) {
  return Post("quests/start", {{"area_id", areaId}}, ok, fail);
}

Request QuestsApi::Step(int areaId, OnSuccess ok, OnError fail) {
  return Post("quests/step", {{"area_id", areaId}}, ok, fail);
}

Request QuestsApi::DefeatBoss(OnSuccess ok, OnError fail) { return Post("quests/defeat_boss", {}, ok, fail); }

Request QuestsApi::RecoverStaminaByPotion(OnSuccess ok, OnError fail) {
  return Post("quests/recover_stamina_by_potion", {}, ok, fail);
}

}  // namespace olvane
