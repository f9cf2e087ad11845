#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace olvane {

// A whole PNG whose header, its checksum mended, claims another size, as a few hundred bytes from a hostile server can.
inline std::string WithHeaderClaiming(std::string png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const std::uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
  return png;
}

// The same of a picture of `data`.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height,
                               const Bitmap& data = Bitmap(4, 4, {255, 0, 0, 255})) {
  return WithHeaderClaiming(data.EncodePng(), width, height);
}

}  // namespace olvane
