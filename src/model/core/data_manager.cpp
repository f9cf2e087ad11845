/*
 * Passes values between screens through two keyed stores and starts the table requests. A value
 * leaves its store as it is read, so a second read finds nothing.
 */
#include "model/core/data_manager.h"

#include "framework/debug.h"
#include "model/account/init_api.h"
#include "model/core/model_loader.h"

namespace olvane {
namespace {

// Catches the failure so that the request still goes out. Clearing the versions also deletes the
// cached files, so the next load does not meet the same damage.
void LoadCacheOrClearIt() {
  try {
    ModelLoader::LoadFromCache();
  } catch (const std::exception& error) {
    Debug::LogWarning(std::string("The cache of the tables is damaged: ") + error.what());
    ModelLoader::ClearVersions();
  }
}

void FinishedRequestReloadData(const Data& answer) {
  if (answer == nullptr) Debug::Log("data = null");
}

}  // namespace

DEFINE_COMPONENT(DataManager);

std::optional<Params> DataManager::GetBeforeSceneParam(std::string_view key) {
  auto value = beforeSceneDataCache.Find<Params>(key);
  beforeSceneDataCache.Remove(key);
  return value;
}

Param DataManager::PopStoredData(std::string_view key) {
  Param value = _temporaryStoredDataCache[key];
  _temporaryStoredDataCache.Remove(key);
  return value;
}

Request DataManager::RequestReloadData() {
  // Must precede the request, which reports the versions the cache gave back.
  LoadCacheOrClearIt();
  return InitApi::Reload(FinishedRequestReloadData);
}

Request DataManager::RequestMasterData() {
  LoadCacheOrClearIt();
  return InitApi::Master();
}

}  // namespace olvane
