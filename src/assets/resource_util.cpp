/*
 * Finds shipped resources by turning a path and an extension into a file below a fixed folder,
 * then loads them by kind. Textures, sounds, texts and materials all go through the same lookup,
 * which yields nothing for a path outside the folder or a missing file. Materials may also be kept
 * in a per-run map.
 */
#include "assets/resource_util.h"

#include <map>

#include "base/per_run.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/template_node.h"
#include "engine/render/texture.h"
#include "engine/world3d/material.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

PerRun<std::map<std::string, MaterialPtr>> materialList;

// A path may hold a name from the server, so one that leaves the folder names nothing.
std::optional<fs::path> Locate(const fs::path& folder, std::string_view path, std::string_view extension) {
  // Normalising first moves any surplus ".." to the front, so testing the first part is enough:
  // "a/../b" becomes "b.png" and is looked up, while "a/../../b" becomes "../b.png" and is
  // refused.
  const fs::path relative = fs::path(std::string(path).append(extension)).lexically_normal();
  std::error_code unreachable;
  if (relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  if (!is_regular_file(folder / relative, unreachable)) return std::nullopt;
  return folder / relative;
}

}  // namespace

TexturePtr ResourceUtil::LoadTexture(std::string_view path) {
  const auto file = Locate(Paths::Baked() / "builtin", path, ".png");
  return file ? Texture::FromFile(*file) : nullptr;
}

AudioClipPtr ResourceUtil::LoadAudioClip(std::string_view path) {
  const auto file = Locate(Paths::Baked() / "builtin", path, ".wav");
  return file ? AudioClip::Load(*file) : nullptr;
}

std::optional<std::string> ResourceUtil::LoadTextAsset(std::string_view path) {
  const auto file = Locate(Paths::Content(), path, ".txt");
  return file ? std::optional(ReadAllBytes(*file)) : std::nullopt;
}

MaterialPtr ResourceUtil::LoadMaterial(std::string_view path) {
  const auto file = Locate(Paths::Content() / "materials", path, ".xml");
  if (!file) return nullptr;
  const TemplateNode::Pointer node = TemplateNode::Load(*file);
  const auto material = std::make_shared<Material>();
  material->name = file->stem();
  // A color missing from the file leaves the material's own default in place.
  material->color = node->ValueOr("color", material->color);
  material->additive = node->ValueOr("additive", false);
  if (node->Find("sprite")) material->SetSprite(node->Value("sprite"));
  if (node->Find("picture")) material->SetTexture(LoadTexture(node->Value("picture")));
  return material;
}

MaterialPtr ResourceUtil::LoadMaterialForCache(std::string_view path) {
  // The entry is made before loading, so a missing material is remembered as null and its file is
  // not looked for again until the cache is cleared.
  const auto [entry, isNew] = materialList->try_emplace(std::string(path));
  if (isNew) entry->second = LoadMaterial(path);
  return entry->second;
}

void ResourceUtil::CacheMaterialClear() { materialList->clear(); }

}  // namespace olvane
