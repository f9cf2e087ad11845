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
  // Each value takes sixteen bytes once decoded, where a number may take one byte in the document: a document made of
  // the smallest values would hold sixteen times its size. The game's largest answers hold a value in six bytes or so;
  // this many are what a document of the answers' size limit holds at four bytes a value.
  static constexpr std::size_t MAX_VALUES = std::size_t{16} << 20;

  // Decodes the first value of `bytes`. Throws `DataError` for a truncated or too deep document, one that holds more
  // than `maxValues` values in its containers, a repeated key and an unsigned number beyond the signed 64-bit range.
  // Nil, the never-used type byte 0xc1 and every extension (fixed or sized) read as nil.
  static Data Unpack(std::string bytes, MapCapture* capture = nullptr, std::size_t maxValues = MAX_VALUES);
  static Data Unpack(std::shared_ptr<const std::string> bytes, MapCapture* capture = nullptr,
                     std::size_t maxValues = MAX_VALUES);
};

}  // namespace olvane
