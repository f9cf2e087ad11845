#include "assets/image_download_manager.h"

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/widgets/picture.h"
#include "engine/world3d/material.h"
#include "platform/http.h"

namespace olvane {

DEFINE_COMPONENT(ImageDownloadManager,
                 FIELDS(SHOW_TEST_IMAGES, TEST_IMAGE_NUMBER, TEST_EVOL_STEP, TEST_VIRSION_NUMBER, TEST_ICON_ID));

namespace {

using TextureMap = std::unordered_map<std::string, TexturePtr>;

PerRun<TextureMap> imageTextures;
PerRun<TextureMap> stampTextures;
PerRun<TextureMap> dontDestoryImageTextures;

TextureMap& MapOf(ImageCache cache) {
  if (cache == ImageCache::KeepAlive) return *dontDestoryImageTextures;
  return cache == ImageCache::Stamp ? *stampTextures : *imageTextures;
}

TexturePtr LoadThrough(ImageCache cache, const ImageInfo& info, int width, int height) {
  if (cache == ImageCache::None) return ImageDownloadManager::LoadLocalTexture(info, width, height);
  TextureMap& textures = MapOf(cache);
  const std::string key = info.cacheKey();
  // One whose file failed is loaded again, from the file fetched anew.
  if (const auto kept = textures.find(key);
      kept != textures.end() && !kept->second->IsDestroyed() && !kept->second->IsRefused())
    return kept->second;
  const TexturePtr texture = ImageDownloadManager::LoadLocalTexture(info, width, height);
  if (texture) textures[key] = texture;
  return texture;
}

// The figure under a picture that stands in for one that never came, as the thumbnails draw it. While a picture is on
// its way the figure keeps out of sight: a picture still to come is no picture that never came.
constexpr std::string_view STAND_IN = "noPictureSprite";

void ShowStandIn(Picture& widget, bool shown) {
  const Ref<SceneObject> parent = widget.Object()->Parent();
  if (!parent) return;
  for (const Ref<SceneObject>& sibling : parent->Children()) {
    if (sibling->Id() == STAND_IN) sibling->SetActive(shown);
  }
}

// A request's hold on a widget or a material. A later request takes it over, so that a slow download cannot put its
// picture on a list cell that has since been given another.
class Claim {
 public:
  explicit Claim(const ImageTarget& target)
      : widget(target.widget),
        key(target.widget ? static_cast<const void*>(target.widget.Get()) : target.material.get()) {
    if (key) (*holders)[key] = this;
    if (widget) ShowStandIn(*widget, false);
  }
  ~Claim() {
    if (!key || !Holds()) return;
    holders->erase(key);
    if (widget) ShowStandIn(*widget, true);
  }
  Claim(const Claim&) = delete;

  bool Holds() const { return holders->contains(key) && holders->at(key) == this; }

 private:
  using Holders = std::unordered_map<const void*, const Claim*>;
  struct SharedHolders {
    std::shared_ptr<Holders> map = std::make_shared<Holders>();
  };
  static inline PerRun<SharedHolders> shared;

  // Shared, because a waiting routine may be torn down after the run's state.
  const std::shared_ptr<Holders> holders = shared->map;
  const Ref<Picture> widget;
  const void* key;
};

Coroutine<TexturePtr> Load(Host host, ImageInfo info, ImageTarget target, int width, int height) {
  const Claim claim(target);
  const ImageCache cache = target.widget ? info.widgetCache : info.cache;
  if (!info.isFetchedOnDemand) {
    co_await NextFrame();
  } else if (const Routine download = ImageDownloadManager::DownloadTexture(info); download.IsRunning()) {
    co_await download;
  }

  const TexturePtr texture = LoadThrough(cache, info, width, height);
  if (target.widget && claim.Holds()) target.widget->SetTexture(texture);
  if (target.material && claim.Holds()) target.material->SetTexture(texture);
  if (target.callback) target.callback(texture);
  co_return texture;
}

}  // namespace

Coroutine<TexturePtr> ImageDownloadManager::LoadTexture(ImageInfo info, ImageTarget target, int width, int height) {
  return Load(Instance(), std::move(info), std::move(target), width, height);
}

Coroutine<bool> ImageDownloadManager::LoadTextureWithExist(ImageInfo info, ImageTarget target, int width, int height) {
  co_return co_await LoadTexture(std::move(info), std::move(target), width, height) != nullptr;
}

Coroutine<std::vector<TexturePtr>> ImageDownloadManager::LoadEach(std::vector<ImageInfo> infos, int width, int height,
                                                                  ListCallback callback) {
  Ahead ahead(infos);
  std::vector<TexturePtr> textures;
  for (const ImageInfo& info : infos) {
    TexturePtr texture;
    if (info.isFetchedOnDemand) {
      // Loaded as it is, so that one that could not be had is not asked for again at once.
      co_await ahead.Next(info);
      texture = LoadThrough(info.cache, info, width, height);
    } else {
      texture = co_await LoadTexture(info, {}, width, height);
    }
    if (texture) textures.push_back(texture);
    co_await FrameRoom();
  }
  if (callback) callback(textures);
  co_return textures;
}

void ImageDownloadManager::ClearAllTextureCache() {
  imageTextures->clear();
  ClearStampTextureCache();
}

void ImageDownloadManager::ClearStampTextureCache() { stampTextures->clear(); }

void ImageDownloadManager::ClearTextureMemory(const ImageInfo& info) {
  if (const auto entry = imageTextures->extract(info.cacheKey())) ClearTexture(entry.mapped());
}

void ImageDownloadManager::ClearTexture(const TexturePtr& texture) {
  if (texture) texture->Destroy();
}

}  // namespace olvane
