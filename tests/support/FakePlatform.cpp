#include "support/FakePlatform.h"

namespace linkmere::testing {

void FakePlatform::Fail(const std::string& reason, const std::string& path) {
  throw PlatformError(reason + ": " + path);
}

void FakePlatform::Before(const std::string& operation, const std::string& path) {
  if (beforeFileOperation) beforeFileOperation(operation, path);
}

std::vector<std::string> FakePlatform::ListShortcutFiles(const std::string& folder) {
  Before("ListShortcutFiles", folder);
  return NativePlatform::ListShortcutFiles(folder);
}

std::vector<std::string> FakePlatform::ListSubfolders(const std::string& folder) {
  Before("ListSubfolders", folder);
  return NativePlatform::ListSubfolders(folder);
}

// One reading of a folder stands for both of its listings: a failure
// injected into either of them fails it.
FolderListing FakePlatform::ListFolder(const std::string& folder) {
  Before("ListShortcutFiles", folder);
  Before("ListSubfolders", folder);
  return NativePlatform::ListFolder(folder);
}

FolderIdentity FakePlatform::IdentifyFolder(const std::string& path) {
  Before("IdentifyFolder", path);
  return NativePlatform::IdentifyFolder(path);
}

std::string FakePlatform::ReadWholeFile(const std::string& path) {
  Before("ReadWholeFile", path);
  return NativePlatform::ReadWholeFile(path);
}

void FakePlatform::DeleteFile(const std::string& path) {
  Before("DeleteFile", path);
  NativePlatform::DeleteFile(path);
}

void FakePlatform::OpenOutput(const std::string& path) {
  Before("OpenOutput", path);
  outputPath_ = path;
  NativePlatform::OpenOutput(path);
}

void FakePlatform::WriteOutput(std::string_view text) {
  Before("WriteOutput", outputPath_);
  NativePlatform::WriteOutput(text);
}

void FakePlatform::CloseOutput() {
  Before("CloseOutput", outputPath_);
  NativePlatform::CloseOutput();
}

void FakePlatform::ReplaceWithOutput() {
  Before("ReplaceWithOutput", outputPath_);
  NativePlatform::ReplaceWithOutput();
}

std::string FakePlatform::StoreGet(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
  if (storeFails || app != "Linkmere") throw PlatformError("The settings store cannot be read");
  const auto found = store.find(section);
  if (found == store.end()) return fallback;
  const auto value = found->second.find(key);
  return value == found->second.end() ? fallback : value->second;
}

void FakePlatform::StorePut(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
  if (storeFails || app != "Linkmere") throw PlatformError("The settings store cannot be written");
  store[section][key] = value;
}

void FakePlatform::StoreDeleteSection(const std::string& app, const std::string& section) {
  if (storeFails || app != "Linkmere") throw PlatformError("The settings store cannot be written");
  if (store.erase(section) == 0) throw PlatformError("No such section: " + section);
}

void FakePlatform::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  opened.push_back(target);
  if (openFails && onFailure) onFailure();
}

void FakePlatform::PumpEvents() {
  ++pumps;
  if (onPump) onPump();
}

}  // namespace linkmere::testing
