#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace olvane {

// Facts about, and services of, the machine that the game runs on.
class Device {
 public:
  // The desktop form, unless `Use` has put another in its place for this run.
  static Device& Current();
  static void Use(std::unique_ptr<Device> device);

  virtual ~Device() = default;

  // Name and release, then "/" and details: "Linux 6.1.0 / x86_64".
  virtual std::string OperatingSystem() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string ModelName() const { return "PC"; }
  virtual bool IsScreenKeyboardShown() const { return false; }
  // The Android API level whose behaviour the device has.
  virtual int ApiLevel() const { return 28; }
  virtual bool IsNetworkConnected() const { return true; }
  // The URL with which the app was opened; empty for none.
  virtual std::string LaunchUrl() const { return ""; }
  virtual int SystemMemoryMegabytes() const { return 0; }
  virtual std::size_t HeapBytesInUse() const { return 0; }
  // The sideways tilt, from -1 to 1.
  virtual float AccelerationX() const { return 0; }
  // These are the only ways out of the game to the system's programs, and each checks what it hands over: a mail or
  // a file address could otherwise name a file to attach or a program to run. False, and logged, for one refused.
  // A web address goes to the browser only when it is "http" or "https".
  bool OpenWebAddress(const std::string& url);
  // A new mail of that subject and text, to a plain address or to nobody yet; nothing else of a mail can be set.
  bool OpenMail(const std::string& to, const std::string& subject, const std::string& text);
  // The game's own data folder, in the file manager.
  void OpenDataFolder(const std::filesystem::path& folder);
  // Reports the name of the account that the player picks, and nothing when none is picked.
  virtual void ChooseAccount(std::function<void(std::string)> onChosen) = 0;

 protected:
  // Hands the URL to the program that the system has for it. Only the checked ways out above call it.
  virtual void OpenWithSystem(const std::string& url) = 0;
};

}  // namespace olvane
