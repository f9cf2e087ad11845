/*
 * Edits a working copy of three saved sort settings. Init reads them, the choice buttons change
 * the copy and redraw it through Show, and only OnClicDecide writes it back, so leaving without
 * deciding keeps the saved order. The callback runs after the save and can therefore read the new
 * values from the settings.
 */
#include "social/fav/fav_sort_popup.h"

#include <charconv>

#include "engine/input/touch_area.h"
#include "framework/scene_operations.h"
#include "model/preferences/setting_social.h"
#include "platform/preferences.h"
#include "social/fav/screens.h"

namespace olvane {

DEFINE_COMPONENT(FavSortPopup, ACTIONS(OnClickSortButton, OnClickAscButton, OnClickDescButton,
                                       OnClickIsIgnoreFollowedCheker, OnClicDecide));

void FavSortPopup::Init(Params param) {
  const ScreenOf<FavSortPopup>::Args args = ArgsOf<FavSortPopup>(param);
  decideAction = args.action;
  const bool isFollower = args.isFollower;
  followerCheckGroup->SetActive(isFollower);
  const Vec2 size = frame->Size();
  // The height is 550, or 550 + 130 = 680 with the follower check box. The footer buttons go down
  // by the same 130 to keep pace with the frame.
  frame->SetSize({size.x, frameSizeDefault + (isFollower ? frameSizeAdd : 0)});
  if (isFollower) KsCommon::MoveDown(footerButtons, frameSizeAdd);
  selectSortKind = Setting::Fav::SortKind();
  isIgnoreFollowed = Setting::Fav::IsIgnoreFollower();
  sortOrder = Setting::Fav::SortOrder();
  Show();
}

void FavSortPopup::Show() {
  checkOn->SetActive(isIgnoreFollowed);
  checkOff->SetActive(!isIgnoreFollowed);
  for (std::size_t kind = 0; kind < sortBtnMarkers.size(); ++kind) {
    sortBtnMarkers[kind]->SetActive(static_cast<int>(kind) == selectSortKind);
  }
  ascMarker->SetActive(!sortOrder);
  descMarker->SetActive(sortOrder);
}

// The pressed button is named after its kind.
void FavSortPopup::OnClickSortButton() {
  const Ref<TouchArea> pressed = TouchArea::Current();
  if (!pressed) return;
  const std::string& name = pressed->Object()->Name();
  int kind = 0;
  // from_chars reads the leading number, so a button named "2" selects kind 2. A name that does
  // not begin with a number leaves the selection as it was.
  if (std::from_chars(name.data(), name.data() + name.size(), kind).ec != std::errc()) return;
  selectSortKind = kind;
  Show();
}

void FavSortPopup::OnClickAscButton() {
  sortOrder = false;
  Show();
}

void FavSortPopup::OnClickDescButton() {
  sortOrder = true;
  Show();
}

void FavSortPopup::OnClickIsIgnoreFollowedCheker() {
  isIgnoreFollowed = !isIgnoreFollowed;
  Show();
}

void FavSortPopup::OnClicDecide() {
  Preferences::Together([&] {
    Setting::Fav::SetIsIgnoreFollower(isIgnoreFollowed);
    Setting::Fav::SetSortKind(selectSortKind);
    Setting::Fav::SetSortOrder(sortOrder);
  });
  if (decideAction) decideAction();
  Close();
}

}  // namespace olvane
