#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace olvane {

// The cipher of a dragon battle's result, shared with the server.
struct DragonEncryptParam {
  // Takes `Initial` of the dragon battle settings.
  explicit DragonEncryptParam(std::string initial);

  std::string key;
  std::string iv;
};

// AES in CBC mode. With the client's own key, a key or vector of a wrong length throws, as does input to decrypt that
// ends inside a block.
struct EncryptionUtil {
  // For files on the device, with the client's own key. The last block is filled with zeros, which stay after
  // decrypting.
  static std::string EncryptAES(std::string_view bytes);
  static std::string DecryptAES(std::string_view bytes);
  // The same as `EncryptAES` and `DecryptAES` of the whole file, a piece at a time, so that no more than a piece is
  // held. `to` appears only once it is whole; failures throw `std::runtime_error`, as does a file that holds more than
  // `maxBytes`, which is the whole of what a file of the data folder may hold unless the caller knows a smaller bound.
  static void EncryptAESFile(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::uintmax_t maxBytes = MOST_CIPHERED_BYTES);
  static void DecryptAESFile(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::uintmax_t maxBytes = MOST_CIPHERED_BYTES);
  // The same, with the key taken now, for a thread of its own: a file takes time in proportion to its size.
  static std::function<void()> EncryptingAESFile(std::filesystem::path from, std::filesystem::path to,
                                                 std::uintmax_t maxBytes);
  static std::function<void()> DecryptingAESFile(std::filesystem::path from, std::filesystem::path to,
                                                 std::uintmax_t maxBytes);
  static constexpr std::uintmax_t MOST_CIPHERED_BYTES = std::uintmax_t{64} << 20;
  static constexpr std::uintmax_t CIPHER_BLOCK_BYTES = 16;

  // For the server, with PKCS#7 padding. Empty when the key or the vector has a length that AES does not take: the
  // vector comes with the settings that the server sends.
  static std::optional<std::string> EncryptAES(std::string_view bytes, const DragonEncryptParam& param);
};

}  // namespace olvane
