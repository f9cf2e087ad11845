/*
 * Enciphers and deciphers strings and files with the client's own key, and battle results with a
 * key and vector of their own. The file calls, immediate or deferred, all end in `CipherFile`,
 * which streams pieces through one CBC chain and commits the output last.
 */
#include "model/core/encryption_util.h"

#include <unistd.h>

#include <cerrno>

#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace olvane {
namespace {

// A whole number of cipher blocks.
constexpr std::size_t FILE_PIECE_BYTES = std::size_t{1} << 20;
constexpr std::size_t BLOCK_BYTES = EncryptionUtil::CIPHER_BLOCK_BYTES;

// Fills the piece unless the file ends first; gives how much it holds.
std::size_t ReadPiece(const DataFile& input, std::string& piece, const std::filesystem::path& from) {
  std::size_t filled = 0;
  // `read` may give less than asked before the end of the file. `CipherFile` takes a short piece
  // for the last one, so the piece must be filled here.
  while (filled < piece.size()) {
    const ssize_t got = read(input.Descriptor(), piece.data() + filled, piece.size() - filled);
    // A signal interrupted the read before it gave anything, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error("Cannot read " + from.string());
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

AesCbc OwnCipher() { return {LocalSetting::GetAesKey(), LocalSetting::GetAesIV(), AesCbc::Padding::Zeros}; }

// Each piece goes on from the last block of the one before, as one pass over the whole would: the last enciphered
// block, whichever way the piece goes.
// A file longer than `maxBytes`, or one that grows past it as it is read, leaves nothing made.
void CipherFile(AesCbc cipher, bool encrypts, const std::filesystem::path& from, const std::filesystem::path& to,
                std::uintmax_t maxBytes) {
  DataFile input(from);
  const auto tooLong = [&] { return std::runtime_error("Longer than any such file: " + from.string()); };
  // Refuses before any output is begun; the running total below catches a file that grows
  // afterwards.
  if (input.Size() > maxBytes) throw tooLong();
  AtomicFile output(to);
  std::string piece(FILE_PIECE_BYTES, '\0');
  std::uintmax_t total = 0;
  for (;;) {
    const std::size_t count = ReadPiece(input, piece, from);
    total += count;
    if (total > maxBytes) throw tooLong();
    const std::string_view given = std::string_view(piece).substr(0, count);
    const std::string made = encrypts ? cipher.Encrypt(given) : cipher.Decrypt(given);
    output.Append(made);
    // A file of 2 MiB and 5 bytes goes as two full pieces and one of 5, which encrypts to 16. A
    // file of exactly 2 MiB ends with an empty piece.
    if (count < piece.size()) break;
    // Only a full piece gets here, so the block starts at 1048576 - 16 = 1048560, in `made` as in
    // `given`: whole blocks need no filling. It is copied because the next read overwrites
    // `piece`. `cipher` is this call's own copy, so the caller's vector stays unchanged.
    cipher.iv = std::string((encrypts ? std::string_view(made) : given).substr(count - BLOCK_BYTES));
  }
  output.Commit();
}

}  // namespace

// Only the vector comes from the caller; the key is the local settings' own.
DragonEncryptParam::DragonEncryptParam(std::string initial)
    : key(LocalSetting::GetDragonBattleKey()), iv(std::move(initial)) {}

std::string EncryptionUtil::EncryptAES(std::string_view bytes) { return OwnCipher().Encrypt(bytes); }

std::string EncryptionUtil::DecryptAES(std::string_view bytes) { return OwnCipher().Decrypt(bytes); }

void EncryptionUtil::EncryptAESFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                    std::uintmax_t maxBytes) {
  CipherFile(OwnCipher(), true, from, to, maxBytes);
}

void EncryptionUtil::DecryptAESFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                    std::uintmax_t maxBytes) {
  CipherFile(OwnCipher(), false, from, to, maxBytes);
}

std::function<void()> EncryptionUtil::EncryptingAESFile(std::filesystem::path from, std::filesystem::path to,
                                                        std::uintmax_t maxBytes) {
  // `OwnCipher` runs here, on the calling thread, and the task reads no settings when it runs
  // later.
  return [cipher = OwnCipher(), from = std::move(from), to = std::move(to), maxBytes] {
    CipherFile(cipher, true, from, to, maxBytes);
  };
}

std::function<void()> EncryptionUtil::DecryptingAESFile(std::filesystem::path from, std::filesystem::path to,
                                                        std::uintmax_t maxBytes) {
  return [cipher = OwnCipher(), from = std::move(from), to = std::move(to), maxBytes] {
    CipherFile(cipher, false, from, to, maxBytes);
  };
}

std::optional<std::string> EncryptionUtil::EncryptAES(std::string_view bytes, const DragonEncryptParam& param) {
  const AesCbc aes{param.key, param.iv, AesCbc::Padding::Pkcs7};
  // Tested first, so that a bad length gives an empty result.
  if (!aes.Fits()) return std::nullopt;
  return aes.Encrypt(bytes);
}

}  // namespace olvane
