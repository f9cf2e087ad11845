#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace olvane {

// A store's proof of one purchase. What the texts hold is the choice of the store's service.
struct PurchaseReceiptObject {
  std::string ToInspect() const;

  std::string Receipt;
  std::string TransactionId;
  std::string OrderId;
  std::string ProductId;
  // The store reported it as completed.
  bool IsSuccessed = false;
};

// A receipt that the store reported and the game could not keep. The store must then hold on to the purchase.
class OlvanePurchaseException : public std::runtime_error {
 public:
  OlvanePurchaseException(const PurchaseReceiptObject& receipt, const std::exception& inner);

  // Why it could not be kept.
  const std::string inner;
};

// The one receipt that the save file holds from the store's report until the server has accepted it.
namespace KeptReceipt {

inline constexpr char PLATFORM_PURCHASED_RECEIPT_STORED_KEY[] = "last_purchasing_recipt";
inline constexpr char PLATFORM_PURCHASED_TRANSACTION_STORED_KEY[] = "last_purchasing_transaction";
inline constexpr char PLATFORM_PURCHASED_ORDERID_STORED_KEY[] = "last_purchasing_order_id";
inline constexpr char PLATFORM_PURCHASED_PRODUCT_ID_KEY[] = "last_purchasing_product_id";

bool ExistsStorePurchasedData();
std::optional<PurchaseReceiptObject> GetStoredPerchasedReceipt();
// Throws OlvanePurchaseException when it cannot be written, and when another purchase's receipt is still kept, which
// it leaves alone.
void StorePurechasedReceipt(const PurchaseReceiptObject& receipt);
// Leaves another purchase's receipt alone.
void ClearStoredPurchacedReceipt(const PurchaseReceiptObject& receipt);

}  // namespace KeptReceipt

// Not a way into a screen: the tag of the purchases' lines in the log.
void LogPurchase(std::string_view message, std::string_view tag = "Purchase");

}  // namespace olvane
