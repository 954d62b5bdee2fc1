/*
 * Checks the pure functions that pick the home and configuration folders from given environment
 * values, with the password-database lookup passed in as a callable so that the test can count its
 * calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/native/UserFolders_linux.h"

namespace linkmere {
namespace {

TEST(UserFolders, OneHomeFromTheEnvironmentOrElseThePasswordDatabase) {
  int asked = 0;
  const auto passwordHome = [&] {
    ++asked;
    return std::string("/home/ann");
  };
  EXPECT_EQ(HomeFolderFrom("/srv/home", passwordHome), "/srv/home");
  // The counter shows that the password database is not consulted when HOME is non-empty.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(HomeFolderFrom("", passwordHome), "/home/ann") << "HOME unset or empty";

  const struct {
    const char* configHome;
    const char* home;
    const char* folder;
  } cases[] = {
      {"", "/home/ann", "/home/ann/.config"},
      {"/etc/xdg-ann", "/home/ann", "/etc/xdg-ann"},
      {"relative/config", "/home/ann", "/home/ann/.config"},
      {"", "/", "/.config"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigurationFolderFrom(c.configHome, c.home), c.folder)
        << "XDG_CONFIG_HOME=" << c.configHome << ", home " << c.home;
  }
}

}  // namespace
}  // namespace linkmere
