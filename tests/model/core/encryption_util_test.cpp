#include "model/core/encryption_util.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(EncryptionUtil, PadsFilesWithZerosAndResultsWithAWholeBlock) {
  const std::string block(16, 'x');
  EXPECT_EQ(EncryptionUtil::EncryptAES(block).size(), 16u);
  EXPECT_EQ(EncryptionUtil::DecryptAES(EncryptionUtil::EncryptAES(block + "y")), block + "y" + std::string(15, '\0'));
  EXPECT_ANY_THROW(EncryptionUtil::DecryptAES(block + "y"));

  EXPECT_EQ(EncryptionUtil::EncryptAES(block, DragonEncryptParam(block)).size(), 32u);
  EXPECT_ANY_THROW(EncryptionUtil::EncryptAES(block, DragonEncryptParam("short")));
}

}  // namespace
}  // namespace olvane
