#pragma once

#include <gmock/gmock.h>

#include "assets/assets_factory.h"
#include "assets/atlas_manager.h"
#include "assets/image_download_manager.h"
#include "assets/ks_download_manager.h"
#include "engine/render/texture.h"
#include "tests/support/road_test.h"

namespace olvane {

// The download managers against the local server, with an empty data folder and no screens.
class AssetsTest : public RoadTest {
 protected:
  AssetsTest() {
    Template::FromText(R"(<Object component="ImageDownloadManager AtlasManager AssetsFactory KsDownloadManager"/>)",
                       "Managers")
        .Instantiate();
  }

  template <class T>
  T Finish(const Coroutine<T>& task) {
    RunUntil([&] { return !task.IsRunning(); });
    return task.Value();
  }

  static std::string Png(int side, Pixel fill = {255, 0, 0, 255}) { return Bitmap(side, side, fill).EncodePng(); }
};

}  // namespace olvane
