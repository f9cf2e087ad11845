/*
 * Declares the dragon form of the shared thumbnail, which adds a row of evolution stars and can
 * show boost marks.
 */
#pragma once

#include <string>

#include "units/display/thumb_ctrl.h"

namespace olvane {

struct Beast;
struct UserBeast;

// The thumbnail of a dragon. One whose master is missing shows an empty frame.
class ThumbBeastCtrl : public ThumbCtrl {
  COMPONENT(ThumbBeastCtrl, ThumbCtrl);

 public:
  NESTED_ENUM(DISPLAY_TYPE, Boost = 0, None = 1);

  static constexpr char TEMPLATE[] = "Card/ThumbBeastCtrl";

  static Ref<ThumbBeastCtrl> Create(const Ref<SceneObject>& parent);

  void Init(const Rec<UserBeast>& userBeast, DECK_ICON deckIcon = DECK_ICON::None);
  void Init(const Rec<UserBeast>& userBeast, DISPLAY_TYPE type, DECK_ICON deckIcon);
  // The icon comes before the display type here, the reverse of the overload above.
  void Init(const Rec<Beast>& beast, DECK_ICON deckIcon = DECK_ICON::None, DISPLAY_TYPE type = DISPLAY_TYPE::None);

  // Reads the stored master, so it needs an Init with a dragon that has one.
  std::string RarityStr() const;

 private:
  void ShowEvolStars();

  Wired<SceneObject> evolFrame{this, "evolFrame"};
  WiredList<Sprite> evolStepSprites{this, "evolStepSprites"};
  // Replaced by each Init; null for an empty frame.
  Rec<Beast> beast;
};

}  // namespace olvane
