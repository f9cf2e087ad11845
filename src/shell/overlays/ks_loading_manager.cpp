/*
 * Shows the busy indicator from the first numbered hold until the last is given back. `Take` hands
 * out the number that `Give` later erases. The view keeps no count: it switches on the look it is
 * told and the others off.
 */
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
    // With no tips to draw from there is no index to pick, so the plain look stands in.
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

std::uint64_t KsLoadingManager::Take(LoadingType type, bool noMask) {
  // 0 stands for holding nothing: real numbers start at 1, and `Give` ignores it.
  if (type == LoadingType::None) return 0;
  const Ref<KsLoadingManager> manager = Instance();
  if (manager->holds.empty()) manager->_Loading->Show(type, noMask);
  // Not reset by `HideAll`, so a late `Give` finds its number gone and leaves newer holds alone.
  const std::uint64_t number = ++manager->lastHold;
  manager->holds.insert(number);
  return number;
}

void KsLoadingManager::Give(std::uint64_t number) {
  const Ref<KsLoadingManager> manager = InstanceOrNull();
  // At the end of a run the manager may have gone first.
  if (number == 0 || !manager || manager->holds.erase(number) == 0) return;
  if (manager->holds.empty()) manager->_Loading->Hide();
}

void KsLoadingManager::HideAll() {
  const Ref<KsLoadingManager> manager = Instance();
  manager->holds.clear();
  manager->_Loading->Hide();
}

}  // namespace olvane
