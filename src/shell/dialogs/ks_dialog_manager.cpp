/*
 * Opens a message in one of two windows and gives a routine that lasts while that window is
 * active. The Show methods lay the window out with `Alert::Show`, bind its buttons and end in
 * `Opened`, which numbers the showing and keeps its cancel action. A bound button or a cancel call
 * goes through `Answer`, which runs the action and then closes the window, unless the action has
 * put a new message in it. `Opened` turns the web view off, and `Close` asks for the current
 * page's again.
 */
#include "shell/dialogs/ks_dialog_manager.h"

#include "base/errors.h"
#include "engine/content/template.h"
#include "engine/input/touch_area.h"
#include "shell/dialogs/alert.h"
#include "shell/web/web_view_manager.h"

namespace olvane {
namespace {

constexpr float DECIDE_BESIDE_CANCEL_X = 165;
constexpr char CANCEL_BUTTON[] = "Button/DialogCancelButton";

// Clears the holder of other children, so that a later search through it finds this button; one
// that already sits there is kept. The x position is left to the caller.
Ref<Button> PutInto(const Ref<SceneObject>& holder, const Ref<SceneObject>& button) {
  for (const Ref<SceneObject>& old : holder->Children()) {
    if (old != button) old->DestroyNow();
  }
  button->SetParent(holder);
  button->SetLocalScale(1);
  button->SetLocalY(0);
  return button->GetInChildren<Button>();
}

}  // namespace

DEFINE_COMPONENT(KsDialogManager);

Routine KsDialogManager::ShowAlertDialog(const std::string& message, Action onClose) {
  return Instance()->ShowOneButton(Instance()->_alertPanel, message, onClose);
}

Routine KsDialogManager::ShowAlertDialog(const std::string& message, Action onDecide, Action onCancel) {
  return Instance()->ShowTwoButtons(Instance()->_alertPanel, message, onDecide, onCancel);
}

Routine KsDialogManager::ShowAlertUpDateDialog(const std::string& message, Action onDecide) {
  const Ref<Alert> window = Instance()->_alertPanel;
  window->Show(message, Alert::Layout::Close);
  window->close_closeBtn->SetActive(false);
  window->close_decideBtn->SetActive(true);
  // Set directly instead of through `BindButton`, so a tap runs the action without the closing in
  // `Answer`. `CancelAlert` runs the same action and does close.
  window->close_decideBtn->onClick.Set(onDecide);
  return Instance()->Opened(window, onDecide);
}

Routine KsDialogManager::ShowDialog(const std::string& message, Action onClose) {
  return Instance()->ShowOneButton(Instance()->_dialogPanel, message, onClose);
}

Routine KsDialogManager::ShowDialog(const std::string& message, Action onDecide, Action onCancel) {
  return Instance()->ShowTwoButtons(Instance()->_dialogPanel, message, onDecide, onCancel);
}

Routine KsDialogManager::ShowNoButtonDialog(const std::string& message) {
  Instance()->_dialogPanel->Show(message, Alert::Layout::NoButton);
  return Instance()->Opened(Instance()->_dialogPanel, nullptr);
}

Routine KsDialogManager::ShowCustomBtnDialog(const std::string& message, const Ref<SceneObject>& customButton,
                                             bool withCancel, Action action) {
  // Read before the call below, which moves the button to x 165 beside the cancel button.
  const float ownX = customButton->LocalPosition().x;
  // A close button that an earlier dialog put in the cancel button's place is not this dialog's.
  const Ref<SceneObject> cancel = Template::Load(CANCEL_BUTTON).Instantiate();
  const Routine shown = ShowCustomBtnDialog(message, customButton, cancel, action, nullptr);
  if (!withCancel) {
    customButton->SetLocalX(ownX);
    Instance()->_dialogPanel->custom_cancelBtn->SetActive(false);
  }
  return shown;
}

Routine KsDialogManager::ShowCustomBtnDialog(const std::string& message, const Ref<SceneObject>& decideButton,
                                             const Ref<SceneObject>& closeButton, Action onDecide, Action onCancel) {
  const Ref<KsDialogManager> self = Instance();
  const Ref<Alert> window = self->_dialogPanel;
  window->Show(message, Alert::Layout::Custom);
  // An earlier dialog without a cancel button may have left this holder inactive.
  window->custom_cancelBtn->SetActive(true);

  self->BindButton(PutInto(window->custom_customBtn, decideButton), window, onDecide);
  decideButton->SetLocalX(DECIDE_BESIDE_CANCEL_X);
  if (closeButton) {
    PutInto(window->custom_cancelBtn, closeButton);
    closeButton->SetLocalX(0);
  }
  // Without a `closeButton`, this binds the button that the holder already has.
  self->BindButton(window->custom_cancelBtn->GetInChildren<Button>(), window, onCancel);
  return self->Opened(window, onCancel);
}

Routine KsDialogManager::ShowOneButton(const Ref<Alert>& window, const std::string& message, Action onClose) {
  window->Show(message, Alert::Layout::Close);
  window->close_closeBtn->SetActive(true);
  window->close_decideBtn->SetActive(false);
  BindButton(window->close_closeBtn, window, onClose);
  return Opened(window, onClose);
}

Routine KsDialogManager::ShowTwoButtons(const Ref<Alert>& window, const std::string& message, Action onDecide,
                                        Action onCancel) {
  window->Show(message, Alert::Layout::DecideCancel);
  BindButton(window->decideCancel_decideBtn, window, onDecide);
  BindButton(window->decideCancel_cancelBtn, window, onCancel);
  return Opened(window, onCancel);
}

Routine KsDialogManager::Opened(Ref<Alert> window, Action onCancel) {
  // Both windows share one count. An alert shown as 5 and then a dialog as 6 leave `alertShowing`
  // 5 and `dialogShowing` 6, so `TakeBack(5)` closes just the alert; once a new alert is 7,
  // `TakeBack(5)` does nothing.
  ++shownCount;
  (window == _alertPanel ? alertShowing : dialogShowing) = shownCount;
  latestWindow = window;
  cancelAction = std::move(onCancel);
  WebViewManager::SetWebViewActive(false);
  // A message that takes the window over keeps it active, so the routine of the message before it
  // also waits for the closing. The lambda's reference holds because `window` is a by-value
  // parameter, kept in the coroutine's frame.
  co_await While([&] { return window->ActiveSelf(); });
}

void KsDialogManager::BindButton(const Ref<Button>& button, const Ref<Alert>& window, Action action) {
  button->onClick.Set(Bind(this, &KsDialogManager::Answer, window, action));
}

// A message that the action itself shows in this window stays, instead of vanishing unread. An action that fails does
// not keep the window open.
void KsDialogManager::Answer(const Ref<Alert>& window, const Action& action) {
  const int shownBefore = shownCount;
  try {
    if (action) action();
  } catch (const std::exception&) {
    Log::Error(ErrorText(std::current_exception()) + " in a dialog's action");
  }
  // If the count was 4 and the action shows a dialog as 5, an answered dialog stays open, while an
  // answered alert closes, since the latest window is the other one.
  if (shownCount == shownBefore || latestWindow != window) Close(window);
}

void KsDialogManager::Close(const Ref<Alert>& window) {
  // The taps meant for the message reach nothing under it.
  if (window->ActiveSelf()) TouchArea::WindowGone();
  window->SetActive(false);
  WebViewManager::ShowCurrentPageWebView();
}

void KsDialogManager::CloseDialog() { Close(Instance()->_dialogPanel); }

void KsDialogManager::CancelDialog() { Instance()->Answer(Instance()->_dialogPanel, Instance()->cancelAction.Take()); }
void KsDialogManager::CancelAlert() { Instance()->Answer(Instance()->_alertPanel, Instance()->cancelAction.Take()); }

bool KsDialogManager::IsDialogShowing() { return Instance()->_dialogPanel->ActiveSelf(); }
bool KsDialogManager::IsAlertShowing() { return Instance()->_alertPanel->ActiveSelf(); }

int KsDialogManager::LatestShowing() { return Instance()->shownCount; }

void KsDialogManager::TakeBack(int showing) {
  const Ref<KsDialogManager> self = Instance();
  // Showings count from 1, but the fields hold 0 until their window is first shown, and
  // `LatestShowing` gives 0 before the first message; 0 must match neither window.
  if (showing <= 0) return;
  if (self->alertShowing == showing && self->_alertPanel->ActiveSelf()) Close(self->_alertPanel);
  if (self->dialogShowing == showing && self->_dialogPanel->ActiveSelf()) Close(self->_dialogPanel);
}

}  // namespace olvane
