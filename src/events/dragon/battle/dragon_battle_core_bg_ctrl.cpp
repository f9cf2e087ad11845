/*
 * Fills a battle background from a map's pictures. For each surface it asks for the image, waits
 * for it and puts it on before asking for the next, so the surfaces change one by one.
 */
#include "events/dragon/battle/dragon_battle_core_bg_ctrl.h"

#include "assets/image_download_manager.h"
#include "engine/render/texture.h"
#include "engine/world3d/quad.h"
#include "model/dragon/dragon_battle_map.h"

namespace olvane::DragonBattle {

DEFINE_COMPONENT(DragonBattleCoreBgCtrl);

Routine DragonBattleCoreBgCtrl::LoadTexture(Rec<DragonBattleMap> map) {
  for (int k = 1; k <= ObjectCount(); ++k) {
    const TexturePtr picture =
        co_await ImageDownloadManager::LoadTexture(CreateImageInfo(map, MAP_PING_TYPE::Battle, k));
    if (picture) bgObjects[k - 1]->SetTexture(picture);
  }
}

}  // namespace olvane::DragonBattle
