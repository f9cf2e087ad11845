#pragma once

#include <optional>
#include <string_view>

#include "base/params.h"
#include "framework/ks_singleton_component.h"
#include "net/api.h"

namespace olvane {

// Carries values from one screen to a later one, across scene changes, and fills the tables at start-up.
class DataManager : public KsSingletonComponent<DataManager> {
  COMPONENT(DataManager, KsSingletonComponent);

 public:
  void SetBeforeSceneParam(std::string_view key, Params value) { beforeSceneDataCache.Set(key, value); }
  // Gives the parameters once.
  std::optional<Params> GetBeforeSceneParam(std::string_view key);

  void PushStoredData(std::string_view key, Param value) { _temporaryStoredDataCache.Set(key, std::move(value)); }
  // None when nothing is stored.
  Param PopStoredData(std::string_view key);

  // Each loads the cache and then asks the server for what has changed: all tables, or the master tables.
  Request RequestReloadData();
  Request RequestMasterData();

 private:
  Params beforeSceneDataCache;
  Params _temporaryStoredDataCache;
};

}  // namespace olvane
