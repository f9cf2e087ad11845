/*
 * Decodes an answer, checks its guarded tables, then loads and stores them.
 */
#include "model/core/model_table_sync.h"

#include "model/core/model_loader.h"

namespace olvane {

std::vector<std::pair<std::string, std::string>> ModelTableSync::LoadedVersions() {
  const auto& versions = ModelLoader::LoadedVersions();
  return {versions.begin(), versions.end()};
}

AnswerDecoder ModelTableSync::Decoder(std::size_t maxValues) {
  // The capture keeps each reloaded table's bytes as they arrived, which the checksum and the
  // cache need.
  return [maxValues](std::string body) {
    ModelLoader::ReloadCapture capture;
    Data answer = MessagePackReader::Unpack(std::move(body), &capture, maxValues);
    return DecodedAnswer{std::move(answer), std::move(capture.RawData())};
  };
}

std::optional<Data> ModelTableSync::Receive(DecodedAnswer decoded) {
  // Checked before loading, so a mismatch replaces no table; the cache and versions are dropped.
  if (!ModelLoader::VerifyChecksum(decoded.answer, decoded.rawTables)) {
    ModelLoader::ClearVersions();
    return std::nullopt;
  }
  auto loaded = ModelLoader::LoadFrom(decoded.answer);
  // Follows `LoadFrom`, which sets the versions that are saved with the bytes.
  ModelLoader::CreateSaveCoroutine(std::move(loaded), std::move(decoded.rawTables));
  return decoded.answer;
}

}  // namespace olvane
