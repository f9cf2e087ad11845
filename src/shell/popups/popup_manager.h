#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "framework/ks_singleton_component.h"
#include "shell/pages/screen_of.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// The stack of popups. A popup is known by its object; every page change destroys them all.
class PopupManager : public KsSingletonComponent<PopupManager> {
  COMPONENT(PopupManager, KsSingletonComponent);

 public:
  using OnClose = std::function<void()>;
  // `Block` dims what lies behind the popup and keeps touches from it.
  enum class Backdrop { Block, None };

  // The object is named by the path in its "Prefab/…" form. Throws when there is no such template.
  static Ref<SceneObject> CreatePopup(std::string_view path, Params param = {}, OnClose onClose = {},
                                      Backdrop backdrop = Backdrop::Block);
  // The popup of that class (screen_of.h).
  template <class Popup>
  static Ref<SceneObject> CreatePopup(ScreenArgs<Popup> param = {}, OnClose onClose = {},
                                      Backdrop backdrop = Backdrop::Block) {
    return CreatePopup(std::string_view(ScreenOf<Popup>::PATH), ScreenParams<Popup>(std::move(param)),
                       std::move(onClose), backdrop);
  }
  // The object keeps the template's name, and no skin is loaded.
  static Ref<SceneObject> CreatePopup(const Template& source, Params param = {}, OnClose onClose = {},
                                      Backdrop backdrop = Backdrop::Block);

  // These three act in the next frame.
  static void DestroyPopup(const Ref<SceneObject>& popup);
  static void DestroyPopup(std::string_view path);
  template <class Popup>
  static void DestroyPopup() {
    DestroyPopup(std::string_view(ScreenOf<Popup>::PATH));
  }
  static void DestroyFrontPopup();
  static void DestroyAllPopup();
  static void ClickCloseFrontPopup();
  static void RemoveOnCloseCallback(const Ref<SceneObject>& popup);

  // The last one that is active. Null for none.
  static Ref<SceneObject> FindFrontPopupObj();
  // The last one whose window shows: a popup whose opener keeps it made and only hides what it holds, as a battle
  // does, is not shown. Null for none.
  static Ref<SceneObject> FindFrontShownPopup();
  // Whether the object lies in a popup under one that shows and keeps touches from what is behind it, however the two
  // are drawn: nothing under an open popup takes a tap.
  static bool IsUnderOpenPopup(const SceneObject& object);
  // Whether the object is the backdrop that a blocking popup holds behind its window.
  static bool IsBackdrop(const SceneObject& object);
  // Whether the object lies in a blocking popup that has not yet stood long enough in view to take a tap.
  static bool IsStillOpening(const SceneObject& object);
  // Whether that open popup lets touches through to what lies under it, as a balloon that explains does.
  static bool LetsTouchesThrough(const SceneObject& popup);
  // Leaves the wake of each blocking popup whose window has gone since it was last looked at (`TouchArea::WindowGone`).
  static void NoteGoneWindows();
  // A popup that was closed in this frame still counts.
  static int GetPopupCount();
  static bool IsPopupShowing() { return GetPopupCount() > 0; }

  static void ShowPopupLetterBox();
  static void FadeOutPopupLetterBox();
  static void HidePopupLetterBox();

 private:
  struct Entry {
    Ref<SceneObject> popup;
    OnClose onClose;
    bool blocks = true;
    // When it was opened, or a blocker over it last went while it had not yet stood, in seen time.
    double openedAt = 0;
    // Whether its window showed when last looked at.
    bool shown = false;
    // Whether the log has been told that it takes taps.
    bool isToldStanding = false;
  };

  void OnDestroy() override { popups.clear(); }
  void Update() override;
  void LateUpdate() override { NoteGoneWindows(); }
  Ref<SceneObject> Open(const Template& source, const std::string& name, Backdrop backdrop);
  void Push(const Ref<SceneObject>& popup, OnClose onClose, Backdrop backdrop);
  Routine DestroyInNextFrame(Ref<SceneObject> popup);
  OnClose TakeOnClose(const Ref<SceneObject>& popup);

  Wired<SceneObject> _PanelObject{this, "20_PopupPanel"};
  Wired<SceneObject> _PopupLetterBoxObject{this, "popupLetterBox"};
  // Oldest first.
  std::vector<Entry> popups;
};

}  // namespace olvane
