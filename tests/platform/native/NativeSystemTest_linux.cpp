#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "NativeOnlyPlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::NativeOnlyPlatform;
using testing::TempFolder;

TEST(DecodeUtf7, GivesUtf8) {
  NativeOnlyPlatform platform;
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
  for (const auto& c : cases) EXPECT_EQ(platform.DecodeUtf7(c.encoded), c.decoded) << c.encoded;
}

// The variables the favourites folder depends on, put back after each test.
class FavouritesLocation : public ::testing::Test {
 protected:
  FavouritesLocation() : home_(Saved("HOME")), winePrefix_(Saved("WINEPREFIX")) {}
  ~FavouritesLocation() override {
    Restore("HOME", home_);
    Restore("WINEPREFIX", winePrefix_);
  }

  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  static std::string LoginName() { return ::getpwuid(::geteuid())->pw_name; }

  TempFolder home;
  NativeOnlyPlatform platform;

 private:
  std::optional<std::string> home_;
  std::optional<std::string> winePrefix_;
};

TEST_F(FavouritesLocation, IsTheHomeFavoritesFolderFirst) {
  ::setenv("HOME", home.Path().c_str(), 1);
  ::unsetenv("WINEPREFIX");
  const std::string wine = home.MakeFolder(".wine/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.FavouritesFolder(), wine);
  const std::string own = home.MakeFolder("Favorites");
  EXPECT_EQ(platform.FavouritesFolder(), own);
}

TEST_F(FavouritesLocation, FollowsTheWinePrefix) {
  ::setenv("HOME", home.Path().c_str(), 1);
  ::setenv("WINEPREFIX", (home / "prefix").c_str(), 1);
  home.MakeFolder(".wine/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.FavouritesFolder(), "");
  const std::string wine = home.MakeFolder("prefix/drive_c/users/" + LoginName() + "/Favorites");
  EXPECT_EQ(platform.FavouritesFolder(), wine);
}

TEST(ProgramFolder, IsTheRunningProgramsFolder) {
  NativeOnlyPlatform platform;
  const std::string folder = platform.ProgramFolder();
  EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());
  EXPECT_NE(folder.back(), '/');
}

}  // namespace
}  // namespace linkmere
