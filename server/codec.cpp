/*
 * Converts values to and from JSON and MessagePack, and wraps the OpenSSL calls for MD5, Base64
 * and AES. Both formats go through a Json tree: one Convert overload builds it from a Value, the
 * other reads it back. Failure is reported in two ways: the JSON and MessagePack readers throw on
 * malformed input, while FromBase64 and DecryptAesCbc return nullopt.
 */
#include "server/codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

namespace olvane::server {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestJson = 64;

// What happens to hidden columns on the way out. KeepAtTop holds for one level and turns into Drop
// below it, so the rows of a top-level list already lose theirs.
enum class Hidden { Keep, KeepAtTop, Drop };

Json Convert(const Value& value, Hidden hidden) {
  const Hidden below = hidden == Hidden::Keep ? Hidden::Keep : Hidden::Drop;
  return std::visit(
      [&]<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, List>) {
          Json::array_t items;
          items.reserve(held.size());
          for (const Value& item : held) items.push_back(Convert(item, below));
          return Json(std::move(items));
        } else if constexpr (std::is_same_v<T, Row>) {
          Json object = Json::object();
          for (const auto& [key, item] : held.Columns()) {
            if (hidden != Hidden::Drop || !IsHiddenColumn(key)) object[key] = Convert(item, below);
          }
          return object;
        } else {
          return held;
        }
      },
      value.Variant());
}

Value Convert(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Integers are tested before numbers in general, because is_number is true for them too and
  // would turn an id into a double. Unsigned integers also pass this test.
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    List items;
    for (const Json& item : json) items.push_back(Convert(item));
    return items;
  }
  if (json.is_object()) {
    Row row;
    for (const auto& item : json.items()) row[item.key()] = Convert(item.value());
    return row;
  }
  return nullptr;
}

}  // namespace

std::string ToJson(const Value& value) {
  // The output is compact, with non-ASCII characters left unescaped. The replace handler puts
  // U+FFFD in place of invalid UTF-8, where the default handler would throw.
  return Convert(value, Hidden::Keep).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value FromJson(std::string_view text) {
  // The conversion and the writing go down the levels one call each, so the depth is bounded where the text is read.
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // The outermost container is reported at depth 0 and its elements at depth 1, so "[[1]]"
    // reaches depth 2. Throwing here stops the parse before the deeper levels are built.
    if (depth > kDeepestJson) throw std::runtime_error(fmt::format("JSON nested deeper than {} levels", kDeepestJson));
    return true;
  };
  return Convert(Json::parse(text, limitDepth));
}

std::string ToMessagePack(const Value& value) {
  std::string bytes;
  Json::to_msgpack(Convert(value, Hidden::KeepAtTop), bytes);
  return bytes;
}

Value FromMessagePack(std::string_view bytes) { return Convert(Json::from_msgpack(bytes)); }

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte, so a byte of 10 gives "0a" and the result has 32 lowercase
  // digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The decoder keeps the bytes that the padding stands for; drop them.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder reads "=" as zero bits wherever it stands, so one before the final padding must be
  // refused here. "QQ==" passes: 3 bytes are written, 2 are padding, and "A" remains.
  if (text.find('=') < text.size() - padding) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view bytes) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  // OpenSSL takes the key and the vector as bare pointers and reads as many bytes as the cipher
  // needs, so their lengths must be settled before the calls below.
  if (cipher == nullptr || iv.size() != 16 || bytes.empty() || bytes.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // EVP_DecryptUpdate may need room for one block more than its input. It holds back the last
  // block, which EVP_DecryptFinal_ex checks for padding and writes after the first part; the sum
  // of both counts is the plain length.
  std::string plain(bytes.size() + 16, '\0');
  int written = 0;
  int last = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  if (context == nullptr ||
      EVP_DecryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
      EVP_DecryptUpdate(context.get(), out, &written, in, static_cast<int>(bytes.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1) {
    return std::nullopt;
  }
  plain.resize(static_cast<std::size_t>(written + last));
  return plain;
}

}  // namespace olvane::server
