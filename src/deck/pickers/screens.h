#pragma once

#include <cstdint>

#include "shell/pages/screen_of.h"

namespace olvane {

class GridDeckBeastPage;
class GridDeckBoostBeastPage;
class GridDeckBoostCardPage;
class GridDeckCardPage;
struct IUserUnit;
struct UserDeck;
struct UserDeckBeast;
struct UserDeckCard;

// What a deck's picker is opened with. Each goes back, once the deck has changed, to the page before it, built again
// with `back`: the deck page's or the skill search's own `ScreenParams`, which bring back the view that was left.
struct DeckPick {
  Rec<UserDeck> userDeck;
  // What the grid offers, and what it starts with picked.
  RecList<IUserUnit> selectable;
  RecList<IUserUnit> selected;
  Rec<UserDeckCard> fromUserDeckCard;
  Rec<UserDeckBeast> fromUserDeckBeast;
  // Of the member pickers: whether the leader is chosen, and whether the dragons are the sub ones.
  bool isLeaderSelect = false;
  bool isSub = false;
  // Of the boost pickers: the slot of the orb that is to carry the dragons, and the one that gives its dragons up (0
  // for none).
  std::int64_t afterUserDeckCardId = 0;
  std::int64_t beforeUserDeckCardId = 0;
  Params back;
};

template <>
struct ScreenOf<GridDeckBeastPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBeastPage";
  using Args = DeckPick;
};
template <>
struct ScreenOf<GridDeckBoostBeastPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBoostBeastPage";
  using Args = DeckPick;
};
template <>
struct ScreenOf<GridDeckBoostCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBoostCardPage";
  using Args = DeckPick;
};
template <>
struct ScreenOf<GridDeckCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckCardPage";
  using Args = DeckPick;
};

}  // namespace olvane
