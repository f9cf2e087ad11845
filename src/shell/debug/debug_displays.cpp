// What the development switches ShowDebugInfo and NotifyError bring on the screen.

#include <algorithm>

#include "base/exception_log.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/frame_rate.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/pub_sub_manager.h"
#include "platform/bridges.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr double INTERVAL_SEC = 0.5;

// Keeps its object only while ShowDebugInfo is on.
class DebugInfo : public Component {
  COMPONENT(DebugInfo, Component);

  void Start() override { SetActive(LocalSetting::GetShowDebugInfo()); }
};
DEFINE_COMPONENT(DebugInfo);

// Shows the frame rate, the longest frame of the page and the servers in use on its label. When the page changes, the
// log tells the longest frame of the one left.
class KsFPSCounter : public Component {
  COMPONENT(KsFPSCounter, Component);

  void Start() override {
    _LastUpdateTime = Clock::RealTime();
    const std::filesystem::path file = Paths::Program() / "CommitId";
    if (std::filesystem::exists(file)) _CommitId = "Commit Id: " + ReadAllBytes(file);
  }

  void Update() override {
    ++_Frame;
    NoteFrame();
    const double elapsed = Clock::RealTime() - _LastUpdateTime;
    if (elapsed < INTERVAL_SEC) return;
    Get<Label>()->SetText(Concat(_CommitId, "FPS:", static_cast<int>(_Frame / elapsed), "   : ", Scheme::GetScheme(),
                                 "://", Scheme::GetHost(), "\nAPI : ", KsNetworkApiManager::Instance()->UrlBase(),
                                 "\nPubSub : ", PubSubManager::Instance()->UrlBase(), "\nlongest frame ",
                                 Milliseconds(_Page.longest.sinceLastSeconds), " ms, work ",
                                 Milliseconds(_Page.longest.workSeconds), " ms"));
    _LastUpdateTime = Clock::RealTime();
    _Frame = 0;
  }

  void NoteFrame() {
    const std::string& page = PageManager::CurrentPageName();
    if (page != _Page.name) {
      LogPage();
      _Page = {.name = page};
    }
    const FrameRate::Span last = FrameRate::Last();
    if (last.workSeconds <= 0) return;  // outside the frame loop
    ++_Page.frames;
    _Page.longest.sinceLastSeconds = std::max(_Page.longest.sinceLastSeconds, last.sinceLastSeconds);
    _Page.longest.workSeconds = std::max(_Page.longest.workSeconds, last.workSeconds);
  }

  // The game ends on the page that it shows.
  void OnDestroy() override { LogPage(); }

  void LogPage() const {
    if (_Page.frames == 0) return;
    Log::Info(Concat("longest frame on ", _Page.name.empty() ? "no page" : _Page.name, ": ",
                     Milliseconds(_Page.longest.sinceLastSeconds), " ms, work ",
                     Milliseconds(_Page.longest.workSeconds), " ms, over ", _Page.frames, " frames"));
  }

  static std::string Milliseconds(double seconds) { return ToText(seconds * 1000, "F1"); }

  struct PageFrames {
    std::string name;
    FrameRate::Span longest;
    int frames = 0;
  };

  double _LastUpdateTime = 0;
  int _Frame = 0;
  std::string _CommitId;
  PageFrames _Page;
};
DEFINE_COMPONENT(KsFPSCounter);

// Shows the heap in use and the device's memory on its label.
class KsMemoryCounter : public Component {
  COMPONENT(KsMemoryCounter, Component);

  void Start() override { _LastUpdateTime = Clock::RealTime(); }

  void Update() override {
    constexpr std::size_t MEGABYTE = 1024 * 1024;
    if (Clock::RealTime() - _LastUpdateTime < INTERVAL_SEC) return;
    const Device& device = Device::Current();
    Get<Label>()->SetText(Concat(device.HeapBytesInUse() / MEGABYTE, "/", device.SystemMemoryMegabytes(), " MB"));
    _LastUpdateTime = Clock::RealTime();
  }

  double _LastUpdateTime = 0;
};
DEFINE_COMPONENT(KsMemoryCounter);

// Turns every uncaught exception into an alert while NotifyError is on.
class LogCallbackRegister : public Component {
  COMPONENT(LogCallbackRegister, Component);

  void Awake() override {
    if (LocalSetting::GetNotifyError()) Log::SetExceptionListener(Notify);
  }

  static void Notify(const std::string& trace) {
    constexpr int MAX_TRACE_LENGTH = 300;
    if (!LocalSetting::GetNotifyError() || !KsDialogManager::InstanceOrNull()) return;
    const int length = std::clamp(Utf16Length(trace) - 1, 0, MAX_TRACE_LENGTH);
    KsDialogManager::ShowAlertDialog("例外発生！！！！" + Utf16Substring(trace, 0, length));
  }
};
DEFINE_COMPONENT(LogCallbackRegister);

}  // namespace
}  // namespace olvane
