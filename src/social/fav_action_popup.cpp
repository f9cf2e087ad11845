/*
 * Asks about one follow in a layout chosen by a UI_TYPE number, then sends the request. Init works
 * that number out from the follow counts and the limits, while OnRefused takes it from the
 * server's error code, and both draw it through ShowLayout. After a success the popup leaves
 * closing to the callback; only the BLOCK refusal closes it here.
 */
#include "social/fav_action_popup.h"

#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/account/users_api.h"
#include "model/masters/global_setting.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "social/screens.h"

namespace olvane {

DEFINE_COMPONENT(FavActionPopup, ACTIONS(OnClickSilentCheck, OnClickFollow));

bool FavActionPopup::IsUiType(int value) {
  // These are the values of UI_TYPE. Numbers pass through here before they are cast, so an unknown
  // error code cannot become a layout.
  return value == 0 || value == 1 || value == 10 || value == 11 || value == 100;
}

void FavActionPopup::Init(Params param) {
  auto args = ArgsOf<FavActionPopup>(param);
  user = args.user;
  successAction = std::move(args.onFollowed);
  blockAction = std::move(args.onBlock);
  followCount = args.followCount;
  silentFollowCount = args.silentCount;
  const Rec<GlobalSetting> limits = GlobalSetting::First();
  // A count equal to its limit is already full. The flags 1 and 10 share no bit, so OR joins them
  // like a sum: 0001 | 1010 is 1011, which is 11, FOLLOW_SILENT_MAX.
  const int chosen =
      (followCount >= limits->MaxFollow ? 1 : 0) | (silentFollowCount >= limits->MaxSilentFollow ? 10 : 0);
  uiType = IsUiType(chosen) ? static_cast<UI_TYPE>(chosen) : UI_TYPE::NORMAL;
  ShowLayout();
}

void FavActionPopup::ShowLayout() {
  const Rec<GlobalSetting> limits = GlobalSetting::First();
  followView->SetActive(uiType == UI_TYPE::NORMAL);
  silentView->SetActive(uiType == UI_TYPE::FOLLOW_MAX);
  noSilentView->SetActive(uiType == UI_TYPE::SILENT_MAX);
  closeOnlyView->SetActive(uiType == UI_TYPE::FOLLOW_SILENT_MAX);
  buttonRow->SetActive(uiType != UI_TYPE::FOLLOW_SILENT_MAX);
  const std::string confirm =
      Format(KsStrings::FAV_CONFIRM_REGISTER_FOLLOW, user->Label, followCount, limits->MaxFollow);
  const std::string silentCount = Format(KsStrings::FAV_COUNT, silentFollowCount, limits->MaxSilentFollow);
  switch (uiType) {
    case UI_TYPE::NORMAL:
      mainLabel->SetText(confirm);
      silentCountLabel->SetText(silentCount);
      break;
    case UI_TYPE::FOLLOW_MAX:
      mainLabel->SetText(KsStrings::FAV_CONFIRM_REGISTER_FOLLOW_MAX);
      silentFrameCountLabel->SetText(silentCount);
      break;
    case UI_TYPE::SILENT_MAX: mainLabel->SetText(confirm); break;
    default: mainLabel->SetText(KsStrings::FAV_CONFIRM_REGISTER_FOLLOW_LIMIT_OVER); break;
  }
  // Each redraw resets the player's choice. Silent is preset only when the open follows are full
  // and silent ones still have room.
  isSilent = uiType == UI_TYPE::FOLLOW_MAX;
  silentCheckMark->SetActive(isSilent);
}

void FavActionPopup::OnClickSilentCheck() {
  isSilent = !isSilent;
  silentCheckMark->SetActive(isSilent);
}

void FavActionPopup::OnClickFollow() {
  UsersApi::Follow(user->Id, isSilent, Bind(this, &FavActionPopup::OnFollowed), Bind(this, &FavActionPopup::OnRefused));
}

void FavActionPopup::OnFollowed(const Data& answer) {
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
  uiType = UI_TYPE::NORMAL;
  if (successAction) successAction(user);
}

// The request road has shown the error by now; its code says which limit stands in the way.
void FavActionPopup::OnRefused(const Data& answer) {
  const std::optional<int> refusal = ApiCommon::ErrorCode(answer);
  // A refusal without a code, or with one outside UI_TYPE, leaves the layout as it is.
  if (!Alive() || !refusal) return;
  const int code = *refusal;
  if (!IsUiType(code)) return;
  uiType = static_cast<UI_TYPE>(code);
  if (uiType == UI_TYPE::BLOCK) {
    if (blockAction) blockAction();
    return Close();
  }
  // Code 1, for instance, turns the open question into the silent offer with its box already
  // ticked.
  ShowLayout();
}

}  // namespace olvane
