#pragma once

#include <functional>
#include <string>

#include "framework/ks_singleton_component.h"

namespace olvane {

class Alert;
class Button;

// The two message windows of the game: the dialog, and above it the alert. Each shows one message at a time, and a new
// one takes it over. Every Show gives a routine that ends when that window has closed. Any action may be empty.
class KsDialogManager : public KsSingletonComponent<KsDialogManager> {
  COMPONENT(KsDialogManager, KsSingletonComponent);

 public:
  using Action = std::function<void()>;

  static Routine ShowAlertDialog(const std::string& message, Action onClose = {});
  static Routine ShowAlertDialog(const std::string& message, Action onDecide, Action onCancel);
  // Its button leaves the window open.
  static Routine ShowAlertUpDateDialog(const std::string& message, Action onDecide);

  static Routine ShowDialog(const std::string& message, Action onClose = {});
  static Routine ShowDialog(const std::string& message, Action onDecide, Action onCancel);
  // Stays until `CloseDialog`.
  static Routine ShowNoButtonDialog(const std::string& message);
  // These take the caller's buttons over.
  static Routine ShowCustomBtnDialog(const std::string& message, const Ref<SceneObject>& customButton, bool withCancel,
                                     Action action);
  static Routine ShowCustomBtnDialog(const std::string& message, const Ref<SceneObject>& decideButton,
                                     const Ref<SceneObject>& closeButton, Action onDecide, Action onCancel);

  static void CloseDialog();
  // For the back key: the latest window's cancel action, and then the closing.
  static void CancelDialog();
  static void CancelAlert();
  static bool IsDialogShowing();
  static bool IsAlertShowing();
  // The showing that the last Show began. A window of the game that opened a message can take it back with it when
  // it goes away; one that another has since taken over stays.
  static int LatestShowing();
  static void TakeBack(int showing);

 private:
  Routine ShowOneButton(const Ref<Alert>& window, const std::string& message, Action onClose);
  Routine ShowTwoButtons(const Ref<Alert>& window, const std::string& message, Action onDecide, Action onCancel);
  Routine Opened(Ref<Alert> window, Action onCancel);
  void BindButton(const Ref<Button>& button, const Ref<Alert>& window, Action action);
  void Answer(const Ref<Alert>& window, const Action& action);
  static void Close(const Ref<Alert>& window);

  Wired<Alert> _dialogPanel{this, "30_DialogPanel"};
  Wired<Alert> _alertPanel{this, "60_AlertPanel"};
  Callback<void()> cancelAction{this};
  Ref<Alert> latestWindow;
  int shownCount = 0;
  int dialogShowing = 0, alertShowing = 0;
};

}  // namespace olvane
