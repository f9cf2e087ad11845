/*
 * Builds the invitation's text and layout by whether a reward is due, then leads to the
 * registration form. The form opens over the current page, or on a page of its own when a web view
 * is showing on Android 8 or later.
 */
#include "engine/widgets/label.h"
#include "model/user/user.h"
#include "shell/application/application_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "startup/account/input_restore_popup.h"
#include "startup/account/screens.h"

namespace olvane {
namespace {

constexpr char NEEDS_ACCOUNT[] =
    "◆端末に登録されたGoogleアカウント（メールアドレス）と「連絡先」のアクセス許可が必要です。";
constexpr char OFFERS_REWARD[] = "\n◆登録をしていただいた場合、SR以上確定ガチャ剣1本をお贈りいたします。（初回のみ）\n";

constexpr float REWARD_HEIGHT = 214;
constexpr float SHORT_WINDOW_DROP = 60;
constexpr float REWARD_TEXT_HEIGHT = 40;

// Moves by an offset from the present position: at y 100, 40 gives 140 and -60 gives 40.
void Lift(const Ref<SceneObject>& object, float by) { object->SetLocalY(object->LocalPosition().y + by); }

}  // namespace

// Invites the player to register for account recovery, with a reward for the first time.
class RestoreInfoPopup : public BasePopup {
  COMPONENT(RestoreInfoPopup, BasePopup);

  void Init(Params param) override;
  void RemoveReward();
  void OnClickStartRegister();

  Wired<SceneObject> rewardImage{this, "rewardImage"};
  Wired<Label> warningLabel{this, "warningLabel"};
  Wired<SceneObject> confirmLabel{this, "confirmLabel"};
  Wired<SceneObject> root{this, "root"};
  Wired<SceneObject> bgSprite{this, "bgSprite"};
  WiredList<SceneObject> textAndButtons{this, "textAndButtons"};
};

DEFINE_COMPONENT(RestoreInfoPopup, ACTIONS(OnClickStartRegister));

void RestoreInfoPopup::Init(Params param) {
  // No user counts as no reward, just like one who has registered already.
  const bool isRewardDue = User::Me() && !User::Me()->Restore;
  warningLabel->SetText(std::string(NEEDS_ACCOUNT) + (isRewardDue ? OFFERS_REWARD : ""));
  if (!isRewardDue) RemoveReward();
}

// Closes the gap that the hidden image leaves: a background 500 high becomes 286. The shifts are
// relative and add up, so this must run only once for each popup.
void RestoreInfoPopup::RemoveReward() {
  rewardImage->SetActive(false);
  bgSprite->SetHeight(bgSprite->Size().y - REWARD_HEIGHT);
  for (const Ref<SceneObject>& object : textAndButtons) Lift(object, REWARD_HEIGHT);
  Lift(root, -SHORT_WINDOW_DROP);
  Lift(confirmLabel, REWARD_TEXT_HEIGHT);
}

void RestoreInfoPopup::OnClickStartRegister() {
  constexpr auto REGISTER = ScreenOf<InputRestorePopup>::TYPE::Register;
  if (PageManager::IsCurrentPage<WebViewPage>() && ApplicationUtil::IsAndroid8After()) {
    PageManager::GoScene<PermissionRequestPage>({.type = REGISTER}, {.addHistory = false, .useTransition = false});
    return;
  }
  PopupManager::CreatePopup<InputRestorePopup>({.type = REGISTER},
                                               [info = Object()] { PopupManager::DestroyPopup(info); });
  // Hidden, not destroyed: the form's close callback still holds this object and destroys it then.
  SetActive(false);
}

}  // namespace olvane
