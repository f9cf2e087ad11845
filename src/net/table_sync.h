#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/data.h"

namespace olvane {

// An answer as it was decoded, and the bytes of each table it reloads as they arrived, by the table's long name.
struct DecodedAnswer {
  Data answer;
  std::map<std::string, std::string> rawTables;
};

// Decodes the bytes of an answer. It runs apart from the frames, so it holds nothing of the run but what it was
// made with, and throws `DataError` as the reader does.
using AnswerDecoder = std::function<DecodedAnswer(std::string body)>;

// What a request to the game server needs of the local tables. The application fills it.
class TableSync {
 public:
  // Throws until `Use` has been called in this run.
  static TableSync& Current();
  static void Use(std::unique_ptr<TableSync> tables);

  virtual ~TableSync() = default;

  // Short name and version of each table that is held.
  virtual std::vector<std::pair<std::string, std::string>> LoadedVersions() = 0;
  // What decodes an answer, holding no more than `maxValues` values.
  virtual AnswerDecoder Decoder(std::size_t maxValues) = 0;
  // Takes over the tables of a decoded answer. Gives none, and drops the cache, when a checksum is wrong.
  virtual std::optional<Data> Receive(DecodedAnswer decoded) = 0;
};

}  // namespace olvane
