/*
 * Answers questions about the device and its screen, and turns the screen's shape into design
 * units, with the design's width of 720 as the fixed side.
 */
#include "shell/application/application_util.h"

#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "framework/ks_const.h"
#include "platform/device.h"
#include "shell/overlays/toast.h"

namespace olvane::ApplicationUtil {
namespace {

constexpr int ANDROID_8_API_LEVEL = 26;
constexpr float DESIGN_WIDTH = 720;
constexpr float DESIGN_HEIGHT = 1280;

}  // namespace

bool IsNetworkConnected() { return Device::Current().IsNetworkConnected(); }
int GetApiLevel() { return Device::Current().ApiLevel(); }
bool IsAndroid8After() { return GetApiLevel() >= ANDROID_8_API_LEVEL; }

void DispToast(const std::string& text) { Toast::Instance()->Show(text); }

Routine LoadLevelAsyncWithCoroutine(std::string sceneName) {
  // The end of the load is not taken as proof that the scene is active: the loop waits frame by
  // frame until the names match.
  co_await Scenes::Load(sceneName);
  while (Scenes::ActiveName() != sceneName) co_await NextFrame();
}

int GetDisplayHeight() { return Screen::HEIGHT; }
Rect GetSafeArea() { return {Vec2(0), Screen::SIZE}; }

bool IsLongHeightScreen() { return Screen::SIZE.x / GetDisplayHeight() < KsConst::WIDTH_BASE_RATIO; }
float HeightBaseRatio() { return GetDisplayHeight() / Screen::SIZE.x; }
float HeightForUiRoot() { return DESIGN_WIDTH * HeightBaseRatio(); }

float OutHeightSafeAreaRatio() {
  const Rect area = GetSafeArea();
  return 2 * area.min.y / (area.max.y - area.min.y);
}

// A screen of 1080 by 2400 is 1600 units high, so with no unsafe area this gives (1600 - 1280) / 2
// = 160. It is negative when the height is under 1280 units.
float HalfExcessHeightRemoveOutSafeArea() {
  const float height = HeightForUiRoot();
  return (height - DESIGN_HEIGHT - height * OutHeightSafeAreaRatio()) * 0.5f;
}

}  // namespace olvane::ApplicationUtil
