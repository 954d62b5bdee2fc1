// The settings store in the registry of the Wine prefix, each test in a
// key of its own under HKEY_CURRENT_USER.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/RegistryStore.h"
#include "settings/Choices.h"
#include "support/FirstStartChoices.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::UnattendedPlatform;

struct RawValue {
  DWORD type = 0;
  std::wstring data;

  bool operator==(const RawValue&) const = default;
};

// The values of a key as the registry keeps them (UTF-16), by name in
// UTF-8; nothing when the key is not there.
std::optional<std::map<std::string, RawValue>> RawValues(const std::string& path) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, WideText(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  std::map<std::string, RawValue> values;
  for (DWORD index = 0;; ++index) {
    wchar_t name[16384];
    DWORD nameSize = static_cast<DWORD>(std::size(name));
    wchar_t data[2048];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    if (::RegEnumValueW(key, index, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data),
                        &dataSize) != ERROR_SUCCESS) {
      break;
    }
    values[Utf8Text(std::wstring_view(name, nameSize))] = {type,
                                                           std::wstring(data, dataSize / sizeof(wchar_t))};
  }
  ::RegCloseKey(key);
  return values;
}

// A value as a program that used the ANSI functions wrote it: `data` in the
// code page.
void SetRaw(const std::string& path, const std::string& name, DWORD type, const std::string& data) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                              nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(::RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                             static_cast<DWORD>(data.size())),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
}

// REG_SZ data as the registry keeps it: the text and its NUL.
RawValue Text(const std::string& text) { return {REG_SZ, WideText(text) + L'\0'}; }

// Names beyond any one code page: Greek, Japanese, an emoji outside the
// Basic Multilingual Plane, accented Latin; the first two differ only in
// their last letter.
const std::vector<std::string> WorldNames = {"\xCE\x96\xCF\x89\xCE\xAE", "\xCE\x96\xCF\x89\xCE\xAF",
                                             "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80 Fun",
                                             "caf\xC3\xA9"};

class RegistryStoreTest : public ::testing::Test {
 protected:
  ~RegistryStoreTest() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, keyPath.c_str()); }

  const std::string keyPath = "Software\\Linkmere tests\\" +
                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                              " " + std::to_string(::GetCurrentProcessId());
  RegistryStore store{keyPath};
};

TEST_F(RegistryStoreTest, SectionsAreSubkeysAndValuesAreTextUnderTheNamesAsTheyAre) {
  std::vector<std::string> names = {"News", "a/b", "a\\b", "%5C", "News & Weather", " spaced ", "[Folders]"};
  names.insert(names.end(), WorldNames.begin(), WorldNames.end());
  StoreUpdate update{{}, {{"Defaults", "Title", "Ann's Links"}, {"Defaults", "Target Frame", ""}}};
  for (const std::string& name : names) update.values.push_back({"Folders", name, name + " y"});
  store.StoreSave(update);

  std::map<std::string, RawValue> folders;
  for (const std::string& name : names) folders[name] = Text(name + " y");
  EXPECT_EQ(RawValues(keyPath + "\\Folders"), folders);
  EXPECT_EQ(RawValues(keyPath + "\\Defaults"),
            (std::map<std::string, RawValue>{{"Title", Text("Ann's Links")}, {"Target Frame", Text("")}}));
  for (const std::string& name : names) EXPECT_EQ(store.StoreGet("Folders", name, "missing"), name + " y");
  EXPECT_EQ(RegistryStore(keyPath).StoreGet("Defaults", "Title", "missing"), "Ann's Links");
  EXPECT_EQ(store.StoreGet("Defaults", "Target Frame", "missing"), "");
}

TEST_F(RegistryStoreTest, WhatIsNotThereOrCannotBeReadGivesTheFallback) {
  EXPECT_EQ(store.StoreGet("Defaults", "Title", "fallback"), "fallback");  // no key at all
  SetRaw(keyPath + "\\Defaults", "Number", REG_DWORD, std::string("\x01\x00\x00\x00", 4));
  SetRaw(keyPath + "\\Defaults", "Bytes", REG_BINARY, "y");
  SetRaw(keyPath + "\\Defaults", "Lines", REG_MULTI_SZ, std::string("y\0n\0\0", 5));
  SetRaw(keyPath + "\\Defaults", "No end", REG_SZ, "text");  // written without its NUL
  SetRaw(keyPath + "\\Defaults", "Two ends", REG_SZ, std::string("text\0more\0", 10));
  for (const char* key : {"Title", "Number", "Bytes", "Lines"}) {
    EXPECT_EQ(store.StoreGet("Defaults", key, "fallback"), "fallback") << key;
  }
  EXPECT_EQ(store.StoreGet("Defaults", "No end", "fallback"), "text");
  EXPECT_EQ(store.StoreGet("Defaults", "Two ends", "fallback"), "text");
  EXPECT_EQ(store.StoreGet("Folders", "News", "y"), "y");
}

TEST_F(RegistryStoreTest, ASaveReplacesWholeSectionsAndKeepsTheOthers) {
  store.StoreSave({{}, {{"Folders", "News", "y"}, {"Folders", "Old", "n"}, {"Defaults", "Title", "Kept"}}});
  SetRaw(keyPath + "\\Folders\\Below", "Deeper", REG_SZ, std::string("x\0", 2));
  store.StoreSave({{"Folders", "Missing"}, {{"Folders", "Sport", "n"}}});
  EXPECT_EQ(RawValues(keyPath + "\\Folders"), (std::map<std::string, RawValue>{{"Sport", Text("n")}}));
  EXPECT_EQ(RawValues(keyPath + "\\Folders\\Below"), std::nullopt);
  EXPECT_EQ(RawValues(keyPath + "\\Defaults"), (std::map<std::string, RawValue>{{"Title", Text("Kept")}}));
}

TEST_F(RegistryStoreTest, AKeyThatCannotBeMadeFailsWithTheSystemsReason) {
  // A key's name is at most 255 characters long.
  RegistryStore unwritable(keyPath + "\\" + std::string(300, 'k'));
  try {
    unwritable.StoreSave({{"Folders"}, {{"Defaults", "Title", "New"}}});
    FAIL() << "saved";
  } catch (const PlatformError& error) {
    const std::string message = error.what();
    // The key's path, cut in the middle as every long path in a message is.
    EXPECT_NE(message.find(": HKEY_CURRENT_USER\\Software\\"), std::string::npos) << message;
    EXPECT_NE(message.find("\u2026kkk"), std::string::npos) << message;
    EXPECT_EQ(message.substr(message.size() - 3), "kkk") << message;
    EXPECT_NE(message.find_first_not_of(' '), message.find(':')) << message;  // a reason before the path
  }
  const auto written = RawValues(keyPath);
  EXPECT_TRUE(!written || written->empty());
}

TEST_F(RegistryStoreTest, AValueThatCannotBeWrittenIsSkippedAndTheRestAreWritten) {
  // A key's name is at most 255 characters long: that section cannot be made.
  const std::string unwritable(300, 's');
  try {
    store.StoreSave(
        {{"Folders"}, {{"Folders", "News", "y"}, {unwritable, "Key", "x"}, {"Defaults", "Title", "Kept"}}});
    FAIL() << "saved";
  } catch (const PlatformError& error) {
    // The section's path, cut in the middle as every long path in a message is.
    const std::string message = error.what();
    EXPECT_NE(message.find("HKEY_CURRENT_USER\\Software\\"), std::string::npos) << message;
    EXPECT_EQ(message.substr(message.size() - 3), "sss") << message;
  }
  EXPECT_EQ(RawValues(keyPath + "\\Folders"), (std::map<std::string, RawValue>{{"News", Text("y")}}));
  EXPECT_EQ(RawValues(keyPath + "\\Defaults"), (std::map<std::string, RawValue>{{"Title", Text("Kept")}}));
}

TEST_F(RegistryStoreTest, ValuesWrittenInTheCodePageReadBackAsTheirText) {
  // In the test's code page (1252), "\xE9" is "e" with an acute accent.
  if (::GetACP() != 1252) GTEST_SKIP() << "code page " << ::GetACP();
  SetRaw(keyPath + "\\Folders", "caf\xE9", REG_SZ, std::string("\xE9t\xE9\0", 4));
  EXPECT_EQ(store.StoreGet("Folders", "caf\xC3\xA9", "missing"), "\xC3\xA9t\xC3\xA9");
}

TEST_F(RegistryStoreTest, TheChoicesOfAFirstStartAndOfASaveComeBack) {
  UnattendedPlatform system;
  const Platform platform{system.files, system.output,           store, system.dialogs, system.shell,
                          system.clock, system.Services().events};
  PageOptions firstStart = LoadChoices(platform);
  firstStart.folders = {{"News", IsFolderSelected(store, "News")}};
  // The test program lies outside the profile folder, so the page goes there.
  EXPECT_EQ(firstStart, testing::FirstStartChoices(system.shell.HomeFolder(), {"News"}));

  PageOptions saved = firstStart;
  saved.includeRoot = false;
  saved.linkTypes.included = {false, true, true, false};
  saved.target = LinkTarget::NamedFrame;
  saved.targetFrame = "  main  ";
  saved.fileName = "C:\\Users\\ann\\My Links\\links.htm";
  saved.pageTitle = "Ann's, links";
  saved.showUrls = true;
  saved.folders = {{"News", false}, {"Sport & Games", true}};
  ASSERT_EQ(SaveChoices(store, saved), std::nullopt);
  saved.folders = {{"Sport & Games", false}};
  ASSERT_EQ(SaveChoices(store, saved), std::nullopt);

  EXPECT_EQ(RawValues(keyPath + "\\Defaults"),
            (std::map<std::string, RawValue>{{"Root Folder", Text("n")},
                                             {"Recurse Subfolders", Text("y")},
                                             {"Type 0", Text("n")},
                                             {"Type 1", Text("y")},
                                             {"Type 2", Text("y")},
                                             {"Type 3", Text("n")},
                                             {"Target", Text("3")},
                                             {"Target Frame", Text("  main  ")},
                                             {"File Name", Text("C:\\Users\\ann\\My Links\\links.htm")},
                                             {"Title", Text("Ann's, links")},
                                             {"Show URLs", Text("y")}}));
  EXPECT_EQ(RawValues(keyPath + "\\Folders"),
            (std::map<std::string, RawValue>{{"Sport & Games", Text("n")}}));
  PageOptions loaded = LoadChoices(platform);
  loaded.folders = {{"Sport & Games", IsFolderSelected(store, "Sport & Games")}};
  saved.targetFrame = "main";  // read back trimmed
  EXPECT_EQ(loaded, saved);
}

}  // namespace
}  // namespace linkmere
