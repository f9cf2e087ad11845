#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "tests/support/target.h"

namespace olvane {

// The time on an action button's combo plate is the combo's, and the plate says so: 「コンボ」 beside the time, both
// on the plate and apart, so that no player reads it as the battle's clock.
inline void ExpectTheComboTimeCaptioned(const std::string& button) {
  const Ref<SceneObject> info = World::Find(button)->Find("Frame/ComboInfo");
  ASSERT_TRUE(info) << button;
  const Ref<SceneObject> plate = info->FindById("TimeBack");
  Ref<SceneObject> time;
  for (const Ref<Label>& label : info->GetAllInChildren<Label>()) {
    if (label->Object()->Id() == "Time") time = label->Object();
  }
  const Ref<SceneObject> caption = info->FindById("Caption");
  ASSERT_TRUE(plate && time) << button;
  ASSERT_TRUE(Sight::Shows(*time)) << button << ": no combo's time shown";
  ASSERT_TRUE(caption) << button << ": the combo's time plate has no caption";
  EXPECT_TRUE(Sight::Shows(*caption)) << button << ": the caption is hidden beside the time";
  EXPECT_EQ(caption->Get<Label>()->PlainText(), "コンボ");
  const Rect onPlate = Placement(*plate).Bounds();
  for (const Ref<SceneObject>& words : {time, caption}) {
    const Rect shown = Placement(*words).Bounds();
    EXPECT_TRUE(onPlate.Contains(shown.min) && onPlate.Contains(shown.max))
        << button << ": " << words->Id() << " runs off the plate";
  }
  EXPECT_TRUE(Placement(*time).Bounds().Intersect(Placement(*caption).Bounds()).Empty())
      << button << ": the caption runs into the time";
}

}  // namespace olvane
