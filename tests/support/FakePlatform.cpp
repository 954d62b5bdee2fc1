/*
 * Passes each file and output operation through to the native implementations after first calling
 * the test's hook, which can throw to make that operation fail. The settings store is a nested map
 * that can be told to fail, and the shell and event pump only record calls and run optional
 * callbacks.
 */
#include "support/FakePlatform.h"

namespace linkmere::testing {

void FakePlatform::Fail(const std::string& reason, const std::string& path) {
  // Fail("Access is denied", "/tmp/a") throws PlatformError with the text "Access is denied:
  // /tmp/a".
  throw PlatformError(reason + ": " + path);
}

void FakePlatform::Before(const std::string& operation, const std::string& path) {
  if (beforeFileOperation) beforeFileOperation(operation, path);
}

std::vector<std::string> FakePlatform::ListShortcutFiles(const std::string& folder) {
  Before("ListShortcutFiles", folder);
  return files_.ListShortcutFiles(folder);
}

std::vector<std::string> FakePlatform::ListSubfolders(const std::string& folder) {
  Before("ListSubfolders", folder);
  return files_.ListSubfolders(folder);
}

// One reading of a folder stands for both of its listings: a failure
// injected into either of them fails it.
FolderListing FakePlatform::ListFolder(const std::string& folder) {
  Before("ListShortcutFiles", folder);
  // A throw from the first call stops the second from running, so a hook that counts calls sees
  // just one.
  Before("ListSubfolders", folder);
  return files_.ListFolder(folder);
}

FolderIdentity FakePlatform::IdentifyFolder(const std::string& path) {
  Before("IdentifyFolder", path);
  return files_.IdentifyFolder(path);
}

FileStart FakePlatform::ReadFileStart(const std::string& path, std::size_t limit) {
  Before("ReadFileStart", path);
  return files_.ReadFileStart(path, limit);
}

// Recorded like the other operations; it fails by telling nothing, as the system's own does.
std::optional<FileFacts> FakePlatform::LookAtFile(const std::string& path) {
  // Only a PlatformError from the hook becomes an empty answer; any other exception escapes.
  if (!Passes("LookAtFile", path)) return std::nullopt;
  return files_.LookAtFile(path);
}

std::optional<UnixSeconds> FakePlatform::ModificationTime(const std::string& path) {
  if (!Passes("ModificationTime", path)) return std::nullopt;
  return files_.ModificationTime(path);
}

bool FakePlatform::Passes(const std::string& operation, const std::string& path) {
  try {
    Before(operation, path);
  } catch (const PlatformError&) {
    return false;
  }
  return true;
}

void FakePlatform::OpenOutput(const std::string& path) {
  Before("OpenOutput", path);
  // The path is kept even if the native open then throws, and the later write, close and replace
  // steps give this path to the hook; before any open it is empty.
  outputPath_ = path;
  output_.OpenOutput(path);
}

void FakePlatform::WriteOutput(std::string_view text) {
  Before("WriteOutput", outputPath_);
  output_.WriteOutput(text);
}

void FakePlatform::CloseOutput() {
  Before("CloseOutput", outputPath_);
  output_.CloseOutput();
}

void FakePlatform::ReplaceWithOutput() {
  Before("ReplaceWithOutput", outputPath_);
  output_.ReplaceWithOutput();
}

std::string FakePlatform::StoreGet(const std::string& section, const std::string& key,
                                   const std::string& fallback) {
  // The failure is checked before the counter, so a refused save does not count as a write.
  if (storeFails) throw PlatformError("The settings store cannot be read");
  const auto found = store.find(section);
  if (found == store.end()) return fallback;
  const auto value = found->second.find(key);
  return value == found->second.end() ? fallback : value->second;
}

void FakePlatform::StoreSave(const StoreUpdate& update) {
  if (storeFails) throw PlatformError("The settings store cannot be written");
  ++storeSaves;
  // Replaced sections are erased before the new values go in, so values given for a replaced
  // section become its whole content: replacing "Folders" while writing Folders/a leaves only that
  // key.
  for (const std::string& section : update.sectionsReplaced) store.erase(section);
  for (const StoredValue& stored : update.values) store[stored.section][stored.key] = stored.value;
}

void FakePlatform::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  // The target is recorded whether or not opening fails, and onFailure runs at once, inside this
  // call.
  opened.push_back(target);
  if (openFails && onFailure) onFailure();
}

void FakePlatform::PumpEvents() {
  // The count rises before onPump runs, so the callback sees its own pump already counted.
  ++pumps;
  if (onPump) onPump();
}

}  // namespace linkmere::testing
