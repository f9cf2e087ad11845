#include "shell/overlays/block_manager.h"

#include <algorithm>

#include "platform/device.h"

namespace olvane {

DEFINE_COMPONENT(TouchBlock);
DEFINE_COMPONENT(BlockManager);

void BlockManager::Show() { Instance()->SetCount(Instance()->showCount + 1); }
void BlockManager::Hide() { Instance()->SetCount(Instance()->showCount - 1); }
void BlockManager::HideAll() { Instance()->SetCount(0); }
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
  showCount > 0 ? _TouchBlock->Show() : _TouchBlock->Hide();
}

void BlockManager::Update() {
  const bool keyboardShows = Device::Current().IsScreenKeyboardShown();
  if (std::exchange(isBlockKeyboard, keyboardShows) != keyboardShows) keyboardShows ? Show() : Hide();
}

}  // namespace olvane
