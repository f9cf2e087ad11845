/*
 * Plays a store in which nothing is paid: a confirmed purchase becomes an order file, and the
 * listener is then told of it. Buy writes the file and Report reads it back, removing it only when
 * the listener answers Complete. Initialize reports the files still lying there, so a purchase
 * outlasts a restart. SetPrompt and Initialize have to come before InitiatePurchase, which uses
 * the prompt, the listener and the folder.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "base/log.h"
#include "base/per_run.h"
#include "base/random.h"
#include "base/wall_clock.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/store.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;

constexpr char ORDER_EXTENSION[] = ".order";

// Nests JSON as text: `data` is a string within the payload, itself a string within the receipt,
// so a reader parses three times. The digest covers the exact text of `data`, not a newly
// formatted copy.
std::string MakeReceipt(const std::string& productId, const std::string& orderId, std::int64_t milliseconds) {
  const std::string data =
      nlohmann::json{{"orderId", orderId},           {"packageName", "olvane"}, {"productId", productId},
                     {"purchaseTime", milliseconds}, {"purchaseState", 0},      {"purchaseToken", Md5Hex(orderId)}}
          .dump();
  // A digest stands where a real store puts its signature.
  const std::string payload = nlohmann::json{{"json", data}, {"signature", Md5Hex(data)}}.dump();
  return nlohmann::json{{"Store", "Desktop"}, {"TransactionID", orderId}, {"Payload", payload}}.dump();
}

// Keeps each purchase in a file, a line with its product and then its receipt, until the game calls it complete.
class DesktopStore final : public Store {
 public:
  bool TakesMoney() const override { return false; }
  void SetPrompt(Prompt value) override { prompt = std::move(value); }

  void Initialize(Configuration configuration, Listener newListener) override {
    productIds = std::move(configuration.consumableIds);
    listener = std::move(newListener);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return listener.onInitializeFailed(error.message());
    // Comes before the old orders, so the listener knows the store is ready when processPurchase
    // reaches it.
    listener.onInitialized();

    // Listed in full first, because Report removes files from this folder. Names start with the
    // time in milliseconds, so while those numbers have equally many digits, sorting puts older
    // purchases first.
    std::vector<fs::path> orders(fs::directory_iterator(folder), {});
    std::ranges::sort(orders);
    for (const fs::path& order : orders) {
      if (order.extension() == ORDER_EXTENSION) Report(order);
    }
  }

  std::optional<Product> FindProduct(const std::string& id) const override {
    return std::ranges::count(productIds, id) > 0 ? std::optional(Product{id}) : std::nullopt;
  }

  void InitiatePurchase(const Product& product) override {
    // The product is copied since the answer may come later; the store itself is held by pointer
    // and must still exist then.
    prompt(product.id, [this, product](bool confirmed) {
      confirmed ? Buy(product) : listener.onPurchaseFailed(product, Failure::UserCancelled);
    });
  }

 private:
  void Buy(const Product& product) {
    const std::int64_t now = (WallClock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
    // The random part tells apart purchases of the same millisecond; 42 is written as 0042.
    const std::string orderId = fmt::format("DEV-{}-{:04}", now, Random::Range(0, 10000));
    const fs::path order = folder / (orderId + ORDER_EXTENSION);
    try {
      // The order is on disk before the listener hears of it, so if the game ends in between, the
      // next Initialize reports it.
      WriteAllBytes(order, product.id + "\n" + MakeReceipt(product.id, orderId, now));
    } catch (const std::exception&) {
      return listener.onPurchaseFailed(product, Failure::Unknown);
    }
    // Outside the `try`, so an exception from the listener is not taken for a failed purchase.
    Report(order);
  }

  // An order that is no regular file, or larger than any, is left where it lies and never reported.
  void Report(const fs::path& order) {
    std::string text;
    try {
      text = ReadAllBytes(order, MOST_ORDER_BYTES);
    } catch (const std::system_error& error) {
      return Log::Warning(fmt::format("Left an order that cannot be read: {}", error.what()));
    }
    const std::size_t lineEnd = text.find('\n');
    // "coins", a line break and a receipt give the id "coins" and the receipt without the break.
    const Product product{.id = text.substr(0, lineEnd), .receipt = text.substr(lineEnd + 1)};
    std::error_code ignored;  // The purchase is then only reported once more.
    // Any other answer keeps the file, so the listener can be given the same order again after the
    // next Initialize.
    if (listener.processPurchase(product) == Processing::Complete) fs::remove(order, ignored);
  }

  const fs::path folder = PrivateDataFolder() / "store";
  Prompt prompt;
  Listener listener;
  std::vector<std::string> productIds;
};

PerRun<std::unique_ptr<Store>> current;

}  // namespace

Store& Store::Current() {
  if (!*current) *current = std::make_unique<DesktopStore>();
  return **current;
}

void Store::Use(std::unique_ptr<Store> store) { *current = std::move(store); }

}  // namespace olvane
