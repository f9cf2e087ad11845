/*
 * Answers the game's questions about the machine through SDL and the C library, and hands links,
 * mails and folders to the desktop. The static-looking entry points OpenWebAddress, OpenMail and
 * OpenDataFolder belong to the base class: they build or check an address and pass it to the
 * virtual OpenWithSystem, so a device installed with Use gets the same checks. Current creates the
 * desktop device when none is there.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "base/url.h"
#include "platform/device.h"

namespace olvane {
namespace {

constexpr const char* APP_VERSION = "1.10.0";

class DesktopDevice final : public Device {
 public:
  std::string OperatingSystem() const override {
    // Zeroed first, so that the three texts are empty rather than undefined if `uname` fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} / {}", system.sysname, system.release, system.machine);
  }

  std::string AppVersion() const override { return APP_VERSION; }

  bool IsScreenKeyboardShown() const override {
    SDL_Window* focused = SDL_GetKeyboardFocus();
    return focused && SDL_IsScreenKeyboardShown(focused);
  }

  // The loopback interface counts, since the local server is reached through it.
  bool IsNetworkConnected() const override {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the network counts as connected.
    if (getifaddrs(&interfaces) != 0) return true;
    bool isUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) isUp |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return isUp;
  }

  std::string LaunchUrl() const override {
    const char* url = std::getenv("OLVANE_LAUNCH_URL");
    return url ? url : "";
  }

  int SystemMemoryMegabytes() const override { return SDL_GetSystemRAM(); }

  std::size_t HeapBytesInUse() const override {
    // Large blocks are mapped on their own and missing from `uordblks`, so `hblkhd` has to be
    // added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  }

  // F9 and F10 stand for a tilt to the left and to the right.
  float AccelerationX() const override {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // The key states are 0 or 1 and are subtracted as `int`: F9 alone gives -1, F10 alone 1, both
    // or neither 0.
    return static_cast<float>(keys[SDL_SCANCODE_F10] - keys[SDL_SCANCODE_F9]);
  }

  void OpenWithSystem(const std::string& url) override {
    // A failure ends here in the log; OpenWebAddress and OpenMail still return true, which means
    // only that the address was accepted.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open a link: {}", SDL_GetError()));
  }

  // A desktop has one account to choose from: the one that is logged in.
  void ChooseAccount(std::function<void(std::string)> onChosen) override {
    // The callback runs before this method returns, and not at all when the user has no account
    // entry.
    if (const passwd* account = getpwuid(getuid())) onChosen(account->pw_name);
  }
};

PerRun<std::unique_ptr<Device>> current;

}  // namespace

bool Device::OpenWebAddress(const std::string& url) {
  const std::string scheme = Url::Scheme(url);
  if (scheme != "http" && scheme != "https") {
    Log::Warning(fmt::format("Refused to open an address of scheme \"{}\" outside the game", scheme));
    return false;
  }
  OpenWithSystem(url);
  return true;
}

bool Device::OpenMail(const std::string& to, const std::string& subject, const std::string& text) {
  const auto isAddressCharacter = [](char letter) {
    // The cast matters, since `std::isalnum` is undefined for negative values, which a plain
    // `char` may hold.
    return std::isalnum(static_cast<unsigned char>(letter)) ||
           std::string_view("._+-@").find(letter) != std::string_view::npos;
  };
  if (!std::ranges::all_of(to, isAddressCharacter) || (!to.empty() && std::ranges::count(to, '@') != 1)) {
    Log::Warning("Refused to write a mail to an address that is not a plain one");
    return false;
  }
  // Encoded, an '&' in the subject or the text cannot end its field early.
  OpenWithSystem("mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(text));
  return true;
}

void Device::OpenDataFolder(const std::filesystem::path& folder) { OpenWithSystem("file://" + folder.string()); }

Device& Device::Current() {
  if (!*current) *current = std::make_unique<DesktopDevice>();
  return **current;
}

void Device::Use(std::unique_ptr<Device> device) { *current = std::move(device); }

}  // namespace olvane
