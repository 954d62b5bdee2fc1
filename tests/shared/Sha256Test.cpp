#include <gtest/gtest.h>

#include <string>

#include "shared/Sha256.h"

namespace linkmere {
namespace {

// Messages around the block size and the length field's boundary (55, 56
// and 64 bytes), where padding goes wrong.
TEST(Sha256Base64, MatchesKnownDigests) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
      {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE="},
      {std::string(55, 'a'), "n0OQ+NMMLdkuyfCVtl4rmumwqSWlJY4kHJ8ekQ9zQxg="},
      {std::string(56, 'a'), "s1Q5pKxvCUi21vnjxq8PX1kM4g8b3nCQ73lwaG7Gc4o="},
      {std::string(64, 'a'), "/+BU/nrgy23GXDr5th1SCfQ5hR20PQulmXM33xVGaOs="},
      {std::string(1000, 'a'), "Qe3s5C1j6Nm/UVqbppMuHCDLyfWl0TRkWttdsblzfqM="},
  };
  for (const auto& c : cases) EXPECT_EQ(Sha256Base64(c.message), c.digest) << c.message.size() << " bytes";
}

}  // namespace
}  // namespace linkmere
