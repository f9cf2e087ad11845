#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/scene/callback.h"
#include "framework/ks_singleton_component.h"
#include "net/api_callback.h"

namespace olvane {

// What concerns the app as a whole: going to the background, coming back, quitting, and sending what the home field
// has gained.
class ApplicationManager : public KsSingletonComponent<ApplicationManager> {
  COMPONENT(ApplicationManager, KsSingletonComponent);

 public:
  // The folder under which downloads are kept.
  static std::filesystem::path GetAppExtenalResourcesRootPath();
  static void DeleteAllResources();

  // Every answer of the server announces these two.
  static bool InReview() { return Instance()->inReview; }
  static void SetInReview(bool value) { Instance()->inReview = value; }
  static bool RestoreEnabled() { return Instance()->restoreEnabled; }
  static void SetRestoreEnabled(bool value) { Instance()->restoreEnabled = value; }

  // Sends the field's gains. Runs `onNotConnected` instead when there are none, or when some are on their way and the
  // caller does not want to wait for those.
  static void GetItems(bool waitLastConnection, OnSuccess onSuccess = {}, OnError onError = {},
                       std::function<void()> onNotConnected = {});
  // Sends them in the next late update, which never comes when the whole app is being taken down.
  void GetItemsSoon() { isSendingDue = true; }
  // Raised when gains that the server has counted stop being kept as unsent. The player's record took them in a
  // moment before, so a display that adds the unsent gains to the record reads both again then.
  static Event<>& GainsSettled();

 private:
  struct Sending;

  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused);
  void Resume();
  Routine SendGains(OnSuccess onSuccess, OnError onError);
  Coroutine<Data> Deliver();
  void SettleUnanswered();

  // A sending whose answer never came, so that the server may or may not have counted it.
  std::shared_ptr<const Sending> unanswered;
  bool inReview = false;
  bool restoreEnabled = false;
  bool isPausedOnce = false;
  bool isConnecting = false;
  bool isSendingDue = false;
};

}  // namespace olvane
