#pragma once

#include <string>
#include <string_view>

namespace olvane {

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Throws `std::invalid_argument` when the text is not Base64.
std::string FromBase64(std::string_view text);

// AES in CBC mode. Throws unless the key has 16, 24 or 32 bytes and the vector 16.
struct AesCbc {
  // `Zeros` fills only an incomplete last block, and decrypting leaves the zeros in place.
  enum class Padding { Zeros, Pkcs7 };

  std::string key;
  std::string iv;
  Padding padding = Padding::Pkcs7;

  // The key and the vector have lengths that AES takes: Encrypt and Decrypt throw unless they do.
  bool Fits() const;
  std::string Encrypt(std::string_view bytes) const;
  std::string Decrypt(std::string_view bytes) const;
};

}  // namespace olvane
