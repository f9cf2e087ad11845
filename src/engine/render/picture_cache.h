#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

// Decoded pictures on disk, in the data folder: the premultiplied pixels of a level, as a frame draws them, so that a
// start needs neither to decode a picture file nor to halve its levels again. Reading one back costs a copy.
//
// A key names what the pixels are made of, so a picture file that changes is a new key and its old entries are never
// read again: they are dropped, the least lately used first, once the folder grows past its limit. An entry records
// the key and level it was made for and a checksum of all it holds; one that is cut short, damaged, of another size
// or made for another key is deleted and made again.
namespace olvane::PictureCache {

// Smaller levels are quicker to make than to read.
constexpr int MIN_PIXELS = 1 << 16;
// What the folder may hold before it is trimmed.
constexpr std::uintmax_t LIMIT_BYTES = std::uintmax_t{512} << 20;

// The key of the pixels of a picture file: a hash of all its bytes.
std::string KeyOf(std::string_view fileBytes);

// Empty when the entry is missing, or does not hold a bitmap of `size`.
std::optional<Bitmap> Read(const std::string& key, int level, PixelSize size);
// Does nothing for a bitmap below `MIN_PIXELS`. A failure to write only leaves the entry out.
void Write(const std::string& key, int level, const Bitmap& pixels);

}  // namespace olvane::PictureCache
