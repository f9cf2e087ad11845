#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/content/template.h"
#include "engine/render/texture.h"

// Loads from a bundle by short name. What has been loaded outlives the bundle, and what it lacks is null.
//
// In a bundle's templates, a value "./name" names a picture (as a sprite), a template or a clip of the same bundle.
// A damaged bundle is deleted, so that it is fetched again.
namespace olvane::BundleContents {

// The most that one of a bundle's templates may hold; the largest of the game's own is a few dozen kilobytes.
inline constexpr std::size_t MAX_TEMPLATE_BYTES = 1 << 20;

// The pictures' bytes and the parsed templates of a bundle's entries, in their order, up to one that cannot be read.
struct ReadAhead {
  struct Entry {
    std::string name;
    std::string picture;
    TemplateNode::Pointer root;
  };
  std::vector<Entry> entries;
  // Why the entry after them could not be read; the bundle is then deleted at its first use, as it is when it is read
  // then.
  std::string failure;
};

// Reads what the bundle's entries hold into `bundle.readAhead`, on any thread, so that the frame that mounts it or
// takes a picture of it reads nothing itself.
void ReadAll(AssetBundle& bundle);

// As a picture or as a template.
bool Contains(const AssetBundle& bundle, const std::string& name);
TexturePtr LoadTexture(const AssetBundle& bundle, const std::string& name);
Template LoadTemplate(const AssetBundle& bundle, const std::string& name);
// The template "main", or else the only one.
Template LoadMainTemplate(const AssetBundle& bundle);

// Reads a bundle's entries a few at a time, so that a large one can be taken in over several frames before its first
// use. Nothing is known under its names until the last entry is read; a damaged entry deletes the bundle and leaves
// it to be loaded as usual.
class Mounting {
 public:
  explicit Mounting(std::shared_ptr<AssetBundle> bundle);
  Mounting(Mounting&&) noexcept;
  ~Mounting();

  // Reads entries until about `bytes` have been read. False once the whole bundle is in.
  bool Step(std::size_t bytes);

 private:
  struct Progress;
  std::unique_ptr<Progress> progress;
};

}  // namespace olvane::BundleContents
