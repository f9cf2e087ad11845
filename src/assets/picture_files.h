#pragma once

#include <filesystem>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

// What the downloads of pictures and of atlases share. A file that exists counts as complete, so none is kept that
// is not a whole picture.
namespace olvane::PictureFiles {

// The bytes at an address. Empty when the request fails or stalls, or when they are no whole picture.
Coroutine<std::string> Fetch(Host host, std::string url);
// Null when the file is missing or damaged. A damaged one is deleted, so that it is fetched again.
TexturePtr Load(const std::filesystem::path& file);
bool Exists(const std::filesystem::path& file);

}  // namespace olvane::PictureFiles
