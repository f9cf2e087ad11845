#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "platform/http.h"

// What the downloads of pictures and of atlases share. A file that exists counts as complete, so none is kept that
// is not a whole picture.
namespace olvane::PictureFiles {

// One of the two is empty.
struct Fetched {
  std::string bytes;
  std::string error;
};

// Of a picture, whose transfer fails when what arrives is no whole picture: that is checked apart from the frames, as
// it decodes the picture.
HttpRequest Request(std::string url);
// Fails also when the request stalls, and when what arrives is no whole picture.
Coroutine<Fetched> Fetch(Host host, std::string url);
// The same for a transfer of `Request` that has started already.
Coroutine<Fetched> Fetch(Host host, std::shared_ptr<HttpTransfer> transfer, std::string url);
// Of a list of pictures, to be taken up in its order.
HttpQueue Queue(const std::vector<std::string>& urls);
// Null when the file is missing or damaged. A damaged one is deleted, so that it is fetched again.
TexturePtr Load(const std::filesystem::path& file);
bool Exists(const std::filesystem::path& file);

}  // namespace olvane::PictureFiles
