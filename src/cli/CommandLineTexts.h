#pragma once

#include <string>

#include "app/CreateCommand.h"
#include "cli/CommandLine.h"
#include "platform/SettingsStore.h"
#include "sections/CountingWriter.h"

namespace linkmere {

// What --help prints: the usage, every option with its meaning, and the
// exit statuses, laid out as GNU programs do (help2man makes the manual page
// from it).
std::string HelpText();

// What --version prints: "linkmere 1.1.0", then the copyright and licence.
std::string VersionText();

// A usage error as standard error shows it: the program's name and the
// problem, then where to find help.
std::string UsageErrorText(const UsageError& error);

// The usage error of a program that has no window to open when no option
// is given.
UsageError NoActionError();

// A message of a run as standard error shows it: the program's name and
// the window's text, its lines ended as the system ends them.
std::string MessageText(const std::string& text);

// Said when the system has no favourites folder and none was given.
std::string NoFavouritesFolderText();

// Said when the favourites folder given, or the folder that the output file
// is to go into, does not exist: which folder it is, and its path.
std::string MissingFavouritesFolderText(const std::string& folder);

// A refusal of the Create command's checks: the window's message, but for a
// missing folder, which is named.
std::string RefusalText(const CreateDecision& decision);

// Said when --from's folder was a browser's profile folder, whose bookmarks
// file was read in its place.
std::string ProfileFolderText(const std::string& folder, const std::string& bookmarks);

// Said when the output file is a file the favourites are read from (the same
// file, however named).
std::string OutputIsSourceText(const std::string& output, const std::string& source);

// Said once a page (of any format) is written to a file: "linkmere: wrote
// 1234 links in 12 folders to /home/ann/page.htm" ("1 link", "1 folder").
std::string WroteText(const DocumentCounts& counts, const std::string& fileName);

// Said for each folder or shortcut that --keep-going leaves out; `failure`
// is the system's reason with the path.
std::string LeftOutText(const std::string& failure);

// Said when --save found the settings file damaged and kept it aside before
// storing the choices in a new one; names both files.
std::string SettingsSetAsideText(const StoreSetAside& setAside);

// Said when --save could not store the choices; `reason` is the system's.
std::string ChoicesNotStoredText(const std::string& reason);

// The bash completion of the options and of their values (BashCompletion.cpp).
std::string BashCompletion();

}  // namespace linkmere
