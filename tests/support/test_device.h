#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"

namespace olvane {

// A device that reaches nothing outside the test. Its fields say how it behaves, and what was asked of it.
struct TestDevice : Device {
  // Puts a new one in the place of the real device, for this run.
  static TestDevice& Install() {
    auto made = std::make_unique<TestDevice>();
    TestDevice& device = *made;
    Device::Use(std::move(made));
    return device;
  }

  std::string OperatingSystem() const override { return "Linux 6.1 / x86_64"; }
  std::string AppVersion() const override { return "1.10.0"; }
  bool IsNetworkConnected() const override { return isOnline; }
  std::string LaunchUrl() const override { return launchUrl; }
  void OpenWithSystem(const std::string& url) override { opened.push_back(url); }
  void ChooseAccount(std::function<void(std::string)> onChosen) override { onChosen("player@example.com"); }

  bool isOnline = true;
  std::string launchUrl;
  std::vector<std::string> opened;
};

}  // namespace olvane
