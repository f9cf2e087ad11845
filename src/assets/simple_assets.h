#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace olvane {

class AssetBundle;
struct BundleAsset;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The pictures and templates of one downloaded bundle, by name. What it lacks is null, and so is everything after
// `Dispose`; what was loaded before stays usable.
class IAssets : public std::enable_shared_from_this<IAssets> {
 public:
  virtual ~IAssets() = default;

  virtual Template LoadSceneObjectImmediately(const std::string& name) = 0;
  virtual TexturePtr LoadTextureImmediately(const std::string& name) = 0;
  // The same a frame later, unless `behavior` has gone by then.
  Coroutine<Template> LoadSceneObjectAsync(std::string name, Host behavior);
  Coroutine<TexturePtr> LoadTextureAsync(std::string name, Host behavior);

  virtual std::shared_ptr<AssetBundle> GetAssetBundle() const = 0;
  virtual void Dispose() = 0;

  std::string EventFolderName;
};

// The plain asset set, and the base of those that check names.
class SimpleAssets : public IAssets {
 public:
  // `ua` may be null.
  SimpleAssets(std::shared_ptr<AssetBundle> ab, const Rec<BundleAsset>& ua);

  // Null without a row, or when the bundle cannot be had. A derived set names itself as `Set`.
  template <class Set = SimpleAssets>
  static Coroutine<std::shared_ptr<Set>> LoadFromCacheOrDownload(Rec<BundleAsset> ua, bool showDialogOnError = true) {
    const std::shared_ptr<AssetBundle> bundle = co_await RequestBundle(ua, showDialogOnError);
    co_return bundle ? std::make_shared<Set>(bundle, ua) : nullptr;
  }

  Template LoadSceneObjectImmediately(const std::string& name) override;
  TexturePtr LoadTextureImmediately(const std::string& name) override;
  // Never checks the name.
  Template LoadGachaSceneObjectImmediately(const std::string& name) {
    return SimpleAssets::LoadSceneObjectImmediately(name);
  }

  std::shared_ptr<AssetBundle> GetAssetBundle() const override { return m_AssetBundle; }
  void Dispose() override;

 private:
  static Coroutine<std::shared_ptr<AssetBundle>> RequestBundle(Rec<BundleAsset> ua, bool showDialogOnError);

  std::shared_ptr<AssetBundle> m_AssetBundle;
};

// A set that throws for any name that its screens do not use.
class TemplateAssets : public SimpleAssets {
 public:
  using SimpleAssets::SimpleAssets;

  Template LoadSceneObjectImmediately(const std::string& name) override;
  TexturePtr LoadTextureImmediately(const std::string& name) override;

 protected:
  virtual std::vector<std::string> AcceptedNames() const { return {}; }

 private:
  void checkResourcePath(const std::string& name) const;
};

}  // namespace olvane
