#include "engine/content/bundle_contents.h"

#include <set>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/animation/clip.h"
#include "engine/content/template_expander.h"
#include "engine/render/atlas.h"
#include "platform/crypto.h"

namespace olvane::BundleContents {
namespace {

constexpr std::string_view PICTURE = ".png";
constexpr std::string_view XML = ".xml";

PerRun<std::set<std::string>> mounted;

// What "./" stands for. It keeps the names of different bundles, and of different versions, apart.
std::string PrefixOf(const AssetBundle& bundle) { return "bundle_" + Md5Hex(bundle.File().string()) + "/"; }

std::string Stem(const std::string& entry) { return entry.substr(0, entry.rfind('.')); }

void Discard(const AssetBundle& bundle, const std::exception& error) {
  Log::Error(error.what());
  std::error_code ignored;
  std::filesystem::remove(bundle.File(), ignored);
}

TexturePtr ReadPicture(const AssetBundle& bundle, const std::string& entry) {
  const TexturePtr texture = Texture::FromBytes(bundle.Read(entry));
  if (!texture) throw std::runtime_error("The bundle's " + entry + " is no picture");
  return texture;
}

TemplateNode::Pointer ReadXml(const AssetBundle& bundle, const std::string& entry) {
  const std::string prefix = PrefixOf(bundle);
  std::string xml = bundle.Read(entry);
  for (std::size_t at = xml.find("./"); at != xml.npos; at = xml.find("./", at + 1)) {
    if (at > 0 && std::string_view("\"' ").find(xml[at - 1]) != xml.npos) xml.replace(at, 2, prefix);
  }
  return TemplateNode::Parse(xml, entry);
}

AtlasPtr AsSprite(const std::string& name, const TexturePtr& texture) {
  const auto table = std::make_shared<SpriteTable>();
  table->size = {texture->Width(), texture->Height()};
  table->sprites[name] = {{0, 0, texture->Width(), texture->Height()}};
  return std::make_shared<Atlas>(name, table, texture);
}

// Makes everything in the bundle known under its prefix: all of it, or nothing when an entry cannot be read.
void Mount(const AssetBundle& bundle) {
  const std::string prefix = PrefixOf(bundle);
  if (mounted->contains(prefix)) return;
  std::vector<AtlasPtr> pictures;
  std::vector<std::pair<std::string, TemplateNode::Pointer>> files;
  for (const std::string& entry : bundle.Names()) {
    if (entry.ends_with(PICTURE)) pictures.push_back(AsSprite(prefix + Stem(entry), ReadPicture(bundle, entry)));
    if (entry.ends_with(XML)) files.emplace_back(prefix + Stem(entry), ReadXml(bundle, entry));
  }

  mounted->insert(prefix);
  for (const AtlasPtr& picture : pictures) Atlases::Add(picture);
  for (const auto& [path, root] : files) {
    if (root->name == "Clips") {
      Clips::Add(*root);
    } else {
      AddTemplateFile(Template::NormalizePath(path), root);
    }
  }
}

}  // namespace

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
