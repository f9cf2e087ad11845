/*
 * Packs JSON to MessagePack and decodes it with MessagePackReader, so test data passes through the
 * same reader as packed answers.
 */
#include "tests/support/json_data.h"

#include <nlohmann/json.hpp>

#include "net/message_pack_reader.h"

namespace olvane {

std::string PackJson(std::string_view json) {
  std::string bytes;
  nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json), bytes);
  return bytes;
}

Data JsonData(std::string_view json) { return MessagePackReader::Unpack(PackJson(json)); }

}  // namespace olvane
