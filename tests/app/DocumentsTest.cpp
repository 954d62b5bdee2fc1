#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/Documents.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

using testing::FakePlatform;

TEST(DocumentOpener, HandsTheTargetToTheDefaultProgram) {
  FakePlatform platform;
  DocumentOpener(platform, platform.dialogs).Open("/home/ann/Favourites.htm");
  EXPECT_EQ(platform.opened, std::vector<std::string>{"/home/ann/Favourites.htm"});
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST(DocumentOpener, SaysSoWhenTheBrowserCannotBeLoaded) {
  FakePlatform platform;
  platform.openFails = true;
  platform.dialogs.Answer(MessageAnswer::Ok);
  DocumentOpener(platform, platform.dialogs).Open("https://linkmere.example/");
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  const auto& shown = platform.dialogs.Messages().front();
  EXPECT_EQ(shown.text, "Sorry, the web browser could not be loaded.");
  EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

// A shell that tells its failures later, as one watching the program from
// the event loop does.
class LaterShell : public FakePlatform {
 public:
  void OpenWithDefaultProgram(const std::string&, std::function<void()> onFailure) override {
    failures.push_back(std::move(onFailure));
  }
  std::vector<std::function<void()>> failures;
};

// The dialogs of a Create command are gone once it returns; the failure,
// known after that, is told while the opener lives and dropped after it.
TEST(DocumentOpener, AFailureKnownLaterIsToldOnlyWhileTheOpenerLives) {
  LaterShell shell;
  auto dialogs = std::make_unique<testing::DialogScript>();
  dialogs->Answer(MessageAnswer::Ok);
  auto opener = std::make_unique<DocumentOpener>(shell, *dialogs);
  opener->Open("/home/ann/a.htm");
  opener->Open("/home/ann/b.htm");
  ASSERT_EQ(shell.failures.size(), 2u);

  shell.failures[0]();
  EXPECT_EQ(dialogs->MessageTexts(), std::vector<std::string>{BrowserFailureMessage});
  opener.reset();
  dialogs.reset();
  shell.failures[1]();  // would reach the dialogs that are gone
}

}  // namespace
}  // namespace linkmere
