#include <gtest/gtest.h>

#include "settings/LinkmereModule.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

using testing::FakePlatform;

TEST(ReadSetting, TrimsOnlySpacesFromStoredValuesAndDefaults) {
  FakePlatform platform;
  platform.store["Defaults"]["File Name"] = "  /home/ann/My Page.htm  ";
  platform.store["Defaults"]["Title"] = "\tTabs stay\t";
  EXPECT_EQ(ReadSetting(platform, "Defaults", "File Name", "x"), "/home/ann/My Page.htm");
  EXPECT_EQ(ReadSetting(platform, "Defaults", "Title", "x"), "\tTabs stay\t");
  EXPECT_EQ(ReadSetting(platform, "Defaults", "Missing", "  fallback  "), "fallback");
  EXPECT_EQ(ReadSetting(platform, "Other", "File Name", " y"), "y");
}

TEST(ReadSetting, GivesTheDefaultUntrimmedWhenTheStoreFails) {
  FakePlatform platform;
  platform.store["Defaults"]["Title"] = "Stored";
  platform.storeFails = true;
  EXPECT_EQ(ReadSetting(platform, "Defaults", "Title", "  fallback  "), "  fallback  ");
}

TEST(IsYes, LooksOnlyAtTheFirstCharacter) {
  const struct {
    const char* text;
    bool yes;
  } cases[] = {
      {"y", true},  {"Y", true},   {"yes", true}, {"Yonder", true}, {"y n", true},
      {"n", false}, {"N", false},  {"", false},   {" y", false},    {"true", false},
      {"1", false}, {"-1", false}, {"no", false}, {"x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsYes(c.text), c.yes) << '"' << c.text << '"';
}

TEST(OpenDocument, HandsTheTargetToTheDefaultProgram) {
  FakePlatform platform;
  OpenDocument(platform, "/home/ann/Favourites.htm");
  EXPECT_EQ(platform.opened, std::vector<std::string>{"/home/ann/Favourites.htm"});
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST(OpenDocument, SaysSoWhenTheBrowserCannotBeLoaded) {
  FakePlatform platform;
  platform.openFails = true;
  platform.dialogs.Answer(MessageAnswer::Ok);
  OpenDocument(platform, "https://linkmere.example/");
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  const auto& shown = platform.dialogs.Messages().front();
  EXPECT_EQ(shown.text, "Sorry, the web browser could not be loaded.");
  EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace linkmere
