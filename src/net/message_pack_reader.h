#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/data.h"

namespace olvane {

// Receives the raw bytes of chosen map entries while a document is decoded.
class MapCapture {
 public:
  // The keys of the enclosing entries, outermost first, ending with the entry's own. A key that is no text is empty.
  using Levels = std::span<const std::string_view>;

  virtual ~MapCapture() = default;

  // Asked for every map entry before its value is read.
  virtual bool Capture(Levels levels) = 0;
  // The whole encoding of the value of an entry that `Capture` asked for.
  virtual void Captured(Levels levels, std::string_view bytes) = 0;
};

// Decodes MessagePack. Texts are not copied: the result keeps the input alive and views them in place.
class MessagePackReader {
 public:
  static constexpr int MAX_DEPTH = 512;

  // Decodes the first value of `bytes`. Throws `DataError` for a truncated or too deep document, a repeated key and an
  // unsigned number beyond the signed 64-bit range. Nil, the never-used type byte 0xc1 and every extension (fixed or
  // sized) read as nil.
  static Data Unpack(std::string bytes, MapCapture* capture = nullptr);
  static Data Unpack(std::shared_ptr<const std::string> bytes, MapCapture* capture = nullptr);
};

}  // namespace olvane
