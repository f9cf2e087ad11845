#pragma once

#include <string>

#include "base/geometry.h"
#include "engine/scene/routine.h"
#include "net/app_version.h"

// Small questions about the device and its screen. Those that requests need are in net/app_version.h.
namespace olvane::ApplicationUtil {

bool IsNetworkConnected();
int GetApiLevel();
bool IsAndroid8After();

// Shows a short notice above everything else, and does not wait for it.
void DispToast(const std::string& text);
// Ends when that scene is the active one.
Routine LoadLevelAsyncWithCoroutine(std::string sceneName);

// In pixels.
int GetDisplayHeight();
Rect GetSafeArea();
// A window has neither a cutout nor a system bar.
inline int GetNotchHeight() { return 0; }
inline int GetBottomBarHeight() { return 0; }

// Narrower than 9:16.
bool IsLongHeightScreen();
float HeightBaseRatio();
// In design units, when the design's width fills the screen.
float HeightForUiRoot();
float OutHeightSafeAreaRatio();
// What a long screen adds above, and again below, the design.
float HalfExcessHeightRemoveOutSafeArea();

}  // namespace olvane::ApplicationUtil
