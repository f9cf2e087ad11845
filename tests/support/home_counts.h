#pragma once

#include <gtest/gtest.h>

#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "tests/support/player.h"

namespace olvane {

// The plates of the home's gold, gacha points and gems, each whole on the screen and none under the field's sign.
inline void ExpectCountsClearOfTheSign(Player& player) {
  const Ref<SceneObject> sign = player.Find("homeBannerRoot");
  const Rect board = Placement(*sign).Bounds();
  const Rect screen{{0, 0}, {720, 1280}};
  const Ref<SceneObject> counts = World::FindComponent<HomeQuestPage>()->ExpFrame()->ItemFrame();
  int plates = 0;
  for (const Ref<Sprite>& plate : counts->GetAllInChildren<Sprite>()) {
    if (plate->SpriteName() != "hud_plate") continue;
    ++plates;
    const Rect shown = Placement(*plate->Object()).Bounds();
    EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << "plate " << plates;
    EXPECT_TRUE(shown.Intersect(board).Empty()) << "plate " << plates << " lies under the sign";
  }
  EXPECT_EQ(plates, 3);
}

}  // namespace olvane
