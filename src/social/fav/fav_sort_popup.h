/*
 * Declares the popup that keeps the sort choice in plain members, apart from the saved settings,
 * until it is confirmed.
 */
#pragma once

#include <functional>

#include "shell/popups/base_popup.h"

namespace olvane {

class Sprite;

// How the follow lists are ordered; the followers can also leave out those whom the player follows back.
class FavSortPopup : public BasePopup {
  COMPONENT(FavSortPopup, BasePopup);

 public:
  static constexpr float frameSizeDefault = 550;
  static constexpr float frameSizeAdd = 130;

  void Init(Params param) override;

 private:
  void Show();
  void OnClickSortButton();
  void OnClickAscButton();
  void OnClickDescButton();
  void OnClickIsIgnoreFollowedCheker();
  void OnClicDecide();

  Wired<SceneObject> followerCheckGroup{this, "followerCheckGroup"};
  Wired<SceneObject> frame{this, "frame"};
  Wired<SceneObject> footerButtons{this, "footerButtons"};
  Wired<SceneObject> checkOn{this, "checkOn"};
  Wired<SceneObject> checkOff{this, "checkOff"};
  // The index in this list is the sort kind, so the markers must stand in kind order. A kind
  // beyond the list lights no marker.
  WiredList<SceneObject> sortBtnMarkers{this, "sortBtnMarker"};
  Wired<SceneObject> ascMarker{this, "ascMarker"};
  Wired<SceneObject> descMarker{this, "descMarker"};

  int selectSortKind = 0;
  bool isIgnoreFollowed = false;
  bool sortOrder = false;  // descending
  // May be empty: deciding then just saves and closes.
  std::function<void()> decideAction;
};

}  // namespace olvane
