/*
 * Runs the shared UTF-7 case table through this system's decoder, so every platform must agree on
 * each address or on refusing it.
 */
#include <gtest/gtest.h>

#include "support/Utf7Cases.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

TEST(Utf7Rule, EverySystemReadsTheSameAddressOrNone) {
  testing::UnattendedPlatform platform;
  for (const Utf7Case& c : Utf7Cases()) {
    EXPECT_EQ(platform.files.DecodeUtf7(c.encoded), c.decoded) << c.encoded;
  }
}

}  // namespace
}  // namespace linkmere
