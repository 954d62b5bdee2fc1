#include "settings/Choices.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <regex>
#include <string_view>

#include "settings/LinkmereModule.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr const char* FoldersSection = "Folders";
constexpr const char* DefaultsSection = "Defaults";
constexpr const char* DefaultPageTitle = "My Favourite Links";
constexpr const char* DefaultPageName = "Favourites.htm";

std::string TypeKey(int index) { return "Type " + std::to_string(index); }

const char* YesNo(bool flag) { return flag ? "y" : "n"; }

bool ReadFlag(Platform& platform, const std::string& key, const char* defaultText) {
  return IsYes(ReadSetting(platform, DefaultsSection, key, defaultText));
}

// The page goes beside the program, unless the user cannot create files
// there (an installed program): then into the home folder.
std::string DefaultFileName(Platform& platform) {
  const std::string programFolder = platform.ProgramFolder();
  const std::string folder = platform.CanCreateFilesIn(programFolder) ? programFolder : platform.HomeFolder();
  return JoinPath(folder, DefaultPageName);
}

// An optional sign, digits with at most one "." among them, and an optional
// exponent.
bool IsDecimalNumber(const std::string& text) {
  static const std::regex number(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  return std::regex_match(text, number);
}

// Halves go to the even neighbour.
int RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
  return static_cast<int>(up ? below + 1.0 : below);
}

// A decimal number from 0 to 3 selects the option it rounds to; anything
// else selects the first. The number is read the same way in every locale.
LinkTarget TargetFromText(const std::string& text) {
  if (!IsDecimalNumber(text)) return LinkTarget::SamePlace;
  std::string_view digits(text);
  if (digits.front() == '+') digits.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return LinkTarget::SamePlace;
  if (!(value >= 0.0 && value <= LinkTargetCount - 1)) return LinkTarget::SamePlace;
  return static_cast<LinkTarget>(RoundHalfToEven(value));
}

void PutIgnoringFailure(Platform& platform, const char* section, const std::string& key,
                        const std::string& value) {
  try {
    platform.StorePut(AppTitle, section, key, value);
  } catch (const std::exception&) {
    // A choice that cannot be kept is lost; closing goes on.
  }
}

void DeleteFoldersIgnoringFailure(Platform& platform) {
  try {
    platform.StoreDeleteSection(AppTitle, FoldersSection);
  } catch (const std::exception&) {
    // Usually there was no such section yet.
  }
}

}  // namespace

PageOptions LoadChoices(Platform& platform) {
  PageOptions options;
  options.includeRoot = ReadFlag(platform, "Root Folder", "y");
  options.includeSubfolders = ReadFlag(platform, "Recurse Subfolders", "y");
  for (int index = 0; index < LinkTypeCount; ++index) {
    const auto type = static_cast<LinkType>(index);
    options.linkTypes[type] = ReadFlag(platform, TypeKey(index), type == LinkType::LocalFiles ? "n" : "y");
  }
  options.targetFrame = ReadSetting(platform, DefaultsSection, "Target Frame", "");
  options.target = TargetFromText(ReadSetting(platform, DefaultsSection, "Target", "0"));
  options.fileName = ReadSetting(platform, DefaultsSection, "File Name", DefaultFileName(platform));
  options.pageTitle = ReadSetting(platform, DefaultsSection, "Title", DefaultPageTitle);
  options.showUrls = ReadFlag(platform, "Show URLs", "n");
  return options;
}

bool IsFolderSelected(Platform& platform, const std::string& name) {
  return IsYes(ReadSetting(platform, FoldersSection, name, "y"));
}

void SaveChoices(Platform& platform, const PageOptions& options) {
  DeleteFoldersIgnoringFailure(platform);
  for (const FolderEntry& folder : options.folders) {
    PutIgnoringFailure(platform, FoldersSection, folder.name, YesNo(folder.selected));
  }
  PutIgnoringFailure(platform, DefaultsSection, "Root Folder", YesNo(options.includeRoot));
  PutIgnoringFailure(platform, DefaultsSection, "Recurse Subfolders", YesNo(options.includeSubfolders));
  for (int index = 0; index < LinkTypeCount; ++index) {
    PutIgnoringFailure(platform, DefaultsSection, TypeKey(index),
                       YesNo(options.linkTypes.Includes(static_cast<LinkType>(index))));
  }
  PutIgnoringFailure(platform, DefaultsSection, "Target", std::to_string(static_cast<int>(options.target)));
  PutIgnoringFailure(platform, DefaultsSection, "Target Frame", options.targetFrame);
  PutIgnoringFailure(platform, DefaultsSection, "File Name", options.fileName);
  PutIgnoringFailure(platform, DefaultsSection, "Title", options.pageTitle);
  PutIgnoringFailure(platform, DefaultsSection, "Show URLs", YesNo(options.showUrls));
}

}  // namespace linkmere
