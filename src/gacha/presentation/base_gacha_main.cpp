/*
 * Keeps a draw's data and asset bundle for the presentations derived from it and releases the
 * bundle, with default phases that last one frame and two variants whose preparation does nothing.
 */
#include "gacha/presentation/base_gacha_main.h"

#include "assets/simple_assets.h"
#include "gacha/presentation/gacha_effect_page.h"

namespace olvane {

DEFINE_COMPONENT(BaseGachaMain);

void BaseGachaMain::DataSetInit(Ref<GachaEffectPage> manager, Data data, std::shared_ptr<IAssets> asset) {
  m_Manager = manager;
  m_Data = std::move(data);
  m_IAsset = std::move(asset);
}

void BaseGachaMain::Exit() {
  if (m_IAsset) m_IAsset->Dispose();
}

// The pointer is kept after `Exit`, so `Dispose` can run a second time on the same bundle.
void BaseGachaMain::OnDestroy() {
  if (m_IAsset) m_IAsset->Dispose();
}

DEFINE_COMPONENT(BaseOption);

Routine BaseOption::phaseStart() { co_await NextFrame(); }
Routine BaseOption::phaseCutinMaoh() { co_await NextFrame(); }
Routine BaseOption::phaseDrawSword() { co_await NextFrame(); }

DEFINE_COMPONENT(GachaBG);

DEFINE_COMPONENT(EmptyGachaMain);

Routine EmptyGachaMain::Init() { co_return; }

DEFINE_COMPONENT(CampaignGachaMain);

Routine CampaignGachaMain::Init() { co_return; }

}  // namespace olvane
