#include "shell/overlays/ks_loading_manager.h"

#include "base/random.h"
#include "engine/widgets/label.h"
#include "model/home/tip.h"

namespace olvane {
namespace {

constexpr float MASK_ALPHA = 0.5f;

}  // namespace

DEFINE_COMPONENT(KsLoading);
DEFINE_COMPONENT(KsLoadingManager);

void KsLoading::Show(LoadingType type, bool noMask) {
  if (type == LoadingType::Tips) {
    const RecList<Tip> tips = Tip::All();
    if (tips.empty()) return ViewSetting(LoadingType::Loading, noMask);
    TipsLabel->SetText(tips[Random::Range(0, static_cast<int>(tips.size()))]->Text);
  }
  ViewSetting(type, noMask);
}

void KsLoading::ViewSetting(LoadingType type, bool noMask) {
  _ObjRoot->SetActive(type != LoadingType::None);
  _ObjMask->SetAlpha(noMask ? 0 : MASK_ALPHA);
  _ObjLoading->SetActive(type == LoadingType::Loading);
  _ObjLoadingSmall->SetActive(type == LoadingType::LoadingSmall);
  _ObjTips->SetActive(type == LoadingType::Tips);
  _ObjBeforeDownload->SetActive(type == LoadingType::BeforeDownload);
}

LoadingHold::~LoadingHold() {
  if (KsLoadingManager::InstanceOrNull()) KsLoadingManager::Hide();
}

void KsLoadingManager::Show(LoadingType type, bool noMask) {
  if (!IsShowing()) Instance()->_Loading->Show(type, noMask);
}

}  // namespace olvane
