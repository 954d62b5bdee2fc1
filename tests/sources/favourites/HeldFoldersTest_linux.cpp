/*
 * Checks on Linux that HeldFolders keeps no more folders open than its Files allows, by counting
 * the process's real descriptors. A Hold can be copied, and its folder stays open until every copy
 * is released. The OpenedFolder object it leaves behind is then reused for the next folder opened.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/native/NativeFiles.h"
#include "sources/favourites/HeldFolders.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::TempFolder;

// The system's files, of which no more than two folders may be held open.
class TwoFolders : public NativeFiles {
 public:
  // With a limit of two, holding A and B leaves no place for C.
  std::size_t FoldersToHoldOpen() const override { return 2; }
};

// Counts the entries of /proc/self/fd. The iterator's own descriptor is counted on every call, so
// the difference between two calls is the number of folders held.
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                std::filesystem::directory_iterator()));
}

// Reads `name` relative to the held folder, up to 100 bytes. Each test file holds one letter, so
// its whole content comes back.
std::string FirstBytes(Files& files, const HeldFolders::Hold& hold, const char* name) {
  return files.ReadFileStartIn(*hold, name, 100).bytes;
}

// Held while any hold on it is; then closed, and its place and its room
// serve the next folder opened.
TEST(HeldFolders, HoldNoMoreThanTheFilesAllowAndReuseThoseLetGoOf) {
  TempFolder favourites;
  for (const char* name : {"A", "B", "C"}) favourites.WriteFile(std::string(name) + "/x.url", name);
  TwoFolders files;
  const std::size_t descriptorsBefore = OpenDescriptors();
  {
    HeldFolders held(files);
    HeldFolders::Hold a = held.Open(favourites / "A");
    // A copy shares A's place; it does not take a second one.
    HeldFolders::Hold alsoA = a;
    const HeldFolders::Hold b = held.Open(favourites / "B");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(held.Open(favourites / "C")) << "a third folder held open";
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore + 2);

    // Kept so the test can later check that C is given this same object.
    const OpenedFolder* roomOfA = &*a;
    // Only one of A's two holds goes. A stays open: alsoA still reads from it and C still finds no
    // place.
    a.Release();
    EXPECT_EQ(FirstBytes(files, alsoA, "x.url"), "A") << "let go of while held";
    EXPECT_FALSE(held.Open(favourites / "C"));
    alsoA.Release();
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore + 1);

    // A missing folder takes no place, so C can still be opened just after.
    EXPECT_FALSE(held.Open(favourites / "missing")) << "a folder that is not there";
    const HeldFolders::Hold c = held.Open(favourites / "C");
    ASSERT_TRUE(c);
    EXPECT_EQ(&*c, roomOfA);
    EXPECT_EQ((*c).Path(), favourites / "C");
    EXPECT_EQ(FirstBytes(files, c, "x.url"), "C");
    EXPECT_EQ(FirstBytes(files, b, "x.url"), "B");
  }
  // Leaving the block destroys every hold and the HeldFolders, and every descriptor they opened is
  // closed.
  EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
}

}  // namespace
}  // namespace linkmere
