#pragma once

#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/content/template.h"
#include "engine/render/texture.h"

// Loads from a bundle by short name. What has been loaded outlives the bundle, and what it lacks is null.
//
// In a bundle's templates, a value "./name" names a picture (as a sprite), a template or a clip of the same bundle.
// A damaged bundle is deleted, so that it is fetched again.
namespace olvane::BundleContents {

// As a picture or as a template.
bool Contains(const AssetBundle& bundle, const std::string& name);
TexturePtr LoadTexture(const AssetBundle& bundle, const std::string& name);
Template LoadTemplate(const AssetBundle& bundle, const std::string& name);
// The template "main", or else the only one.
Template LoadMainTemplate(const AssetBundle& bundle);

}  // namespace olvane::BundleContents
