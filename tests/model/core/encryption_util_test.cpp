#include "model/core/encryption_util.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace {

TEST(EncryptionUtil, PadsFilesWithZerosAndResultsWithAWholeBlock) {
  const std::string block(16, 'x');
  EXPECT_EQ(EncryptionUtil::EncryptAES(block).size(), 16u);
  EXPECT_EQ(EncryptionUtil::DecryptAES(EncryptionUtil::EncryptAES(block + "y")), block + "y" + std::string(15, '\0'));
  EXPECT_ANY_THROW(EncryptionUtil::DecryptAES(block + "y"));

  EXPECT_EQ(EncryptionUtil::EncryptAES(block, DragonEncryptParam(block)).value().size(), 32u);
  // A vector that the server sent too short or too long, or none at all, encrypts nothing.
  for (const char* initial : {"short", "", "0123456789abcdefX"}) {
    EXPECT_EQ(EncryptionUtil::EncryptAES(block, DragonEncryptParam(initial)), std::nullopt) << initial;
  }
}

// Around the size of the pieces that a file is read in.
TEST(EncryptionUtil, AFileEncryptedOrDecryptedPieceByPieceIsTheWholeOne) {
  const auto plain = Paths::Data() / "plain", encrypted = Paths::Data() / "encrypted";
  for (const std::size_t size : {0, 5, 16, (1 << 20) - 16, 1 << 20, (1 << 20) + 16, 2 * (1 << 20) + 7}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    WriteAllBytes(plain, bytes);
    EncryptionUtil::EncryptAESFile(plain, encrypted);
    EXPECT_TRUE(ReadAllBytes(encrypted) == EncryptionUtil::EncryptAES(bytes)) << size;
    EncryptionUtil::DecryptingAESFile(encrypted, plain, EncryptionUtil::MOST_CIPHERED_BYTES)();
    EXPECT_TRUE(ReadAllBytes(plain) == EncryptionUtil::DecryptAES(EncryptionUtil::EncryptAES(bytes))) << size;
  }
  EXPECT_ANY_THROW(EncryptionUtil::EncryptAESFile(Paths::Data() / "missing", encrypted));
  WriteAllBytes(plain, std::string((1 << 20) + 5, 'a'));
  EXPECT_ANY_THROW(EncryptionUtil::DecryptAESFile(plain, encrypted)) << "ends inside a block";
}

}  // namespace
}  // namespace olvane
