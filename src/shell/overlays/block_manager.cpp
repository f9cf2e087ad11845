#include "shell/overlays/block_manager.h"

#include <algorithm>

#include "engine/input/touch_area.h"
#include "platform/device.h"

namespace olvane {

DEFINE_COMPONENT(TouchBlock);
DEFINE_COMPONENT(BlockManager);

void BlockManager::Show() { Instance()->SetCount(Instance()->showCount + 1); }
void BlockManager::Hide() { Instance()->SetCount(Instance()->showCount - 1); }
void BlockManager::HideAll() { Instance()->SetCount(0); }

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
  _TouchBlock->KeepTaps(effectCount > 0);
}

void TouchBlock::KeepTaps(bool keeps) {
  if (const Ref<TouchArea> area = _ObjRoot->Get<TouchArea>()) area->SetKeepsTaps(keeps);
}
bool BlockManager::IsBlock() { return Instance()->_TouchBlock->IsShow(); }

Routine BlockManager::UnloadUnusedAssetsWithBlock() {
  Show();
  co_await NextFrame();
  Hide();
}

// At the end of a run the manager may have gone first.
BlockHold::~BlockHold() {
  if (BlockManager::InstanceOrNull()) BlockManager::Hide();
}

void BlockManager::SetCount(int count) {
  showCount = std::max(count, 0);
  // An effect's hold never outlasts the blocker: a hold lowered by the other call must not leave it keeping taps.
  if (effectCount > showCount) SetEffectCount(showCount);
  showCount > 0 ? _TouchBlock->Show() : _TouchBlock->Hide();
}

void BlockManager::Update() {
  const bool keyboardShows = Device::Current().IsScreenKeyboardShown();
  if (std::exchange(isBlockKeyboard, keyboardShows) != keyboardShows) keyboardShows ? Show() : Hide();
}

}  // namespace olvane
