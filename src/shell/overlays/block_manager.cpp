#include "shell/overlays/block_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/touch_area.h"
#include "engine/input/touches.h"
#include "platform/device.h"

namespace olvane {

DEFINE_COMPONENT(TouchBlock);
DEFINE_COMPONENT(BlockManager);

void BlockManager::Show() { Instance()->SetCount(Instance()->showCount + 1); }
void BlockManager::Hide() { Instance()->SetCount(Instance()->showCount - 1); }

void BlockManager::HideAll() {
  const Ref<BlockManager> manager = Instance();
  manager->holds.clear();
  manager->SetCount(0);
}

void BlockManager::ShowForEffect() {
  Instance()->SetEffectCount(Instance()->effectCount + 1);
  Show();
}

void BlockManager::HideForEffect() {
  Instance()->SetEffectCount(Instance()->effectCount - 1);
  Hide();
}

void BlockManager::SetEffectCount(int count) {
  effectCount = std::max(count, 0);
  Refresh();
}

void TouchBlock::KeepTaps(bool keeps) {
  if (const Ref<TouchArea> area = _ObjRoot->Get<TouchArea>()) area->SetKeepsTaps(keeps);
}
void TouchBlock::KeepLastingTaps(bool keeps) {
  if (const Ref<TouchArea> area = _ObjRoot->Get<TouchArea>()) area->SetKeepsLastingTaps(keeps);
}

void BlockManager::KeepFooterTaps(bool keeps) {
  const Ref<BlockManager> manager = InstanceOrNull();
  if (!manager) return;
  manager->keepsFooterTaps = keeps;
  manager->Refresh();
}

bool BlockManager::IsBlock() { return Instance()->_TouchBlock->IsShow(); }

Ref<TouchArea> BlockManager::Blocker() {
  const Ref<BlockManager> manager = InstanceOrNull();
  return manager ? manager->_TouchBlock->Area() : nullptr;
}

int BlockManager::Holds() { return Instance()->showCount + static_cast<int>(Instance()->holds.size()); }

Routine BlockManager::UnloadUnusedAssetsWithBlock() {
  const BlockHold block;
  co_await NextFrame();
}

std::uint64_t BlockManager::Take(HoldKind kind) {
  const Ref<BlockManager> manager = Instance();
  const std::uint64_t number = ++manager->lastHold;
  manager->holds.emplace(number, kind);
  manager->Refresh();
  return number;
}

void BlockManager::Give(std::uint64_t number) {
  const Ref<BlockManager> manager = InstanceOrNull();
  // At the end of a run the manager may have gone first.
  if (!manager) return;
  manager->holds.erase(number);
  manager->Refresh();
}

BlockHold::BlockHold() : number(BlockManager::Take(BlockManager::HoldKind::Plain)) {}
BlockHold::BlockHold(ForEffect) : number(BlockManager::Take(BlockManager::HoldKind::ForEffect)) {}
BlockHold::BlockHold(ForTapsPastTheEnd) : number(BlockManager::Take(BlockManager::HoldKind::ForTapsPastTheEnd)) {}
BlockHold::~BlockHold() { BlockManager::Give(number); }

void BlockManager::SetCount(int count) {
  showCount = std::max(count, 0);
  // An effect's hold never outlasts the blocker: a hold lowered by the other call must not leave it keeping taps.
  if (effectCount > showCount) effectCount = showCount;
  Refresh();
}

void BlockManager::ForgetKeptTap() {
  Touches::ForgetKeptTap();
  if (const Ref<BlockManager> manager = InstanceOrNull()) manager->Refresh();
}

void BlockManager::Refresh() {
  // A tap kept while an effect played waits for the blocker to go, also through the request that the effect's end
  // sends, which holds it plainly: it went to the blocker there and was lost.
  const auto any = [this](HoldKind kind) {
    return std::ranges::any_of(holds, [kind](const auto& hold) { return hold.second == kind; });
  };
  // Taps past the end of words were the words': none is kept, for what lies beneath or for the footer.
  const bool swallows = any(HoldKind::ForTapsPastTheEnd);
  const bool keeps = !swallows && (effectCount > 0 || any(HoldKind::ForEffect) || Touches::HasKeptTap());
  _TouchBlock->KeepTaps(keeps);
  _TouchBlock->KeepLastingTaps(!swallows && keepsFooterTaps);
  showCount > 0 || !holds.empty() ? _TouchBlock->Show() : _TouchBlock->Hide();
}

void BlockManager::Update() {
  // The manager's own counted pair, kept in step by the flag.
  const bool keyboardShows = Device::Current().IsScreenKeyboardShown();
  if (std::exchange(isBlockKeyboard, keyboardShows) != keyboardShows) keyboardShows ? Show() : Hide();
}

}  // namespace olvane
