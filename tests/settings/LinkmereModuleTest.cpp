/*
 * Tests how settings are read through a fake platform store and how a yes answer is told.
 * ReadSetting trims spaces, and only spaces, from a stored value, or from the default when the
 * section or key is absent. When the store itself fails, it hands back the default exactly as
 * given. IsYes decides by the first character alone.
 */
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
  // Tabs are not spaces, so they survive the trim on both sides.
  EXPECT_EQ(ReadSetting(platform, "Defaults", "Title", "x"), "\tTabs stay\t");
  EXPECT_EQ(ReadSetting(platform, "Defaults", "Missing", "  fallback  "), "fallback");
  EXPECT_EQ(ReadSetting(platform, "Other", "File Name", " y"), "y");
}

TEST(ReadSetting, GivesTheDefaultUntrimmedWhenTheStoreFails) {
  FakePlatform platform;
  platform.store["Defaults"]["Title"] = "Stored";
  // The value is in the store, yet with storeFails set the result is the default, with its spaces
  // kept.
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

}  // namespace
}  // namespace linkmere
