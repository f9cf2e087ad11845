#include "engine/content/bundle_contents.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/animation/clip.h"
#include "engine/content/template_expander.h"
#include "engine/render/atlas.h"
#include "platform/crypto.h"
#include "platform/http.h"

namespace olvane::BundleContents {
namespace {

constexpr std::string_view PICTURE = ".png";
constexpr std::string_view XML = ".xml";
// Parsing a template costs about as much as reading this many bytes of a picture.
constexpr std::size_t XML_WEIGHT = 64 << 10;

PerRun<std::set<std::string>> mounted;

// What "./" stands for. It keeps the names of different bundles, and of different versions, apart.
std::string PrefixOf(const AssetBundle& bundle) { return "bundle_" + Md5Hex(bundle.File().string()) + "/"; }

std::string Stem(const std::string& entry) { return entry.substr(0, entry.rfind('.')); }

void Discard(const AssetBundle& bundle, const std::exception& error) {
  Log::Error(error.what());
  std::error_code ignored;
  std::filesystem::remove(bundle.File(), ignored);
}

std::string ReadPictureBytes(const AssetBundle& bundle, const std::string& entry) {
  // The picture's own chunk checksums are checked as its size is read. No larger than a picture that is downloaded.
  return bundle.Read(entry, AssetBundle::Check::ByContent, HttpClient::Limits(HttpKind::Picture).maxBytes);
}

TexturePtr AsPicture(std::string bytes, const std::string& entry) {
  const TexturePtr texture = Texture::FromBytes(std::move(bytes));
  if (!texture) throw std::runtime_error("The bundle's " + entry + " is no picture");
  return texture;
}

// The entry read ahead, if it was and has not been taken.
const ReadAhead::Entry* AheadOf(const AssetBundle& bundle, const std::string& entry) {
  if (!bundle.readAhead) return nullptr;
  const auto found = std::ranges::find(bundle.readAhead->entries, entry, &ReadAhead::Entry::name);
  return found != bundle.readAhead->entries.end() && !found->picture.empty() ? &*found : nullptr;
}

TexturePtr ReadPicture(const AssetBundle& bundle, const std::string& entry, std::size_t* bytes = nullptr) {
  const ReadAhead::Entry* ahead = AheadOf(bundle, entry);
  std::string read = ahead ? ahead->picture : ReadPictureBytes(bundle, entry);
  if (bytes) *bytes = read.size();
  const TexturePtr texture = AsPicture(std::move(read), entry);
  // A picture whose header names more than its data holds passes the checksums and draws blank: its bundle goes as a
  // damaged one does, so that the next time it is fetched again; unless a download has put a new one in its place.
  std::error_code unread;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(bundle.File(), unread);
  texture->WhenRefused([file = bundle.File(), written] {
    std::error_code ignored;
    if (std::filesystem::last_write_time(file, ignored) == written) std::filesystem::remove(file, ignored);
  });
  return texture;
}

TemplateNode::Pointer ReadXml(const AssetBundle& bundle, const std::string& entry) {
  const std::string prefix = PrefixOf(bundle);
  // No larger than any template needs to be.
  const std::string xml = bundle.Read(entry, AssetBundle::Check::Archive, MAX_TEMPLATE_BYTES);
  // Written anew in one pass: a replacement in place moves all that follows it, and a template of the size limit made
  // of nothing but names of its own bundle took seconds.
  std::string named;
  named.reserve(xml.size());
  std::size_t copied = 0;
  for (std::size_t at = xml.find("./"); at != xml.npos; at = xml.find("./", at + 1)) {
    if (at > 0 && std::string_view("\"' ").find(xml[at - 1]) != xml.npos) {
      named.append(xml, copied, at - copied).append(prefix);
      copied = at + 2;
    }
  }
  named.append(xml, copied);
  return TemplateNode::Parse(named, entry);
}

AtlasPtr AsSprite(const std::string& name, const TexturePtr& texture) {
  const auto table = std::make_shared<SpriteTable>();
  table->size = {texture->Width(), texture->Height()};
  table->sprites[name] = {{0, 0, texture->Width(), texture->Height()}};
  return std::make_shared<Atlas>(name, table, texture);
}

// What has been read of a bundle, and what is left.
struct Reading {
  explicit Reading(const AssetBundle& bundle) : prefix(PrefixOf(bundle)), entries(bundle.Names()) {}

  // The next entry, and its size. Throws when it cannot be read.
  std::size_t Next(const AssetBundle& bundle) {
    if (const std::shared_ptr<ReadAhead>& ahead = bundle.readAhead) return NextReadAhead(*ahead);
    const std::string& entry = entries[next++];
    std::size_t bytes = 0;
    if (entry.ends_with(PICTURE))
      pictures.push_back(AsSprite(prefix + Stem(entry), ReadPicture(bundle, entry, &bytes)));
    if (entry.ends_with(XML)) {
      files.emplace_back(prefix + Stem(entry), ReadXml(bundle, entry));
      bytes = files.back().second ? XML_WEIGHT : 0;
    }
    return bytes;
  }

  // The same of what was read ahead, in the same order, taken once: a bundle is mounted once.
  std::size_t NextReadAhead(ReadAhead& ahead) {
    if (next >= ahead.entries.size()) {
      throw std::runtime_error(ahead.failure.empty() ? "The bundle changed after it was read" : ahead.failure);
    }
    const std::string& entry = entries[next];
    ReadAhead::Entry& read = ahead.entries[next++];
    std::size_t bytes = read.picture.size();
    if (entry.ends_with(PICTURE))
      pictures.push_back(AsSprite(prefix + Stem(entry), AsPicture(std::move(read.picture), entry)));
    if (entry.ends_with(XML)) {
      files.emplace_back(prefix + Stem(entry), read.root);
      bytes = read.root ? XML_WEIGHT : 0;
    }
    return bytes;
  }
  bool IsDone() const { return next == entries.size(); }

  // Makes everything read known under the bundle's prefix.
  void Commit() {
    if (!mounted->insert(prefix).second) return;
    for (const AtlasPtr& picture : pictures) Atlases::Add(picture);
    for (const auto& [path, root] : files) {
      if (root->name == "Clips") {
        Clips::Add(*root);
      } else {
        AddTemplateFile(Template::NormalizePath(path), root);
      }
    }
  }

  const std::string prefix;
  const std::vector<std::string> entries;
  std::size_t next = 0;
  std::vector<AtlasPtr> pictures;
  std::vector<std::pair<std::string, TemplateNode::Pointer>> files;
};

// Makes everything in the bundle known under its prefix: all of it, or nothing when an entry cannot be read.
void Mount(const AssetBundle& bundle) {
  if (mounted->contains(PrefixOf(bundle))) return;
  Reading read(bundle);
  while (!read.IsDone()) read.Next(bundle);
  read.Commit();
}

}  // namespace

struct Mounting::Progress {
  std::shared_ptr<AssetBundle> bundle;
  Reading read;
};

Mounting::Mounting(std::shared_ptr<AssetBundle> bundle) {
  if (bundle && !mounted->contains(PrefixOf(*bundle))) {
    const AssetBundle& opened = *bundle;
    progress.reset(new Progress{std::move(bundle), Reading(opened)});
  }
}

Mounting::Mounting(Mounting&&) noexcept = default;
Mounting::~Mounting() = default;

bool Mounting::Step(std::size_t bytes) {
  if (!progress) return false;
  try {
    for (std::size_t taken = 0; taken < bytes && !progress->read.IsDone();)
      taken += progress->read.Next(*progress->bundle);
  } catch (const std::runtime_error& error) {
    Discard(*progress->bundle, error);
    progress = nullptr;
    return false;
  }
  if (!progress->read.IsDone()) return true;
  progress->read.Commit();
  progress = nullptr;
  return false;
}

void ReadAll(AssetBundle& bundle) {
  const auto ahead = std::make_shared<ReadAhead>();
  try {
    for (const std::string& entry : bundle.Names()) {
      ReadAhead::Entry read{.name = entry, .picture = {}, .root = nullptr};
      if (entry.ends_with(PICTURE)) read.picture = ReadPictureBytes(bundle, entry);
      if (entry.ends_with(XML)) read.root = ReadXml(bundle, entry);
      ahead->entries.push_back(std::move(read));
    }
  } catch (const std::runtime_error& error) {
    ahead->failure = error.what();
  }
  bundle.readAhead = ahead;
}

bool Contains(const AssetBundle& bundle, const std::string& name) {
  return bundle.Contains(name + std::string(PICTURE)) || bundle.Contains(name + std::string(XML));
}

TexturePtr LoadTexture(const AssetBundle& bundle, const std::string& name) {
  const std::string entry = name + std::string(PICTURE);
  try {
    if (!bundle.Contains(entry)) return nullptr;
    // A mounted bundle holds its pictures already: every use shares that texture, read and decoded once.
    if (mounted->contains(PrefixOf(bundle))) {
      if (const AtlasPtr atlas = Atlases::Holding(PrefixOf(bundle) + name)) return atlas->GetTexture();
    }
    return ReadPicture(bundle, entry);
  } catch (const std::runtime_error& error) {
    Discard(bundle, error);
    return nullptr;
  }
}

Template LoadTemplate(const AssetBundle& bundle, const std::string& name) {
  if (!bundle.Contains(name + std::string(XML))) return nullptr;
  try {
    Mount(bundle);
    return Template::Find(PrefixOf(bundle) + name);
  } catch (const std::runtime_error& error) {
    Discard(bundle, error);
    return nullptr;
  }
}

Template LoadMainTemplate(const AssetBundle& bundle) {
  if (const Template main = LoadTemplate(bundle, "main")) return main;
  std::vector<Template> templates;
  for (const std::string& entry : bundle.Names()) {
    if (!entry.ends_with(XML)) continue;
    if (const Template found = LoadTemplate(bundle, Stem(entry))) templates.push_back(found);
  }
  return templates.size() == 1 ? templates.front() : nullptr;
}

}  // namespace olvane::BundleContents
