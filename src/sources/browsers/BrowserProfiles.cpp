/*
 * Finds a browser's bookmarks from a table of places, each a path below a base folder taken from
 * the environment. For a Chromium-family browser the answer is the first place whose Bookmarks
 * file exists. For Firefox each place is a folder whose profiles.ini names the default profile,
 * and that profile's places.sqlite is the answer. DefaultFirefoxProfile prefers an Install
 * section's Default, then a profile marked Default=1, then the first profile with a path.
 */
#include "sources/browsers/BrowserProfiles.h"

#include <algorithm>

#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr const char* ProfilesIni = "profiles.ini";
constexpr const char* PlacesFile = "places.sqlite";
constexpr std::size_t ProfilesIniLimit = 1024 * 1024;

std::string_view TrimLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // Leading and trailing spaces, tabs and carriage returns go, so a Windows line ending is
  // dropped; a line of blanks only becomes empty.
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool IsAbsolute(std::string_view path) {
  // A leading slash or backslash, or a drive letter with more after its colon, as in C:\Users.
  return path.starts_with('/') || path.starts_with('\\') || (path.size() > 2 && path[1] == ':');
}

// `relative`, written with "/", below `folder`, with the system's separator.
std::string Below(std::string folder, std::string_view relative) {
  // Where the separator is a backslash, Mozilla/Firefox becomes Mozilla\Firefox before it is
  // joined.
  return JoinPath(folder, ReplaceAll(relative, "/", std::string(1, PathSeparator)));
}

std::optional<std::string> BaseFolder(PlaceBase base, BrowserSystem system, const Environment& environment) {
  // An unset or empty variable counts as absent, and the place that uses it is skipped.
  const auto variable = [&](const char* name) -> std::optional<std::string> {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
  };
  switch (base) {
    case PlaceBase::Home:
      return variable(system == BrowserSystem::Windows ? "USERPROFILE" : "HOME");
    case PlaceBase::ConfigHome:
      // Only an absolute path counts, as XDG base directories must be.
      if (const auto configured = variable("XDG_CONFIG_HOME"); configured && IsAbsolute(*configured)) {
        return configured;
      }
      // Otherwise the configuration folder is .config below HOME.
      if (const auto home = variable("HOME")) return Below(*home, ".config");
      return std::nullopt;
    case PlaceBase::LocalAppData:
      return variable("LOCALAPPDATA");
    case PlaceBase::AppData:
      return variable("APPDATA");
  }
  return std::nullopt;
}

std::optional<std::string> FirefoxPlaces(const std::string& folder, Files& files) {
  const std::string ini = JoinPath(folder, ProfilesIni);
  // No profiles.ini means no Firefox profiles in this place, and the next place is tried.
  if (!files.FileExists(ini)) return std::nullopt;
  std::optional<std::string> profile;
  try {
    profile = DefaultFirefoxProfile(files.ReadFileStart(ini, ProfilesIniLimit).bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!profile) return std::nullopt;
  // A relative profile path lies below the folder holding profiles.ini.
  const std::string profileFolder = IsAbsolute(*profile) ? *profile : Below(folder, *profile);
  const std::string places = JoinPath(profileFolder, PlacesFile);
  if (!files.FileExists(places)) return std::nullopt;
  return places;
}

}  // namespace

const std::vector<BrowserRow>& Browsers() {
  using enum PlaceBase;
  // Built on first use and kept for the program's life, so the pointer BrowserNamed gives stays
  // valid.
  static const std::vector<BrowserRow> rows = {
      {"firefox",
       "Firefox",
       ProfileKind::Firefox,
       {{Home, ".mozilla/firefox"},
        {ConfigHome, "mozilla/firefox"},
        {Home, ".var/app/org.mozilla.firefox/.mozilla/firefox"},
        {Home, "snap/firefox/common/.mozilla/firefox"}},
       {{AppData, "Mozilla/Firefox"}}},
      {"chrome",
       "Google Chrome",
       ProfileKind::Chromium,
       {{ConfigHome, "google-chrome/Default/Bookmarks"},
        {Home, ".var/app/com.google.Chrome/config/google-chrome/Default/Bookmarks"}},
       {{LocalAppData, "Google/Chrome/User Data/Default/Bookmarks"}}},
      {"chromium",
       "Chromium",
       ProfileKind::Chromium,
       {{ConfigHome, "chromium/Default/Bookmarks"},
        {Home, ".var/app/org.chromium.Chromium/config/chromium/Default/Bookmarks"},
        {Home, "snap/chromium/common/chromium/Default/Bookmarks"}},
       {{LocalAppData, "Chromium/User Data/Default/Bookmarks"}}},
      {"edge",
       "Microsoft Edge",
       ProfileKind::Chromium,
       {{ConfigHome, "microsoft-edge/Default/Bookmarks"},
        {Home, ".var/app/com.microsoft.Edge/config/microsoft-edge/Default/Bookmarks"}},
       {{LocalAppData, "Microsoft/Edge/User Data/Default/Bookmarks"}}},
      {"brave",
       "Brave",
       ProfileKind::Chromium,
       {{ConfigHome, "BraveSoftware/Brave-Browser/Default/Bookmarks"},
        {Home, ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default/Bookmarks"},
        {Home, "snap/brave/current/.config/BraveSoftware/Brave-Browser/Default/Bookmarks"}},
       {{LocalAppData, "BraveSoftware/Brave-Browser/User Data/Default/Bookmarks"}}},
      {"vivaldi",
       "Vivaldi",
       ProfileKind::Chromium,
       {{ConfigHome, "vivaldi/Default/Bookmarks"},
        {Home, ".var/app/com.vivaldi.Vivaldi/config/vivaldi/Default/Bookmarks"},
        {Home, "snap/vivaldi/current/.config/vivaldi/Default/Bookmarks"}},
       {{LocalAppData, "Vivaldi/User Data/Default/Bookmarks"}}},
  };
  return rows;
}

const BrowserRow* BrowserNamed(std::string_view word) {
  const auto& rows = Browsers();
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const BrowserRow& row) { return row.word == word; });
  // Null for a word that matches no row exactly.
  return found == rows.end() ? nullptr : &*found;
}

std::optional<std::string> FindBrowserBookmarks(const BrowserRow& browser, BrowserSystem system,
                                                const Environment& environment, Files& files) {
  // Places are tried in the table's order and the first that yields a file wins; a later place is
  // looked at only when every earlier one yields nothing.
  const auto& places = system == BrowserSystem::Windows ? browser.windowsPlaces : browser.linuxPlaces;
  for (const ProfilePlace& place : places) {
    const std::optional<std::string> base = BaseFolder(place.base, system, environment);
    if (!base) continue;
    const std::string path = Below(*base, place.path);
    if (browser.kind == ProfileKind::Firefox) {
      if (auto found = FirefoxPlaces(path, files)) return found;
    } else if (files.FileExists(path)) {
      return path;
    }
  }
  return std::nullopt;
}

std::optional<std::string> DefaultFirefoxProfile(std::string_view profilesIni) {
  std::optional<std::string> installDefault;
  std::optional<std::string> markedDefault;
  std::optional<std::string> firstProfile;
  std::string section;
  std::string path;
  bool isDefault = false;
  // A [Profile...] section's path (relative or absolute, as IsRelative
  // says and its text shows), once the section has ended.
  const auto endProfile = [&] {
    // A section that is no profile, or a profile without a Path, adds nothing.
    if (!section.starts_with("Profile") || path.empty()) return;
    // Only the first profile and the first profile marked default are kept.
    if (!firstProfile) firstProfile = path;
    if (isDefault && !markedDefault) markedDefault = path;
  };
  while (!profilesIni.empty()) {
    // A last line without a newline runs to the end of the text.
    const std::size_t end = std::min(profilesIni.find('\n'), profilesIni.size());
    const std::string_view line = TrimLine(profilesIni.substr(0, end));
    // Drops the line and its newline; on the last line min keeps this within the text.
    profilesIni.remove_prefix(std::min(end + 1, profilesIni.size()));
    // A new header ends the section before it, so a profile's Path and Default are judged together
    // whatever their order.
    if (line.starts_with('[') && line.ends_with(']')) {
      endProfile();
      section = std::string(line.substr(1, line.size() - 2));
      path.clear();
      isDefault = false;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimLine(line.substr(0, equals));
    const std::string_view value = TrimLine(line.substr(equals + 1));
    // Only the first Install section's non-empty Default counts.
    if (section.starts_with("Install") && key == "Default" && !value.empty() && !installDefault) {
      installDefault = std::string(value);
    } else if (section.starts_with("Profile")) {
      if (key == "Path") path = std::string(value);
      // Only the value 1 marks a default, and a later Default line in the section overrides an
      // earlier one.
      if (key == "Default") isDefault = value == "1";
    }
  }
  // The last section has no header after it, so it is ended here.
  endProfile();
  // For example, an Install Default of A and a Profile section marked Default with Path B give A.
  if (installDefault) return installDefault;
  if (markedDefault) return markedDefault;
  return firstProfile;
}

}  // namespace linkmere
