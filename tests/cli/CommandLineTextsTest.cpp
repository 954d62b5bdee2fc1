/*
 * Checks the --help text of the command line. One test looks for the whole options section of
 * --create, laid out exactly, as a paragraph of its own inside HelpText(). The other reads the
 * text line by line and holds each line to 79 characters. Both tests call HelpText() afresh and
 * print the whole text when they fail, so the difference can be seen.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/CommandLineTexts.h"

namespace linkmere {
namespace {

// The options' part of --help is laid out from the option table: names from
// column 2, descriptions from column 26 (on a line of their own after long
// names), wrapped at 79 characters with further lines from column 28.
TEST(HelpText, LaysOutTheOptionsOfTheTable) {
  // The expected section, byte for byte. For example, "      --title=TEXT" fills columns 0 to 17,
  // and 8 spaces bring "give the page..." to column 26. Two-name options such as "--subfolders,
  // --no-subfolders" run past column 26, so their description starts a new line at column 26
  // instead. Any change of wording or order in the option table must be made here as well.
  const std::string createOptions =
      "Options of --create, for this run only (with --save, for the window too):\n"
      "      --favourites=DIR    read the favourites in DIR (also for --list-folders;\n"
      "                            never stored)\n"
      "      --from=SOURCE       read the favourites from SOURCE (also for\n"
      "                            --list-folders; never stored, so not with --save):\n"
      "                            a favourites folder, a bookmark file (HTML), a\n"
      "                            Chromium-family Bookmarks file or Firefox's\n"
      "                            places.sqlite, told apart by what they hold; or the\n"
      "                            bookmarks of the default profile of firefox,\n"
      "                            chrome, chromium, edge, brave or vivaldi (./NAME\n"
      "                            for a file of that name). A browser's own folders\n"
      "                            (its bookmarks bar, menu, ...) are the top-level\n"
      "                            folders, their links in its order\n"
      "  -o, --output=FILE       write the page to FILE (- for standard output); a\n"
      "                            name with no folder is in the current folder; an\n"
      "                            existing page is replaced\n"
      "      --title=TEXT        give the page the title TEXT\n"
      "      --folder=NAME       include the top-level folder NAME, written as\n"
      "                            --list-folders prints it; give it again for each\n"
      "                            folder: exactly these folders are included\n"
      "      --all-folders       include every top-level folder\n"
      "      --root, --no-root   include (or leave out) the links in the favourites\n"
      "                            folder itself\n"
      "      --subfolders, --no-subfolders\n"
      "                          include (or leave out) the links in subfolders\n"
      "      --types=LIST        include these types of link: any of web, ftp, file\n"
      "                            and other, separated by commas\n"
      "      --target=WHERE      open the links in the same place (same), the top\n"
      "                            frame (top), a new window (new), or the frame\n"
      "                            called NAME (frame:NAME)\n"
      "      --show-addresses, --no-show-addresses\n"
      "                          show (or do not show) the web address of each link\n"
      "      --open              open the finished page in the browser\n"
      "      --quiet             show no progress\n"
      "      --keep-going        leave out a folder or shortcut that cannot be read,\n"
      "                            naming each, instead of stopping; never stored\n"
      "      --save              store these choices as the window's\n"
      "      --format=FORMAT     write the favourites page (page, the default), or,\n"
      "                            with --output only, a bookmark file for a browser's\n"
      "                            import (bookmarks), a page for today's browsers\n"
      "                            (web), a CSV table (csv), JSON (json), Markdown\n"
      "                            (markdown) or a list of addresses (urls); never\n"
      "                            stored\n";
  // The blank line before the heading and the one after the last option make the section a
  // paragraph of its own. A line added or lost at either end, or a changed heading, breaks the
  // match even when every option between them is right.
  EXPECT_NE(HelpText().find("\n\n" + createOptions + "\n"), std::string::npos) << HelpText();
}

TEST(HelpText, NoLineIsWiderThanATerminal) {
  // Each line is read with std::getline, which drops the '\n', so size() is the line's width with
  // nothing left over.
  std::istringstream help(HelpText());
  // size() counts bytes, not characters, so a line with multibyte UTF-8 text is held to a stricter
  // limit than its visible width.
  for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace linkmere
