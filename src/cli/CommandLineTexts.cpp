#include "cli/CommandLineTexts.h"

#include "cli/SystemTexts.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr const char* HelpBody =
    R"(Turn your Internet Favorites, a folder tree of Internet Shortcut files (*.url),
into one HTML page of links. With no argument, open the window.

  -c, --create            make the page with no window, from the choices the
                            window would show, and exit
      --list-folders      print the top-level favourites folders in the
                            window's order, one a line: y or n (ticked or not),
                            a tab, and the name; write nothing
      --help              display this help and exit
      --version           output version information and exit

Options of --create, for this run only (with --save, for the window too):
      --favourites=DIR    read the favourites in DIR (also for --list-folders;
                            never stored)
  -o, --output=FILE       write the page to FILE; a name with no folder is in
                            the current folder; an existing page is replaced
      --title=TEXT        give the page the title TEXT
      --folder=NAME       include the top-level folder NAME; give it again for
                            each folder: exactly these folders are included
      --all-folders       include every top-level folder
      --root, --no-root   include (or leave out) the links in the favourites
                            folder itself
      --subfolders, --no-subfolders
                          include (or leave out) the links in subfolders
      --types=LIST        include these types of link: any of web, ftp, file
                            and other, separated by commas
      --target=WHERE      open the links in the same place (same), the top
                            frame (top), a new window (new), or the frame
                            called NAME (frame:NAME)
      --show-addresses, --no-show-addresses
                          show (or do not show) the web address of each link
      --open              open the finished page in the browser
      --quiet             show no progress
      --save              store these choices as the window's
      --format=FORMAT     write the favourites page (page, the default) or a
                            bookmark file for a browser's import (bookmarks,
                            which needs --output); never stored

)";

constexpr const char* ExitStatusHelp =
    R"(Exit status:
 0  if the page was written,
 1  if the page could not be written (nothing was written),
 2  if the command line is wrong, an input is refused, or there is no
    favourites folder,
 3  if nothing matched (no page was written),
)";

}  // namespace

std::string HelpText() {
  const std::string command = CommandName;
  return "Usage: " + command + " [--help | --version]\n" +                          //
         "  or:  " + command + " --create [OPTION]...\n" +                          //
         "  or:  " + command + " --list-folders [--favourites=DIR]\n" + HelpBody +  //
         FavouritesFolderHelp + "\n" + ExitStatusHelp + InterruptedStatusHelp +     //
         "\n" + AppTitle + " home page: <" + HomePageUrl + ">\n";
}

std::string VersionText() {
  return std::string(CommandName) + " " + FullVersion() + "\n" +
         "Copyright (C) 2026 the Linkmere developers.\n"
         "License MIT: <https://opensource.org/license/mit>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string UsageErrorText(const UsageError& error) {
  const std::string command = CommandName;
  return command + ": " + error.message + "\n" + "Try '" + command + " --help' for more information.\n";
}

std::string MessageText(const std::string& text) {
  return std::string(CommandName) + ": " + ReplaceAll(text, CrLf, "\n") + "\n";
}

std::string NoFavouritesFolderText() {
  return std::string(CommandName) + ": no favourites folder was found (" + FavouritesNotFoundReason +
         "); give it with --favourites DIR\n";
}

std::string ChoicesNotStoredText(const std::string& reason) {
  return std::string(CommandName) + ": the choices were not stored (" + reason + ")\n";
}

}  // namespace linkmere
