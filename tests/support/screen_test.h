#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "base/wall_clock.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "tests/support/frame_watch.h"
#include "tests/support/player.h"

namespace olvane {

// Shows a template on a plain background, without the app, its managers or a server. Every atlas has its picture.
class ScreenTest : public testing::Test, protected Playable {
 protected:
  ScreenTest();

  // Each adds to what is shown, and runs one frame.
  Ref<SceneObject> Show(std::string_view templatePath);
  Ref<SceneObject> ShowXml(std::string_view xml);

  // The component of the shown object with that id, hidden or not. Throws when there is none.
  template <class T>
  Ref<T> Get(std::string_view id) const {
    return &*root->FindById(id)->Get<T>();
  }

  void RunFrame() override;
  void Draw() override { engine.Draw(); }

  ManualWallClock clock;
  Engine engine{window};
  Ref<SceneObject> root;
  Player player{*this};
  // A frame that never ends fails the test too, with where it stood.
  std::atomic<std::int64_t> framesEnded = 0;
  FrameWatch frameWatch{[this] { return FramesInProcess(framesEnded); }};
};

}  // namespace olvane
