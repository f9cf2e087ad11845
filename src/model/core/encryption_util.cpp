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
constexpr std::size_t BLOCK_BYTES = 16;

// Fills the piece unless the file ends first; gives how much it holds.
std::size_t ReadPiece(const DataFile& input, std::string& piece, const std::filesystem::path& from) {
  std::size_t filled = 0;
  while (filled < piece.size()) {
    const ssize_t got = read(input.Descriptor(), piece.data() + filled, piece.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error("Cannot read " + from.string());
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

AesCbc OwnCipher() { return {LocalSetting::GetAesKey(), LocalSetting::GetAesIV(), AesCbc::Padding::Zeros}; }

}  // namespace

DragonEncryptParam::DragonEncryptParam(std::string initial)
    : key(LocalSetting::GetDragonBattleKey()), iv(std::move(initial)) {}

std::string EncryptionUtil::EncryptAES(std::string_view bytes) { return OwnCipher().Encrypt(bytes); }

std::string EncryptionUtil::DecryptAES(std::string_view bytes) { return OwnCipher().Decrypt(bytes); }

// Each piece goes on from the last block of the one before, as one pass over the whole would.
void EncryptionUtil::EncryptAESFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  DataFile input(from);
  AtomicFile output(to);
  AesCbc cipher = OwnCipher();
  std::string piece(FILE_PIECE_BYTES, '\0');
  for (;;) {
    const std::size_t count = ReadPiece(input, piece, from);
    const std::string encrypted = cipher.Encrypt(std::string_view(piece).substr(0, count));
    output.Append(encrypted);
    if (count < piece.size()) break;
    cipher.iv = encrypted.substr(encrypted.size() - BLOCK_BYTES);
  }
  output.Commit();
}

std::optional<std::string> EncryptionUtil::EncryptAES(std::string_view bytes, const DragonEncryptParam& param) {
  const AesCbc aes{param.key, param.iv, AesCbc::Padding::Pkcs7};
  if (!aes.Fits()) return std::nullopt;
  return aes.Encrypt(bytes);
}

}  // namespace olvane
