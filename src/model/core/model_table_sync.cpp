#include "model/core/model_table_sync.h"

#include "model/core/model_loader.h"

namespace olvane {

std::vector<std::pair<std::string, std::string>> ModelTableSync::LoadedVersions() {
  const auto& versions = ModelLoader::LoadedVersions();
  return {versions.begin(), versions.end()};
}

std::optional<Data> ModelTableSync::Receive(std::string body) {
  ModelLoader::ReloadCapture capture;
  const Data answer = MessagePackReader::Unpack(std::move(body), &capture);
  if (!ModelLoader::VerifyChecksum(answer, capture.RawData())) {
    ModelLoader::ClearVersions();
    return std::nullopt;
  }
  auto loaded = ModelLoader::LoadFrom(answer);
  ModelLoader::CreateSaveCoroutine(std::move(loaded), std::move(capture.RawData()));
  return answer;
}

}  // namespace olvane
