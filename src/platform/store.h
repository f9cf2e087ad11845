#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"

namespace olvane {

// The platform's store, which takes the player's money for consumable products.
class Store {
 public:
  NESTED_ENUM(Failure, UserCancelled, DuplicateTransaction, Unknown);
  // A purchase that is left pending is reported again at the next start.
  enum class Processing { Complete, Pending };
  // The longest purchase that the desktop form reads back from the data folder: many times what one holds, a product's
  // name and a receipt of a few hundred bytes.
  static constexpr std::size_t MOST_ORDER_BYTES = std::size_t{64} << 10;

  struct Configuration {
    std::string publicKey;
    std::vector<std::string> consumableIds;
  };

  struct Product {
    std::string id;
    bool availableToPurchase = true;
    // JSON; empty until it has been bought.
    std::string receipt;
  };

  struct Listener {
    std::function<void()> onInitialized;
    std::function<void(const std::string& reason)> onInitializeFailed;
    std::function<Processing(const Product&)> processPurchase;
    std::function<void(const Product&, Failure)> onPurchaseFailed;
  };

  using Prompt = std::function<void(const std::string& productId, std::function<void(bool confirmed)> answer)>;

  // The desktop form, in which no money moves, unless `Use` has put another in its place for this run.
  static Store& Current();
  static void Use(std::unique_ptr<Store> store);

  virtual ~Store() = default;

  // Whether its purchases take the player's real money: the desktop form's take none.
  virtual bool TakesMoney() const { return true; }
  // How to ask the player, for a store that has no window of its own.
  virtual void SetPrompt(Prompt prompt) {}
  // Once ready, it reports the purchases that earlier runs left unfinished.
  virtual void Initialize(Configuration configuration, Listener listener) = 0;
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
};

}  // namespace olvane
