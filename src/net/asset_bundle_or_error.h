#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/asset_bundle.h"

namespace olvane {

// The outcome of a request for a bundle: the bundle, or the message to show.
class AssetBundleOrError {
 public:
  AssetBundleOrError() = default;
  explicit AssetBundleOrError(std::shared_ptr<olvane::AssetBundle> bundle) : assetBundle(std::move(bundle)) {}
  explicit AssetBundleOrError(std::string error) : error_(std::move(error)) {}

  const std::shared_ptr<olvane::AssetBundle>& AssetBundle() const { return assetBundle; }
  const std::optional<std::string>& Error() const { return error_; }

 private:
  std::shared_ptr<olvane::AssetBundle> assetBundle;
  std::optional<std::string> error_;
};

}  // namespace olvane
