// The settings store's keys and values on any names and text: every folder
// name has a key of its own that opens no group, and what is stored under a
// name is read back under that name from a real store file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/StoreText.h"
#include "support/TempFolder.h"

namespace {

using linkmere::fuzzing::Require;

void RequireOwnKey(const std::string& name) {
  const QString key = linkmere::StoreKey(name);
  Require(!key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\')),
          "a key holds no group separator");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const linkmere::testing::TempFolder folder;
  linkmere::fuzzing::FuzzInput input(data, size);
  const std::string first = input.TakeText();
  const std::string second = input.TakeText();
  const std::string value = input.TakeText();

  RequireOwnKey(first);
  RequireOwnKey(second);
  Require(first == second || linkmere::StoreKey(first) != linkmere::StoreKey(second),
          "distinct names have distinct keys");
  if (first.empty() || second.empty()) return 0;  // a folder always has a name

  // As the program saves: the folders' section replaced, typed text beside it.
  const std::string secondValue = first == second ? value : value + "2";
  linkmere::QtSettingsStore store;
  store.SetStoreFolder(folder.Path());
  store.StoreSave(
      {{"Folders"},
       {{"Folders", first, value}, {"Folders", second, secondValue}, {"Defaults", "Title", value}}});

  linkmere::QtSettingsStore later;
  later.SetStoreFolder(folder.Path());
  Require(later.StoreGet("Folders", first, "missing " + first) == value,
          "a value is read back under its name");
  Require(later.StoreGet("Folders", second, "missing " + second) == secondValue,
          "a second value is read back under its own name");
  const std::string neither = first + second + "!";
  Require(later.StoreGet("Folders", neither, "missing") == "missing", "a name never stored has no value");
  Require(later.StoreGet("Defaults", "Title", "missing") == value, "typed text is read back as it was");
  return 0;
}
