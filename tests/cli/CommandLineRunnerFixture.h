#pragma once

// The runs of the command line in this process, on real temporary folders
// with failures injected before file operations.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLineRunner.h"
#include "cli/System.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace linkmere::testing {

inline const std::string OldPage = "<HTML>the old page</HTML>";

struct Answer {
  int status = -1;
  std::string out, err;
};

class CommandLineRunnerTest : public ::testing::Test {
 protected:
  CommandLineRunnerTest() {
    favourites.WriteShortcut("Home.url", "http://home/");
    favourites.WriteShortcut("News/n.url", "http://n/");
    favourites.WriteShortcut("News/Sport/s.url", "http://s/");
    platform.favouritesFolder = favourites.Path();
  }

  // The page goes to `pages` unless the arguments say otherwise.
  Answer Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--create", "-o", page});
    return RunAsTyped(arguments);
  }

  // No status (-1) when the window is asked for. Standard output is
  // `output` when given, and then not in the answer.
  Answer RunAsTyped(const std::vector<std::string>& arguments, std::ostream* output = nullptr) {
    std::ostringstream out, err;
    // Browsers' profiles are looked for in a home of the test's own.
    const Environment environment = [this](const std::string& name) -> std::optional<std::string> {
      if (name == "HOME" || name == "USERPROFILE") return home.Path();
      if (name == "LOCALAPPDATA") return home / "Local";
      if (name == "APPDATA") return home / "Roaming";
      return std::nullopt;
    };
    const std::optional<int> status = RunCommandLine(
        arguments, {platform, platform, platform, platform, platform, pages.Path(), {}, environment},
        output != nullptr ? *output : out, err);
    return {status.value_or(-1), out.str(), err.str()};
  }

  // Where the test's home keeps the bookmarks of the browser `word` on this
  // system: the first of its places, below home.
  static std::string BrowserPlace(std::string_view word) {
    const BrowserRow& browser = *BrowserNamed(word);
    const bool windows = CurrentBrowserSystem == BrowserSystem::Windows;
    const ProfilePlace& place = (windows ? browser.windowsPlaces : browser.linuxPlaces).front();
    switch (place.base) {
      case PlaceBase::ConfigHome:
        return ".config/" + std::string(place.path);
      case PlaceBase::LocalAppData:
        return "Local/" + std::string(place.path);
      case PlaceBase::AppData:
        return "Roaming/" + std::string(place.path);
      case PlaceBase::Home:
        break;
    }
    return std::string(place.path);
  }

  // The closing line of a run that wrote `page`: its links and the folders
  // that show them (the whole tree: 3 and 3).
  std::string Wrote(const std::string& counts = "3 links in 3 folders") const {
    return std::string(CommandName) + ": wrote " + counts + " to " + page + "\n";
  }

  TempFolder favourites;
  TempFolder pages;
  TempFolder home;
  const std::string page = pages / "Favourites.htm";
  FakePlatform platform;
};

}  // namespace linkmere::testing
