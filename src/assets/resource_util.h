#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/template.h"

namespace olvane {

class AudioClip;
class Material;
class Texture;

// Loads what ships with the client, by a path without an extension. A missing resource gives null.
struct ResourceUtil {
  // Below content/templates/, with or without "Prefab/".
  static Template LoadTemplate(std::string_view path) { return Template::Find(path); }
  // Throws when the template is missing.
  static Ref<SceneObject> InstantiateTemplate(std::string_view path, const Ref<SceneObject>& parent) {
    return Template::Load(path).Instantiate(parent);
  }

  // These two are below baked/builtin/.
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
  // A .txt file below content/.
  static std::optional<std::string> LoadTextAsset(std::string_view path);

  // A new one each time, from a file below content/materials/:
  //   <Material picture="path" or sprite="name" color="…" additive="true"/>
  static std::shared_ptr<Material> LoadMaterial(std::string_view path);
  // The same one, or the same null, until the cache is cleared.
  static std::shared_ptr<Material> LoadMaterialForCache(std::string_view path);
  static void CacheMaterialClear();
};

}  // namespace olvane
