/*
 * Keeps one receipt in the save file as four texts under four keys. Reading, writing and deleting
 * all go through `KEYS`, so they cover the same texts. A read needs the whole set, a write first
 * removes remains and tries again after a storage error, and clearing needs a matching transaction
 * id.
 */
#include "store/purchase/purchase_receipt.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "framework/debug.h"
#include "platform/key_value_store.h"
#include "platform/save_file.h"

namespace olvane {

void LogPurchase(std::string_view message, std::string_view tag) { Debug::Log(Concat("[", tag, "] ", message)); }

std::string PurchaseReceiptObject::ToInspect() const {
  return Format("transaction_id:{0},receipt:{1},order_id:{2},product_id:{3}", PercentEncode(TransactionId),
                PercentEncode(Receipt), OrderId, ProductId);
}

// Holds the text of the inner error and not the error itself, which may be gone when this one is
// caught.
OlvanePurchaseException::OlvanePurchaseException(const PurchaseReceiptObject& receipt, const std::exception& inner)
    : std::runtime_error(Format("決済失敗後のレシート保持処理に失敗。TransactionID=[{0}] Receipt=[{1}]",
                                receipt.TransactionId, receipt.Receipt)),
      inner(inner.what()) {}

namespace KeptReceipt {
namespace {

constexpr int WRITE_ATTEMPTS = 5;

// `IsSuccessed` has no row, so a receipt that is read back has it false.
constexpr std::pair<const char*, std::string PurchaseReceiptObject::*> KEYS[] = {
    {PLATFORM_PURCHASED_RECEIPT_STORED_KEY, &PurchaseReceiptObject::Receipt},
    {PLATFORM_PURCHASED_TRANSACTION_STORED_KEY, &PurchaseReceiptObject::TransactionId},
    {PLATFORM_PURCHASED_ORDERID_STORED_KEY, &PurchaseReceiptObject::OrderId},
    {PLATFORM_PURCHASED_PRODUCT_ID_KEY, &PurchaseReceiptObject::ProductId},
};

// Throws StorageError.
std::optional<PurchaseReceiptObject> Read() {
  PurchaseReceiptObject receipt;
  for (const auto& [key, text] : KEYS) {
    // One missing text means no receipt: a write that broke off after two of the four keys reads
    // as none.
    if (!SaveFile::Default().Exists(key)) return std::nullopt;
    receipt.*text = SaveFile::Default().Load<std::string>(key);
  }
  return receipt;
}

void DeleteKeys() {
  for (const auto& [key, text] : KEYS) SaveFile::Default().Delete(key);
}

}  // namespace

bool ExistsStorePurchasedData() {
  const bool exists = GetStoredPerchasedReceipt().has_value();
  LogPurchase(exists ? "Exists Store Purchased Data: true" : "Exists Store Purchased Data: false");
  return exists;
}

std::optional<PurchaseReceiptObject> GetStoredPerchasedReceipt() {
  try {
    const std::optional<PurchaseReceiptObject> receipt = Read();
    if (receipt) LogPurchase("Stored purchase receipt");
    return receipt;
  } catch (const StorageError& error) {
    LogPurchase(error.what());
    // To the caller, a save that cannot be read looks like no receipt.
    return std::nullopt;
  }
}

void StorePurechasedReceipt(const PurchaseReceiptObject& receipt) {
  StorageError lastError("");
  // Only storage errors are tried again; the refusal because of another purchase leaves the loop
  // at once.
  for (int attempt = 0; attempt < WRITE_ATTEMPTS; ++attempt) {
    try {
      if (const auto kept = Read()) {
        // A purchase that is reported again is already kept, which counts as success.
        if (kept->TransactionId == receipt.TransactionId) return;
        throw OlvanePurchaseException(receipt, std::runtime_error("another purchase's receipt is kept"));
      }
      // What an interrupted run has left must not mix with the new texts.
      DeleteKeys();
      // If the third save fails, two keys are left; the next attempt reads them as no receipt,
      // deletes them and writes all four again.
      for (const auto& [key, text] : KEYS) SaveFile::Default().Save(key, receipt.*text);
      LogPurchase("Saved purchase receipt");
      return;
    } catch (const StorageError& error) {
      LogPurchase(error.what());
      lastError = error;
    }
  }
  throw OlvanePurchaseException(receipt, lastError);
}

void ClearStoredPurchacedReceipt(const PurchaseReceiptObject& receipt) {
  try {
    if (const auto kept = Read(); kept && kept->TransactionId == receipt.TransactionId) DeleteKeys();
  } catch (const StorageError& error) {
    // It is then sent once more, which does no harm.
    LogPurchase(error.what());
  }
}

}  // namespace KeptReceipt
}  // namespace olvane
