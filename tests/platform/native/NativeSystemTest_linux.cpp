#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/native/NativeShell.h"
#include "support/StandInOpener.h"
#include "support/TempFolder.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::TempFolder;
using testing::UnattendedPlatform;

TEST(DecodeUtf7, GivesUtf8) {
  UnattendedPlatform platform;
  // A std::nullopt result means the whole address must be refused rather than partly decoded;
  // "a+-b" checks that "+-" gives a literal plus, and the empty input must decode to empty rather
  // than fail.
  const struct {
    const char* encoded;
    std::optional<std::string> decoded;
  } cases[] = {
      {"http://www.example.com/+ZeVnLIqe-", "http://www.example.com/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"http://plain/", "http://plain/"},
      {"a+-b", "a+b"},
      {"", ""},
      {"http://x/+2D3-", std::nullopt},  // half a surrogate pair
      {"http://x/+", std::nullopt},      // cut off
      {"http://x/~", std::nullopt},      // no UTF-7 character
  };
  for (const auto& c : cases) EXPECT_EQ(platform.files.DecodeUtf7(c.encoded), c.decoded) << c.encoded;
}

// The variables the favourites folder depends on, put back after each test.
class FavouritesLocation : public ::testing::Test {
 protected:
  // home_ and winePrefix_ are filled before any test body calls setenv, so the destructor restores
  // the values from before the test.
  FavouritesLocation() : home_(Saved("HOME")), winePrefix_(Saved("WINEPREFIX")) {}
  // A destructor runs even after a failed ASSERT leaves the test body early, so the environment is
  // restored in every case.
  ~FavouritesLocation() override {
    Restore("HOME", home_);
    Restore("WINEPREFIX", winePrefix_);
  }

  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    // A variable that was unset before the test is unset again rather than being set to an empty
    // string.
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  // The Wine users folder is named after the effective user's login name, so the expected paths
  // are built from this.
  static std::string LoginName() { return ::getpwuid(::geteuid())->pw_name; }

  TempFolder home;
  UnattendedPlatform platform;

 private:
  std::optional<std::string> home_;
  std::optional<std::string> winePrefix_;
};

// While only the default Wine prefix holds a Favorites folder, that one is returned; once
// $HOME/Favorites exists it wins, so the home folder is checked first.
TEST_F(FavouritesLocation, IsTheHomeFavoritesFolderFirst) {
  ::setenv("HOME", home.Path().c_str(), 1);
  ::unsetenv("WINEPREFIX");
  const std::string wine = home.MakeFolder(".wine/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.shell.FavouritesFolder(), wine);
  const std::string own = home.MakeFolder("Favorites");
  EXPECT_EQ(platform.shell.FavouritesFolder(), own);
}

// With WINEPREFIX set, ~/.wine is not used at all: the answer stays empty until the prefix's own
// Favorites folder exists.
TEST_F(FavouritesLocation, FollowsTheWinePrefix) {
  ::setenv("HOME", home.Path().c_str(), 1);
  ::setenv("WINEPREFIX", (home / "prefix").c_str(), 1);
  home.MakeFolder(".wine/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.shell.FavouritesFolder(), "");
  const std::string wine = home.MakeFolder("prefix/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.shell.FavouritesFolder(), wine);
}

TEST(ProgramFolder, IsTheRunningProgramsFolder) {
  UnattendedPlatform platform;
  const std::string folder = platform.shell.ProgramFolder();
  // canonical resolves the /proc/self/exe link to the real executable, so the shell's answer must
  // match that resolved folder exactly and carry no trailing slash.
  EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());
  EXPECT_NE(folder.back(), '/');
}

TEST(CurrentFolder, IsTheProcesssFolderOrADotWhenItIsGone) {
  const std::string saved = std::filesystem::current_path().string();
  TempFolder temp;
  // The space in the folder name checks that the path comes back unchanged.
  const std::string folder = temp.MakeFolder("here and now");
  NativeShell shell;
  std::filesystem::current_path(folder);
  EXPECT_EQ(shell.CurrentFolder(), folder);
  // The process keeps the removed folder as its working directory, and CurrentFolder must then
  // answer "." instead of the stale path.
  std::filesystem::remove(folder);
  EXPECT_EQ(shell.CurrentFolder(), ".");
  // Without this, later tests in the same process would run from a folder that no longer exists;
  // EXPECT failures above do not stop this line from running.
  std::filesystem::current_path(saved);
}

// Without an event loop the opener's verdict is waited for: a failure is
// known before opening returns, and one still running after the grace
// period has succeeded.
TEST(NativeShellOpener, WaitsForTheOpenersVerdict) {
  using namespace std::chrono_literals;
  TempFolder temp;
  const struct {
    const char* script;
    bool fails;
  } cases[] = {{"exit 0", false},
               {"exit 3", true},
               {"kill -9 $$", true},
               {"exec /bin/sleep 2 >/dev/null 2>&1", false}};
  // A zero exit succeeds, while a nonzero exit or a kill by signal fails; the sleeping script
  // outlives the grace period and so counts as a success.
  for (const auto& c : cases) {
    const testing::StandInOpener opener(temp, c.script, true);
    NativeShell shell;
    // 300ms is well below the two-second sleep, so the last case is still running when the grace
    // period ends.
    shell.gracePeriod = 300ms;
    bool failed = false;
    shell.OpenWithDefaultProgram("/home/ann/page.htm", [&] { failed = true; });
    EXPECT_EQ(failed, c.fails) << c.script;
  }
  const testing::StandInOpener nowhere(temp, "exit 0", true);
  std::filesystem::remove(temp / "bin/xdg-open");
  NativeShell shell;
  bool failed = false;
  shell.OpenWithDefaultProgram("x", [&] { failed = true; });
  EXPECT_TRUE(failed) << "an opener that cannot be started";
}

}  // namespace
}  // namespace linkmere
