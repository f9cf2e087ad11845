#pragma once

#include "deck/deck_header_ctrl.h"
#include "deck/select/index_item_deck_select_ctrl.h"
#include "deck/select/screens.h"
#include "engine/content/template.h"
#include "shell/lists/gallery_view.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// The player's decks, one to a page, to use, edit, copy or clear. It lives as long as the deck page, mostly hidden, and
// has the server create the decks that the player lacks.
class DeckSelectPopup : public BasePopup {
  COMPONENT(DeckSelectPopup, BasePopup);

 public:
  static constexpr int DECK_MAX_COUNT_DISPLAY_ONE_ROW = 8;
  static constexpr int DECK_INDEX_ITEM_HEIGHT = 68;
  static constexpr int DECK_INDEX_ITEM_INTERVAL_POS_Y = 15;

  void Init(Params param) override;
  void OnClickClose() override;
  void Show();
  void Hide() { rootPanel->SetActive(false); }
  // Whether the popup stands over the deck page, which it is created behind and kept hidden on.
  bool IsShown() const { return rootPanel->ActiveSelf(); }

 private:
  Routine Build(Params param);
  void MakeRoomForIndex(int deckCount);
  void AddHeader(int no);
  void AddIndexButton(int no);
  Routine KeepRefreshing();
  void Refresh();

  void OnChangePage(int page);
  void ShowMainButton(int no);
  void JumpTo(int no) { galleryView->ChangeTeleportPage(no + 1); }
  void OnClickLeft() { galleryView->BefoerPosition(); }
  void OnClickRight() { galleryView->NextPosition(); }
  void OnClickUseSelectedDeck();
  void OnClickDeckEdit();

  void OnClickCopy(int fromNo);
  void Copy(int fromNo, int toNo);
  void OnClickClear(int no);
  void Clear(int no);

  Wired<SceneObject> rootPanel{this, "rootPanel"};
  Wired<SceneObject> popupFrame{this, "popupFrame"};
  Wired<SceneObject> frameSprite{this, "frameSprite"};
  Wired<GalleryView> galleryView{this, "galleryView"};
  Wired<SceneObject> indexRoot{this, "indexRoot"};
  Wired<SceneObject> editButtons{this, "editButtons"};
  Wired<SceneObject> footerButtons{this, "footerButtons"};
  Wired<SceneObject> useButton{this, "useButton"};
  Wired<SceneObject> useButtonOff{this, "useButtonOff"};
  Template headerTemplate;
  Template indexTemplate;

  // All three by deck number.
  RecList<UserDeck> userDecks;
  std::vector<Ref<DeckHeaderCtrl>> deckHeaders;
  std::vector<Ref<IndexItemDeckSelectCtrl>> indexCtrls;
  Callback<void()> deckPageHeaderCallback{this};
  int deckPageDisplayNum = 0;
  // The deck on the gallery's page.
  int beforeSelectDeckNum = 0;
  // The deck page's own deck has been overwritten or cleared.
  bool needDeckPageUpdate = false;
};

}  // namespace olvane
