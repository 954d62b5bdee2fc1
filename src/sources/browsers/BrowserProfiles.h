#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace linkmere {

// The systems whose browsers keep their profiles in different places.
enum class BrowserSystem { Linux, Windows };
// The system this build runs on.
extern const BrowserSystem CurrentBrowserSystem;

// The folder an environment variable names, where a browser's place starts.
enum class PlaceBase {
  Home,          // $HOME on Linux, %USERPROFILE% on Windows
  ConfigHome,    // $XDG_CONFIG_HOME, by default ~/.config
  LocalAppData,  // %LOCALAPPDATA%
  AppData,       // %APPDATA%
};

// One place where a browser may keep its default profile's bookmarks:
// `path` below `base`, with "/" between names. For a Chromium-family
// browser it is the Bookmarks file; for Firefox the folder that holds
// profiles.ini, which names the default profile and so its places.sqlite.
struct ProfilePlace {
  PlaceBase base;
  std::string_view path;
};

enum class ProfileKind { Chromium, Firefox };

// A browser whose bookmarks can be a source, by the word that names it.
// Its places are tried in order, the system's own installation first, then
// Flatpak's and Snap's.
struct BrowserRow {
  std::string_view word;
  std::string_view name;
  ProfileKind kind;
  std::vector<ProfilePlace> linuxPlaces;
  std::vector<ProfilePlace> windowsPlaces;
};

// Every browser, one row each.
const std::vector<BrowserRow>& Browsers();

// The row of the browser `word` names, exactly; nothing for any other word.
const BrowserRow* BrowserNamed(std::string_view word);

// An environment variable's value; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process.
std::optional<std::string> SystemEnvironmentVariable(const std::string& name);

// The file that holds `browser`'s bookmarks in its default profile on
// `system`: the first of its places that is there. Nothing when none is.
std::optional<std::string> FindBrowserBookmarks(const BrowserRow& browser, BrowserSystem system,
                                                const Environment& environment, Files& files);

// The default profile's folder, as profiles.ini's text names it, relative to
// the folder of profiles.ini unless absolute; nothing when it names none.
// Firefox names it in an [Install...] section, older versions with Default=1
// in a [Profile...] section; failing both, the first profile is the default.
std::optional<std::string> DefaultFirefoxProfile(std::string_view profilesIni);

}  // namespace linkmere
