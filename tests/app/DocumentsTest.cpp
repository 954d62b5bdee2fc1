#include <gtest/gtest.h>

#include "app/Documents.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

using testing::FakePlatform;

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
