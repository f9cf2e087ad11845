#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/data.h"

namespace olvane {

// Rows of an answer, kept in a few bytes each for as long as a battle lasts. A row's keys are numbered once; a value
// that equals the one of the same key in the row before takes a byte, and small numbers and short texts lie in their
// tag. Every 32nd row stands alone, so that making a row again reads at most 32. Binary values come back as arrays of
// their bytes.
class PackedRows {
 public:
  // A row that is not a map is refused: false.
  bool Add(const Data& row);
  Data operator[](std::size_t index) const;
  std::size_t Size() const { return starts.size(); }
  // What the rows take, with the room kept for the next.
  std::size_t Bytes() const;

 private:
  struct Reader;

  std::uint32_t KeyNumber(const std::string& key);
  void Write(std::string& out, const Data& value) const;
  Data Read(Reader& in) const;

  std::vector<std::string> chunks;    // each filled up to its reserved room
  std::vector<std::uint32_t> starts;  // chunk number << CHUNK_BITS | place in the chunk
  std::vector<std::string> keys;
  // While packing: the keys of the last row, and the last value of each key since the last row that stands alone.
  std::vector<std::uint32_t> lastKeys;
  std::vector<std::string> lastValues;
  std::vector<bool> hasLastValue;
};

}  // namespace olvane
