#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tests/support/player.h"

namespace olvane {

// Holds a list that has opened in sight for `seconds`, frame by frame: the rows it stood with at the start stand in
// every frame, none is destroyed or made again and none is added, and the list is never empty between. A list made
// anew in a frame shows the same rows, and only this tells it from one that stands.
inline void ExpectRowsStand(Player& player, const Ref<SceneObject>& list, float seconds, const std::string& what) {
  ASSERT_TRUE(list) << what;
  const std::vector<Ref<SceneObject>> first = list->Children();
  ASSERT_FALSE(first.empty()) << what << " opened empty";
  int frames = 0;
  int troubled = 0;
  std::string trouble;
  const int wanted = static_cast<int>(seconds * 60);
  player.WaitFor(
      [&] {
        ++frames;
        const std::vector<Ref<SceneObject>> now = list ? list->Children() : std::vector<Ref<SceneObject>>{};
        bool same = now.size() == first.size();
        for (std::size_t row = 0; same && row < now.size(); ++row) {
          same = first[row] && !first[row]->IsDoomed() && now[row] == first[row];
        }
        if (!same && troubled++ == 0) {
          trouble = "in frame " + std::to_string(frames) + ", " + std::to_string(now.size()) + " rows where " +
                    std::to_string(first.size()) + " stood";
        }
        return frames >= wanted;
      },
      seconds + 1);
  EXPECT_EQ(troubled, 0) << what << " was made again in " << troubled << " of " << frames << " frames, first "
                         << trouble;
}

}  // namespace olvane
