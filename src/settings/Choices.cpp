#include "settings/Choices.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "settings/LinkmereModule.h"
#include "shared/ErrorDescription.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr const char* FoldersSection = "Folders";
constexpr const char* DefaultsSection = "Defaults";
constexpr const char* DefaultPageName = "Favourites.htm";

const char* YesNo(bool flag) { return flag ? "y" : "n"; }

std::string DefaultFileName(const Platform& platform) {
  return JoinPath(DefaultPageFolder(platform), DefaultPageName);
}

// An optional sign, digits with at most one "." among them, and an optional
// exponent.
bool IsDecimalNumber(std::string_view text) {
  std::size_t at = 0;
  const auto skipSign = [&] { at += at < text.size() && (text[at] == '+' || text[at] == '-'); };
  const auto skipDigits = [&] {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - start;
  };
  skipSign();
  std::size_t digits = skipDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits();
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    skipSign();
    if (skipDigits() == 0) return false;
  }
  return at == text.size();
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

// One choice kept in the "Defaults" section: its key, its value on a first
// start, and how it is read into and written from the window's choices.
struct Setting {
  std::string_view key;
  std::optional<std::string_view> defaultText;  // nothing: computed by DefaultFileName
  std::function<void(PageOptions& options, const std::string& text)> read;
  std::function<std::string(const PageOptions& options)> written;
};

template <bool PageOptions::*Flag>
Setting FlagSetting(std::string_view key, std::string_view defaultText) {
  return {key, defaultText,
          [](PageOptions& options, const std::string& text) { options.*Flag = IsYes(text); },
          [](const PageOptions& options) -> std::string { return YesNo(options.*Flag); }};
}

template <std::string PageOptions::*Text>
Setting TextSetting(std::string_view key, std::optional<std::string_view> defaultText) {
  return {key, defaultText, [](PageOptions& options, const std::string& text) { options.*Text = text; },
          [](const PageOptions& options) { return options.*Text; }};
}

Setting TypeSetting(const LinkTypeRow& row) {
  const LinkType type = row.type;
  return {
      row.settingKey, row.settingDefault,
      [type](PageOptions& options, const std::string& text) { options.linkTypes[type] = IsYes(text); },
      [type](const PageOptions& options) -> std::string { return YesNo(options.linkTypes.Includes(type)); }};
}

Setting TargetSetting() {
  return {"Target", "0",
          [](PageOptions& options, const std::string& text) { options.target = TargetFromText(text); },
          [](const PageOptions& options) { return std::to_string(static_cast<int>(options.target)); }};
}

// In the order they are read and applied: the frame name comes before the
// target, since putting a name into the frame box chooses "In the frame:"
// and the stored target must win.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = [] {
    std::vector<Setting> all = {
        FlagSetting<&PageOptions::includeRoot>("Root Folder", "y"),
        FlagSetting<&PageOptions::includeSubfolders>("Recurse Subfolders", "y"),
    };
    for (const LinkTypeRow& row : LinkTypeRows) all.push_back(TypeSetting(row));
    all.push_back(TextSetting<&PageOptions::targetFrame>("Target Frame", ""));
    all.push_back(TargetSetting());
    all.push_back(TextSetting<&PageOptions::fileName>("File Name", std::nullopt));
    all.push_back(TextSetting<&PageOptions::pageTitle>("Title", "My Favourite Links"));
    all.push_back(FlagSetting<&PageOptions::showUrls>("Show URLs", "n"));
    return all;
  }();
  return settings;
}

}  // namespace

std::string DefaultPageFolder(const Platform& platform) {
  const std::string programFolder = platform.shell.ProgramFolder();
  const std::string home = platform.shell.HomeFolder();
  const bool besideProgram =
      IsWithinFolder(programFolder, home) && platform.files.CanCreateFilesIn(programFolder);
  return besideProgram ? programFolder : home;
}

PageOptions LoadChoices(const Platform& platform) {
  PageOptions options;
  for (const Setting& setting : Settings()) {
    const std::string defaultText =
        setting.defaultText ? std::string(*setting.defaultText) : DefaultFileName(platform);
    setting.read(options,
                 ReadSetting(platform.store, DefaultsSection, std::string(setting.key), defaultText));
  }
  return options;
}

bool IsFolderSelected(SettingsStore& store, const std::string& name) {
  return IsYes(ReadSetting(store, FoldersSection, name, "y"));
}

std::optional<std::string> SaveChoices(SettingsStore& store, const PageOptions& options) {
  StoreUpdate update;
  update.sectionsReplaced.push_back(FoldersSection);
  for (const FolderEntry& folder : options.folders) {
    update.values.push_back({FoldersSection, folder.name, YesNo(folder.selected)});
  }
  for (const Setting& setting : Settings()) {
    update.values.push_back({DefaultsSection, std::string(setting.key), setting.written(options)});
  }
  try {
    store.StoreSave(update);
  } catch (const std::exception& failure) {
    // Choices that cannot be kept are lost; closing goes on.
    return ErrorDescription(failure);
  }
  return std::nullopt;
}

}  // namespace linkmere
