#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowModel.h"
#include "shared/Text.h"
#include "support/FirstStartChoices.h"
#include "support/Unprivileged.h"
#include "window/WindowTest.h"

namespace linkmere::testing {
namespace {

namespace fs = std::filesystem;

// A settings file no one can use: the program starts as on its first day and
// closes as always. When the choices cannot be kept, it says so once as it
// closes; a damaged file it can replace takes no word.
class DamagedSettingsTest : public WindowTest {
 protected:
  DamagedSettingsTest() {
    OpenToEveryone(temp.Path());
    GiveToUnprivilegedUser(platform.programFolder);  // so that the default page goes there for anyone
  }

  PageOptions FirstStartChoices() const {
    return testing::FirstStartChoices(platform.programFolder, {"Alpha", "beta & co", "Gamma"});
  }

  // Starts the program over the store in `store`, checks it came up with
  // the defaults, and closes it with Exit, which says that the choices
  // could not be saved (with why, from the store) unless they were.
  void StartWithDefaultsAndClose(const std::string& store, const char* notSavedBecause = nullptr) {
    platform.store.SetStoreFolder(store);
    Start();
    EXPECT_EQ(form->ReadChoices(), FirstStartChoices());
    if (notSavedBecause != nullptr) platform.dialogs.Answer(MessageAnswer::Ok);
    Click("cmdExit");
    EXPECT_FALSE(form->isVisible());
    if (notSavedBecause == nullptr) {
      EXPECT_TRUE(platform.dialogs.Messages().empty());
    } else {
      ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
      const std::string told = platform.dialogs.Messages()[0].text;
      EXPECT_TRUE(told.starts_with(std::string(ChoicesNotSavedMessage) + "\r\n\r\n" + notSavedBecause))
          << told;
      EXPECT_EQ(platform.dialogs.Messages()[0].icon, MessageIcon::Exclamation);
    }
    form.reset();
  }

  static std::vector<std::string> Listing(const std::string& folder) { return testing::NamesIn(folder); }
};

TEST_F(DamagedSettingsTest, ACorruptFile) {
  std::string binary;
  for (int byte = 0; byte < 4096; ++byte) binary += static_cast<char>(byte * 7 % 256);
  const struct {
    const char* what;
    std::string contents;
  } cases[] = {
      {"binary bytes", binary},
      {"a section header never closed", "[Defaults\r\nTitle=Half a page\r\nType 2=y\r\n"},
      {"text in UTF-16", std::string("\xFF\xFE[\0D\0e\0f\0]\0\r\0\n\0", 16)},
      {"a Latin-1 byte", "[Defaults]\nTitle=Caf\xE9\n"},
      {"a NUL in the middle", std::string("[Defaults]\nTitle=a\0b\n", 22)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string store = temp.MakeFolder(std::string("store ") + c.what);
    temp.WriteFile(std::string("store ") + c.what + "/Linkmere.conf", c.contents);
    StartWithDefaultsAndClose(store);
    // The file is kept aside, and the choices are kept again.
    EXPECT_EQ(Listing(store), (std::vector<std::string>{"Linkmere.conf", "Linkmere.conf.damaged"}));
    EXPECT_TRUE(ReadFileBytes(store + "/Linkmere.conf.damaged") == c.contents);
    EXPECT_NE(ReadFileBytes(store + "/Linkmere.conf").find("Title=My Favourite Links"), std::string::npos);
  }
}

TEST_F(DamagedSettingsTest, AFileTheUserCannotRead) {
  const std::string store = temp.MakeFolder("store unreadable");
  const std::string stored = "[Defaults]\nTitle=Never read\nType 2=y\n";
  const std::string file = temp.WriteFile("store unreadable/Linkmere.conf", stored);
  fs::permissions(file, fs::perms::none, fs::perm_options::replace);
  {
    AsUnprivilegedUser unprivileged;
    StartWithDefaultsAndClose(store, "The settings could not be read");
  }
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(ReadFileBytes(file), stored);
}

TEST_F(DamagedSettingsTest, AFolderTheUserCannotWrite) {
  const std::string store = temp.MakeFolder("store read-only");
  fs::permissions(store,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
  {
    AsUnprivilegedUser unprivileged;
    StartWithDefaultsAndClose(store, "The settings could not be saved");
  }
  EXPECT_EQ(Listing(store), std::vector<std::string>{});
}

}  // namespace
}  // namespace linkmere::testing
