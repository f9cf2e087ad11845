/*
 * Shows one of two pictures with its matching buttons, chosen by the type in the parameters, and
 * closes at once for any other type. The type is kept, because closing by OnClickClose also
 * registers the device for push notifications in the tutorial's case.
 */
#include "home/notification_urge_permission_popup.h"

#include "assets/image_download_manager.h"
#include "common/notifications/notification_manager.h"
#include "engine/widgets/picture.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {

DEFINE_COMPONENT(NotificationUrgePermissionPopup, ACTIONS(OnClickSetting));

void NotificationUrgePermissionPopup::Init(Params param) {
  type = ArgsOf<NotificationUrgePermissionPopup>(param).type;
  if (type != TYPE::Tutorial && type != TYPE::HomeQuest) return Close();

  tutorialButtonRoot->SetActive(type == TYPE::Tutorial);
  homeQuestButtonRoot->SetActive(type == TYPE::HomeQuest);
  LoadPicture(type == TYPE::Tutorial ? "tutorial_android" : "home_quest");
}

// The name is taken by value, since the coroutine can outlive the temporary string that Init
// passes.
Routine NotificationUrgePermissionPopup::LoadPicture(std::string name) {
  // Hidden however the load ends, also when the popup is closed first.
  const LoadingHold loading(LoadingType::LoadingSmall);
  co_await ImageDownloadManager::LoadTexture(CreateImageInfo("mini_tutorial/notification_", name + ".png", 1),
                                             infoTexture);
}

void NotificationUrgePermissionPopup::OnClickClose() {
  Close();
  if (type == TYPE::Tutorial) NotificationManager::RegisterDeviceForPushNotification();
}

}  // namespace olvane
