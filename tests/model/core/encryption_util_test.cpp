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

// A file of the data folder is ciphered up to the bound it may hold, and refused one block past it, whichever way; the
// bound itself is 64 MB, and a smaller one of the same argument shows the rule.
TEST(EncryptionUtil, AFileIsCipheredUpToItsBoundAndRefusedPastIt) {
  const auto plain = Paths::Data() / "plain", encrypted = Paths::Data() / "encrypted";
  constexpr std::uintmax_t BOUND = 4 * EncryptionUtil::CIPHER_BLOCK_BYTES;
  WriteAllBytes(plain, std::string(BOUND, 'a'));
  EXPECT_NO_THROW(EncryptionUtil::EncryptAESFile(plain, encrypted, BOUND));
  EXPECT_NO_THROW(EncryptionUtil::DecryptAESFile(encrypted, plain, BOUND));
  EXPECT_EQ(ReadAllBytes(plain), std::string(BOUND, 'a'));
  WriteAllBytes(plain, std::string(BOUND + EncryptionUtil::CIPHER_BLOCK_BYTES, 'a'));
  EXPECT_ANY_THROW(EncryptionUtil::EncryptAESFile(plain, encrypted, BOUND));
  EncryptionUtil::EncryptAESFile(plain, encrypted);
  EXPECT_ANY_THROW(EncryptionUtil::DecryptAESFile(encrypted, plain, BOUND));
  EXPECT_EQ(EncryptionUtil::MOST_CIPHERED_BYTES, std::uintmax_t{64} << 20);
}

}  // namespace
}  // namespace olvane
