#include "model/core/encryption_util.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace olvane
