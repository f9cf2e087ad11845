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

std::string EncryptionUtil::EncryptAES(std::string_view bytes, const DragonEncryptParam& param) {
  return AesCbc{param.key, param.iv, AesCbc::Padding::Pkcs7}.Encrypt(bytes);
}

}  // namespace olvane
