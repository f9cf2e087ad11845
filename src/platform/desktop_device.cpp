#include <SDL.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/device.h"

namespace olvane {
namespace {

constexpr const char* APP_VERSION = "1.10.0";

class DesktopDevice final : public Device {
 public:
  std::string OperatingSystem() const override {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} / {}", system.sysname, system.release, system.machine);
  }

  std::string AppVersion() const override { return APP_VERSION; }

  bool IsScreenKeyboardShown() const override {
    SDL_Window* focused = SDL_GetKeyboardFocus();
    return focused && SDL_IsScreenKeyboardShown(focused);
  }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open a link: {}", SDL_GetError()));
  }

  // A desktop has one account to choose from: the one that is logged in.
  void ChooseAccount(std::function<void(std::string)> onChosen) override {
    if (const passwd* account = getpwuid(getuid())) onChosen(account->pw_name);
  }
};

PerRun<std::unique_ptr<Device>> current;

}  // namespace

Device& Device::Current() {
  if (!*current) *current = std::make_unique<DesktopDevice>();
  return **current;
}

void Device::Use(std::unique_ptr<Device> device) { *current = std::move(device); }

}  // namespace olvane
