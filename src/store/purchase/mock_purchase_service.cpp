/*
 * Plays the part of a platform store without any payment, answering PurchaseManager after short
 * waits. A settings file read once per run chooses which outcome is played, such as success, a
 * failed purchase or purchases being unavailable. Receipts are filled with random text, and
 * results go back through the same manager calls that report products, purchases and failures.
 */
#include "store/purchase/mock_purchase_service.h"

#include <fstream>
#include <map>

#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "platform/paths.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

using Case = PurchaseMockSetting::PurchaseMockCase;

constexpr float LIST_SECONDS = 1, PAY_SECONDS = 2, REPORT_SECONDS = 0.2f;

// The optional tells "not read yet" from "read, but empty", so a missing file is not opened again
// on each question.
PerRun<std::optional<std::map<std::string, std::string>>> key2value;

std::string RandomText(int length) {
  constexpr std::string_view ALPHABET = "1234567890abcdefghijklnmopqrstuvwxz";
  std::string text;
  while (std::ssize(text) < length) text += ALPHABET[Random::Range(0, static_cast<int>(ALPHABET.size()))];
  return text;
}

PurchaseReceiptObject CreateDummyPurchase(const std::string& productId, bool succesed) {
  const std::string transactionId = RandomText(15);
  // The outer braces are joined on outside Format, which uses braces for its own placeholders.
  return {.Receipt = "{" + Format("transaction_id:{0},receipt:{1}", transactionId, RandomText(31)) + "}",
          .TransactionId = transactionId,
          .OrderId = RandomText(10),
          .ProductId = productId,
          .IsSuccessed = succesed};
}

}  // namespace

// Reads the file on the first call. Lines that don't split into exactly two parts at the comma are
// passed over. A repeated key ends the reading: that call gives the default, and later ones answer
// from the lines read before it.
std::string PurchaseMockSetting::Get(const std::string& key, const std::string& defaultValue) {
  auto& table = *key2value;
  if (!table) {
    table.emplace();
    std::ifstream file(Paths::Content() / "PurchaseMockSettings.txt");
    for (std::string line; std::getline(file, line);) {
      const std::vector<std::string> parts = Split(line, ',');
      if (parts.size() == 2 && !table->emplace(parts[0], parts[1]).second) return defaultValue;
    }
  }
  return table->contains(key) ? table->at(key) : defaultValue;
}

Case PurchaseMockSetting::MockCase() {
  // A missing entry counts as 1 and text that is no number as 0; a number outside the range of
  // cases becomes Success.
  const auto given = static_cast<Case>(TryParseInt(Get(PURCHASE_CASE_KEY, "1")).value_or(0));
  return given >= Case::Success && given <= Case::CantPurchaseFeature ? given : Case::Success;
}

DEFINE_COMPONENT(MockPurchaseService);

bool MockPurchaseService::CanPurchasing() const { return PurchaseMockSetting::MockCase() != Case::CantPurchaseFeature; }

Routine MockPurchaseService::ListProducts() {
  co_await Seconds(LIST_SECONDS);
  std::vector<PurchaseManager::PlatformProductInfo> products;
  for (const Rec<Purchase>& product : Purchase::ByOS()) {
    // A product without a currency is still listed, with an empty text in its place.
    products.push_back({product->ProductId, product->Currency ? ToText(*product->Currency) : ""});
  }
  co_await _manager->ReceivedtPurchaseProductList(products, {});
}

void MockPurchaseService::StartPurchase(const std::string& productId) {
  // This case shows itself only when a purchase is started; ListProducts delivers its list
  // regardless.
  if (PurchaseMockSetting::MockCase() == Case::FailedLoadProductionList) {
    _manager->FailedReceivedProducts("not found transaction. by mock");
    // That report finishes nothing, and would leave the loading indicator up.
    return _manager->FailedPurchase("");
  }
  Buy(productId);
}

// Takes the id by value because the coroutine runs on after StartPurchase has returned, when a
// reference might no longer be valid.
Routine MockPurchaseService::Buy(std::string productId) {
  co_await Seconds(PAY_SECONDS);
  if (PurchaseMockSetting::MockCase() == Case::Failed) {
    co_return _manager->FailedPurchase("failed purchase on platforms, by mock.");
  }
  const PurchaseReceiptObject receipt = CreateDummyPurchase(productId, true);
  co_await Seconds(REPORT_SECONDS);
  _manager->SuccessPurchased(receipt);
}

// Reports success at once, whatever case is set.
void MockPurchaseService::RestorePurchase(const PurchaseReceiptObject& receipt) { _manager->SuccessRestored(receipt); }

}  // namespace olvane
