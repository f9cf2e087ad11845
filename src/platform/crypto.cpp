/*
 * Wraps OpenSSL for MD5 digests, Base64 text and AES in CBC mode, with raw bytes carried in
 * strings. Encrypt and Decrypt both end in Transform, which has CipherFor pick the variant by key
 * length and runs the whole input in one pass. No state is kept between calls, and failures leave
 * as exceptions.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

namespace olvane {
namespace {

constexpr std::size_t AES_BLOCK = 16;
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(const AesCbc& aes) {
  if (aes.iv.size() != AES_BLOCK) throw std::invalid_argument("An AES initialisation vector has 16 bytes");
  switch (aes.key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
  }
}

}  // namespace

// Repeats the lengths that CipherFor accepts, but without throwing, so a change to one belongs in
// the other too.
bool AesCbc::Fits() const {
  return iv.size() == AES_BLOCK && (key.size() == 16 || key.size() == 24 || key.size() == 32);
}

namespace {

std::string Transform(const AesCbc& aes, std::string_view input, bool encrypt) {
  // OpenSSL counts lengths in `int`, and the output may be a block longer than the input, so both
  // have to stay within INT_MAX.
  if (input.size() > INT_MAX - AES_BLOCK) throw std::length_error("Too much input for one AES pass");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Pkcs7 adds 1 to 16 bytes when encrypting: 16 bytes in give 32 out, which just fills this room.
  std::string output(input.size() + AES_BLOCK, '\0');
  int written = 0;
  int tail = 0;
  // The chain stops at the first step that fails. CipherFor throws on a wrong length before
  // OpenSSL reads the key and the vector, whose bare pointers carry no length.
  const bool done =
      context && EVP_CipherInit_ex(context.get(), CipherFor(aes), nullptr, Bytes(aes.key), Bytes(aes.iv), encrypt) &&
      EVP_CIPHER_CTX_set_padding(context.get(), aes.padding == AesCbc::Padding::Pkcs7) &&
      EVP_CipherUpdate(context.get(), Buffer(output), &written, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Buffer(output) + written, &tail);
  if (!done) throw std::runtime_error("The AES input has an incomplete block or a wrong padding");
  output.resize(written + tail);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 4 bytes need 8 digits and a
  // buffer of 9, cut back to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("Invalid length for a Base64 text");
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  unsigned pending = 0;
  int pendingBits = 0;
  for (const char digit : text) {
    const std::size_t value = BASE64_DIGITS.find(digit);
    if (value == std::string_view::npos) throw std::invalid_argument("Invalid character in a Base64 text");
    // Each digit brings 6 bits, and a byte leaves once 8 are waiting. For "TWE=", 19 and 22 make
    // 1238, and 1238 >> 4 is 77, 'M'; the next digit, 4, gives 'a' and leaves 2 bits that are
    // dropped. Bits already used stay above and fall away in the cast to `char`.
    pending = pending << 6 | static_cast<unsigned>(value);
    pendingBits += 6;
    if (pendingBits >= 8) {
      pendingBits -= 8;
      bytes += static_cast<char>(pending >> pendingBits);
    }
  }
  return bytes;
}

std::string AesCbc::Encrypt(std::string_view bytes) const {
  if (padding == Padding::Pkcs7 || bytes.size() % AES_BLOCK == 0) return Transform(*this, bytes, true);
  std::string padded(bytes);
  // 20 bytes leave 4 over, so 12 zeros bring them to 32.
  padded.append(AES_BLOCK - bytes.size() % AES_BLOCK, '\0');
  return Transform(*this, padded, true);
}

std::string AesCbc::Decrypt(std::string_view bytes) const { return Transform(*this, bytes, false); }

}  // namespace olvane
