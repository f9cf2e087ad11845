#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "assets/download_error.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

class Texture;

// The pictures of the interface's atlases. Their sprite tables ship with the client; each picture is downloaded once,
// and read when its atlas is first drawn.
class AtlasManager : public KsSingletonComponent<AtlasManager> {
  COMPONENT(AtlasManager, KsSingletonComponent);

 public:
  struct AtlasVersion {
    std::string_view AtlasName;
    // Raising it makes the client fetch the picture again.
    int AndroidVersion = 0;
    // It belongs to the first download.
    bool InitResource = false;
    int IOSVersion = AndroidVersion;
  };

  static constexpr char FILE_PATH[] = "asset_bundle/images/atlas/";

  // In the order of their download.
  static std::span<const AtlasVersion> AtlasVersions();

  static int GetTotalDownloadCount(bool isOnlyInitialResource);
  // All the missing ones, each followed by a comma.
  static std::string GetAllTexturesDownloadPath();
  // Stops at the first failure.
  static Coroutine<DOWNLOAD_ERROR> DownloadAllTextures(std::function<void()> updateProgress,
                                                       bool isOnlyInitialResource);
  // Null for an unknown name, and while the file is missing.
  static std::shared_ptr<Texture> LoadAtlasTexture(const std::string& name);

  static bool isFileExist(const AtlasVersion& atlas);
  static std::filesystem::path LocalDirectoryPath(const AtlasVersion& atlas);
  static std::filesystem::path LocalFilePath(const AtlasVersion& atlas);
  static std::string RemoteFilePath(const AtlasVersion& atlas);

 protected:
  void Awake() override;

 private:
  Coroutine<DOWNLOAD_ERROR> DownloadTexture(std::function<void()> updateProgress, bool isOnlyInitialResource);
  static std::shared_ptr<Texture> LoadLocalTexture(const AtlasVersion& atlas);
};

}  // namespace olvane
