/*
 * Tests ProgressLine, which redraws one status line in place. The constructor's flag turns drawing
 * on or off, and its number is the terminal's width. Control bytes in a name show as '?', and
 * Clear only erases a line that is showing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/ProgressLine.h"

namespace linkmere {
namespace {

// An escape sequence that erases from the cursor to the end of the line; each drawn line ends with
// it.
const std::string ToLineEnd = "\x1b[K";

TEST(ProgressLine, DrawsOneLineOverItselfAndTakesItAway) {
  std::ostringstream out;
  ProgressLine progress(out, true, 80);
  progress.ShowFolder("News\x1b[2J\nSport");
  EXPECT_EQ(out.str(), "\r0 shortcuts read; reading News?[2J?Sport" + ToLineEnd);
  progress.Clear();
  EXPECT_TRUE(out.str().ends_with("\r" + ToLineEnd));
  progress.Clear();  // nothing drawn: nothing to take away
  EXPECT_TRUE(out.str().ends_with("Sport" + ToLineEnd + "\r" + ToLineEnd));
}

// Cut short of the terminal's last column, never inside a character.
TEST(ProgressLine, FitsTheTerminalsWidth) {
  std::ostringstream out;
  // A width of 29 leaves 28 columns. The prefix "0 shortcuts read; reading " takes 26, then 'Z'
  // and the two-byte 'ü' fill columns 27 and 28, and the cut comes before 'r'.
  ProgressLine progress(out, true, 29);
  progress.ShowFolder("Z\xC3\xBCrich Z\xC3\xBCrich");
  EXPECT_EQ(out.str(), "\r0 shortcuts read; reading Z\xC3\xBC" + ToLineEnd);
}

TEST(ProgressLine, OffDrawsNothing) {
  std::ostringstream out;
  ProgressLine progress(out, false, 80);
  progress.ShowFolder("News");
  progress.CountShortcut();
  progress.Clear();
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace linkmere
