#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/download_error.h"
#include "assets/image_info.h"
#include "framework/ks_singleton_component.h"
#include "platform/http.h"

namespace olvane {

class Atlas;
class Material;
class Picture;
class Sprite;
class Texture;
using AtlasPtr = std::shared_ptr<Atlas>;
using TexturePtr = std::shared_ptr<Texture>;

// Where a loaded picture goes: to a `Picture`, a material or a callback, or nowhere.
struct ImageTarget {
  ImageTarget() = default;
  ImageTarget(const Ref<Picture>& widget) : widget(widget) {}
  ImageTarget(std::shared_ptr<Material> material) : material(std::move(material)) {}
  template <std::invocable<TexturePtr> Function>
  ImageTarget(Function callback) : callback(std::move(callback)) {}

  Ref<Picture> widget;
  std::shared_ptr<Material> material;
  std::function<void(TexturePtr)> callback;
};

// Fetches each picture of the server once, keeps it as a file, and turns it into a texture on demand.
//
//   ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, facePicture);
//   ImageDownloadManager::LoadTexture(banner, bannerPicture);
//   ImageDownloadManager::LoadTexture(CreateImageInfo(beast, BEAST_PING_TYPE::Cutin, true), cutinPicture);
//
// A record and a kind are whatever `CreateImageInfo` takes.
class ImageDownloadManager : public KsSingletonComponent<ImageDownloadManager> {
  COMPONENT(ImageDownloadManager, KsSingletonComponent);

 public:
  using AtlasCallback = std::function<void(AtlasPtr)>;
  using ListCallback = std::function<void(std::vector<TexturePtr>)>;

  static constexpr char ROOT_IMAGE_PATH[] = "asset_bundle/images/";
  static constexpr char BANNER_FOLDER[] = "banners";
  // Not a way into a screen: the stored day on which the banners were last cleared.
  static constexpr char DELETE_BANNERS_DIRECTORY_DATE_KEY[] = "delete_banners_directory_date";
  static constexpr int MIN_DELETE_DAYS = 10;
  static constexpr int NO_RESIZE = -1;
  static constexpr int MAX_ATLAS_SIZE = 2048;
  static constexpr int MAX_SKILL_ATLAS_SIZE = 4096;

  // Delivers the texture, or null when it cannot be had, and also gives it to whoever awaits. That happens at once if
  // the file is there. A widget may be hidden, destroyed or given another picture meanwhile: the last request wins.
  // A callback runs even when its screen is gone, unless the routine is moved there with `HostOn`.
  // The first load of a picture fixes the size that its cache gives to later ones.
  static Coroutine<TexturePtr> LoadTexture(ImageInfo info, ImageTarget target = {}, int width = NO_RESIZE,
                                           int height = NO_RESIZE);
  template <class Subject>
    requires requires(Subject subject) { CreateImageInfo(subject); }
  static Coroutine<TexturePtr> LoadTexture(const Subject& subject, ImageTarget target = {}, int width = NO_RESIZE,
                                           int height = NO_RESIZE) {
    return LoadTexture(CreateImageInfo(subject), std::move(target), width, height);
  }
  template <class Subject, NamedEnum Kind>
  static Coroutine<TexturePtr> LoadTexture(const Subject& subject, Kind kind, ImageTarget target = {},
                                           int width = NO_RESIZE, int height = NO_RESIZE) {
    return LoadTexture(CreateImageInfo(subject, kind), std::move(target), width, height);
  }
  // Gives whether the picture could be shown.
  static Coroutine<bool> LoadTextureWithExist(ImageInfo info, ImageTarget target, int width = NO_RESIZE,
                                              int height = NO_RESIZE);
  // In the list's order, while the next missing files already travel. The list leaves out those that cannot be had.
  template <class T, NamedEnum Kind>
  static Coroutine<std::vector<TexturePtr>> LoadTextures(const RecList<T>& records, Kind kind, int width = NO_RESIZE,
                                                         int height = NO_RESIZE, ListCallback callback = {}) {
    return LoadEach(Describe(records, kind), width, height, std::move(callback));
  }

  // The missing files of a list, travelling a few ahead of the one that is taken up. One that is already on its way,
  // or is twice in the list, travels once.
  class Ahead {
   public:
    explicit Ahead(const std::vector<ImageInfo>& infos);
    // The download of the list's next picture, with the transfer that travelled for it; empty if the file is there.
    Routine Next(const ImageInfo& info);

   private:
    static HttpQueue Requests(const std::vector<ImageInfo>& infos, std::vector<bool>& isQueued);

    std::vector<bool> isQueued;
    HttpQueue queue;
    std::size_t taken = 0;
  };
  // Small pictures, such as a list's faces and icons: many come between two frames.
  static constexpr std::size_t PICTURES_AHEAD = 16;

  // Only fetches, and only if the file is missing.
  static Routine DownloadTexture(const ImageInfo& info);
  // The same for each of a list in its order, while the next missing files already travel.
  static Routine DownloadTextures(std::vector<ImageInfo> infos);
  template <class... Subject>
    requires requires(Subject... subject) { CreateImageInfo(subject...); }
  static Routine DownloadTexture(const Subject&... subject) {
    return DownloadTexture(CreateImageInfo(subject...));
  }
  template <class... Subject>
  static bool IsImageExist(const Subject&... subject) {
    return IsImageFileExist(CreateImageInfo(subject...));
  }

  // Packs the pictures of a list into one atlas, which lives as long as the caller or a sprite holds it.
  template <class T, NamedEnum Kind>
  static Coroutine<AtlasPtr> CreateAtlas(const RecList<T>& records, Kind kind, int width = NO_RESIZE,
                                         int height = NO_RESIZE, AtlasCallback onCreateAtlas = {}) {
    const bool isSkillAtlas = std::same_as<T, Skill>;
    return CreateAtlas(Describe(records, kind), width, height, std::move(onCreateAtlas), isSkillAtlas);
  }
  static int MaxCardCountToCreateAtlas(int width, int height);
  // Shows a picture of such an atlas.
  template <class T, NamedEnum Kind>
  static void LoadTexture(const Rec<T>& record, Kind kind, const Ref<Sprite>& sprite, const AtlasPtr& atlas) {
    ShowSprite(CreateImageInfo(record, kind), sprite, atlas);
  }
  // From the last atlas that has it; if none has, the sprite stays as it is.
  static void LoadTexture(const Rec<IUnit>& unit, CARD_PING_TYPE type, const Ref<Sprite>& sprite,
                          const std::vector<AtlasPtr>& atlases);

  // These only forget: a texture lasts while something shows it.
  static void ClearAllTextureCache();
  static void ClearStampTextureCache();
  // Frees a large picture of the ordinary cache at once, even if it is shown.
  template <NamedEnum Kind>
  static void ClearTextureMemory(const Rec<IUnit>& unit, Kind kind) {
    ClearTextureMemory(CreateImageInfo(unit, kind));
  }
  static void ClearTextureMemory(const ImageInfo& info);
  static void ClearTexture(const TexturePtr& texture);

  static int GetTotalBackgroundImageDownloadCount();
  // The missing ones, each followed by a comma.
  static std::string GetAllBackgroundImagesDownloadPath();
  // Stops at the first failure.
  static Coroutine<DOWNLOAD_ERROR> DownloadAllBackgroundImages(std::function<void()> progress);
  // Banners have no version, so they are all dropped every `MIN_DELETE_DAYS`.
  static void DeleteBannerDirectroy();

  static bool IsImageFileExist(const ImageInfo& info);
  static std::filesystem::path GetLocalDirectoryPath(const ImageInfo& info, int version);
  static std::filesystem::path GetLocalFilePath(const ImageInfo& info);
  static std::string GetRemoteFilePath(const ImageInfo& info);
  // Leaves the received bytes in the description, even if they cannot be saved. It starts the transfer unless given
  // one that has started already.
  Coroutine<DOWNLOAD_ERROR> Download(std::shared_ptr<ImageInfo> info, std::shared_ptr<HttpTransfer> started = {});
  // A new texture that no cache keeps, or null.
  static TexturePtr LoadLocalTexture(const ImageInfo& info, int width = NO_RESIZE, int height = NO_RESIZE);

  // In a debug build, shows one unit and one icon in place of all.
  bool SHOW_TEST_IMAGES = false;
  int TEST_IMAGE_NUMBER = 1;
  int TEST_EVOL_STEP = 1;
  int TEST_VIRSION_NUMBER = 1;
  int TEST_ICON_ID = 1;

 private:
  template <class T, class Kind>
  static std::vector<ImageInfo> Describe(const RecList<T>& records, Kind kind) {
    std::vector<ImageInfo> infos;
    for (const Rec<T>& record : records) infos.push_back(CreateImageInfo(record, kind));
    return infos;
  }

  static Routine DownloadTexture(const ImageInfo& info, std::shared_ptr<HttpTransfer> started);
  static Coroutine<std::vector<TexturePtr>> LoadEach(std::vector<ImageInfo> infos, int width, int height,
                                                     ListCallback callback);
  static Coroutine<AtlasPtr> CreateAtlas(std::vector<ImageInfo> infos, int width, int height,
                                         AtlasCallback onCreateAtlas, bool isSkillAtlas);
  static void ShowSprite(const ImageInfo& info, const Ref<Sprite>& sprite, const AtlasPtr& atlas);
  static void DeleteOldFiles(const ImageInfo& info);

  // By local file, so that the cells of a list share one request for the same picture.
  std::map<std::string, Routine> downloads;
};

}  // namespace olvane
