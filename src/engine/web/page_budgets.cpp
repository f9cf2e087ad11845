/*
 * Turns finished transfers into textures or style text and charges each to the room left; one that
 * is refused leaves the counts unchanged, so a smaller one may still fit.
 */
#include "engine/web/page_budgets.h"

#include <utility>

#include "platform/bitmap.h"

namespace olvane {

std::string PictureBudget::Check(std::string_view body) {
  return Bitmap::IsWhole(body) ? std::string() : std::string("not a whole picture");
}

TexturePtr PictureBudget::Take(HttpTransfer& transfer) {
  if (!transfer.isDone || !transfer.error.empty()) return nullptr;
  // Kept because the body is moved from before its bytes are charged below.
  const std::size_t size = transfer.body.size();
  if (size > bytes) {
    isSpent = true;
    return nullptr;
  }
  TexturePtr texture = Texture::FromBytes(std::move(transfer.body));
  if (!texture) return nullptr;
  const auto count = static_cast<std::uint64_t>(texture->Width()) * static_cast<std::uint64_t>(texture->Height());
  if (count > pixels) {
    isSpent = true;
    return nullptr;
  }
  bytes -= size;
  pixels -= count;
  return texture;
}

std::string StyleBudget::Take(HttpTransfer& transfer) {
  if (!transfer.isDone || !transfer.error.empty()) return {};
  if (transfer.body.size() > bytes) {
    isSpent = true;
    return {};
  }
  // Cannot wrap below zero, as a larger body has returned above.
  bytes -= transfer.body.size();
  return std::move(transfer.body);
}

}  // namespace olvane
