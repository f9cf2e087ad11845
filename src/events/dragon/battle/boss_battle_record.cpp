/*
 * Gathers one battle's figures, writes them with the battle's token as a line of JSON, and
 * encrypts that line with AES into Base64 text. The figures can be read as plain text at any
 * point; only the encrypted form depends on the battle settings.
 */
#include "events/dragon/battle/boss_battle_record.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "model/core/encryption_util.h"
#include "model/dragon/dragon_battle_setting.h"
#include "platform/crypto.h"

namespace olvane {

void BossBattleRecord::NoteChain(int chain) { totalMaxChain = std::max(totalMaxChain, chain); }

// Damage 120, targets "101," and a longest chain of 2 give {"damage": 120, "result": "101,",
// "combo": 2, "token": "..."}.
std::string BossBattleRecord::Text(const std::string& token) const {
  return Concat("{\"damage\": ", totalDamage, ", \"result\": \"", targetResultDataText,
                "\", \"combo\": ", totalMaxChain, ", \"token\": \"", token, "\"}");
}

std::optional<std::string> BossBattleRecord::Encrypted(const std::string& token) const {
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  const DragonEncryptParam cipher(setting ? setting->Initial : std::string());
  const std::optional<std::string> encrypted = EncryptionUtil::EncryptAES(Text(token), cipher);
  if (!encrypted) {
    // Only the sizes of key and vector are logged, not their contents.
    Log::Warning(Format("The dragon battle's result cannot be encrypted: a key of {0} bytes, a vector of {1}",
                        cipher.key.size(), cipher.iv.size()));
    return std::nullopt;
  }
  return ToBase64(*encrypted);
}

}  // namespace olvane
