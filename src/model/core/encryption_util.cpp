#include "model/core/encryption_util.h"

#include "net/local_setting.h"
#include "platform/crypto.h"

namespace olvane {
namespace {

AesCbc OwnCipher() { return {LocalSetting::GetAesKey(), LocalSetting::GetAesIV(), AesCbc::Padding::Zeros}; }

}  // namespace

DragonEncryptParam::DragonEncryptParam(std::string initial)
    : key(LocalSetting::GetDragonBattleKey()), iv(std::move(initial)) {}

std::string EncryptionUtil::EncryptAES(std::string_view bytes) { return OwnCipher().Encrypt(bytes); }

std::string EncryptionUtil::DecryptAES(std::string_view bytes) { return OwnCipher().Decrypt(bytes); }

std::optional<std::string> EncryptionUtil::EncryptAES(std::string_view bytes, const DragonEncryptParam& param) {
  const AesCbc aes{param.key, param.iv, AesCbc::Padding::Pkcs7};
  if (!aes.Fits()) return std::nullopt;
  return aes.Encrypt(bytes);
}

}  // namespace olvane
