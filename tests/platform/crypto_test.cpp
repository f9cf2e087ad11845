/*
 * Checks hashing, Base64 in both directions and AES-CBC against fixed answers, and that malformed
 * input throws.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(Crypto, MatchesKnownValues) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob\xff", "Zm9vYv8="}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Wrong length, too few bits for a byte, and a character outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Z?=="}) EXPECT_THROW(FromBase64(text), std::invalid_argument);

  const std::string zeros(16, '\0');
  // Sixteen bytes fill one block, so zero padding adds no second.
  EXPECT_EQ(ToBase64(AesCbc{zeros, zeros, AesCbc::Padding::Zeros}.Encrypt(zeros)), "ZulL1O+KLDuITPpZyjQrLg==");
  EXPECT_THROW((AesCbc{"short", zeros}.Encrypt("x")), std::invalid_argument);
}

}  // namespace
}  // namespace olvane
