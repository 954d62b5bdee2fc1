/*
 * Builds the hostile favourites tree in a temporary folder and records, next to each file written,
 * the escaped lines the page must hold for it. Each Build step writes shortcuts, odd files and
 * symbolic links and appends to expectedLinks, expectedFolders and expectedSections. The
 * constructor then sets the page options and ticks every top-level folder before deleting one.
 * Tests either run a full create as the unprivileged user, or call MakeTreeReadable and walk the
 * tree straight into a writer. LinkLine, FolderItemLines, SectionHeading and CountLines rebuild
 * the page's exact CRLF lines so the tests can count them.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/CreateRun.h"
#include "formats/BookmarkWriter.h"
#include "hostile/HostileFavourites.h"
#include "shared/Text.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/Unprivileged.h"

namespace linkmere::testing {

namespace fs = std::filesystem;

namespace {

// A top-level folder name holding markup, an ampersand and double quotes. Its section heading must
// come out escaped.
const std::string NamesFolder = "Names <svg onload=document.body.setAttribute('data-pwned',7)> & \"more\"";
const std::string Locked = "Files/Locked";
const std::string Removed = "Removed";
// Number of nested "d" folders under Deep. The chain's bottom link sits one deeper, at 301.
constexpr std::size_t ChainLength = 300;

// Throws, so the fixture fails at once if a mode cannot be set, instead of building a tree that
// differs from the expectations.
void SetMode(const std::string& path, mode_t mode) {
  if (::chmod(path.c_str(), mode) != 0) throw std::runtime_error("cannot change the mode of " + path);
}

}  // namespace

// The content of the page left by an earlier run. Tests that end without writing compare the page
// to it to show it was left alone.
const std::string HostileFavouritesTest::OldPage = "<HTML>the page of an earlier run</HTML>";
// The TARGET attribute the page must write for options.targetFrame: its quotes and angle brackets
// are escaped, so the attribute cannot be closed early.
const std::string HostileFavouritesTest::EscapedTargetAttribute =
    " TARGET=\"&quot;&gt;&lt;img src=x onerror=document.body.setAttribute('data-pwned',5)&gt;\"";

HostileFavouritesTest::HostileFavouritesTest() {
  // The root link lies outside every top-level folder and is expected because includeRoot is set.
  AddLink("Root & <co>.url", "http://root.example/?a=1&b=2", "Root &amp; &lt;co&gt;",
          "http://root.example/?a=1&amp;b=2");
  BuildOddNames();
  BuildOddAddresses();
  BuildOddFiles();
  BuildLoops();
  BuildDeepChain();
  // Must come after every Build step, so the listing sees each top-level folder, Removed included,
  // before it is deleted.
  ListTopLevelFoldersThenRemoveOne();

  options.linkTypes = LinkTypeSet{{true, true, true, true}};
  options.includeRoot = true;
  options.includeSubfolders = true;
  options.showUrls = true;  // addresses both in HREF and as text
  options.target = LinkTarget::NamedFrame;
  // A frame name made to break out of its attribute. EscapedTargetAttribute is what it must
  // become.
  options.targetFrame = "\"><img src=x onerror=document.body.setAttribute('data-pwned',5)>";
  options.fileName = pages / "Favourites.htm";
  options.pageTitle = "Hostile favourites";

  // The unprivileged user must reach everything, and own the page's folder.
  OpenToEveryone(favourites.Path());
  OpenToEveryone(pages.Path());
  GiveToUnprivilegedUser(pages.Path());
  // The old page is handed over as well, so a run as that user can replace it.
  GiveToUnprivilegedUser(pages.WriteFile("Favourites.htm", OldPage));
}

// Writes the shortcut and records its expectation together, so expectedLinks always matches the
// tree. The default depths {1} mean one place, directly inside a top-level folder.
void HostileFavouritesTest::AddLink(const std::string& file, const std::string& address,
                                    std::string escapedName, std::string escapedAddress,
                                    std::vector<std::size_t> depths) {
  favourites.WriteShortcut(file, address);
  expectedLinks.push_back({std::move(escapedName), std::move(escapedAddress), std::move(depths)});
}

// Names that are markup, quotes of both kinds, trailing dots and spaces, and
// bytes that are not UTF-8, for shortcuts, subfolders and a top-level folder.
void HostileFavouritesTest::BuildOddNames() {
  const std::string folder = NamesFolder + "/";
  expectedSections.push_back(
      "Names &lt;svg onload=document.body.setAttribute('data-pwned',7)&gt; &amp; &quot;more&quot;");
  AddLink(folder + "<img src=x onerror=document.body.setAttribute('data-pwned',1)>.url",
          "http://img.example/", "&lt;img src=x onerror=document.body.setAttribute('data-pwned',1)&gt;",
          "http://img.example/");
  AddLink(folder + "Tom & \"Jerry's\".url", "http://tj.example/", "Tom &amp; &quot;Jerry's&quot;",
          "http://tj.example/");
  // The name is the file name less ".url": "Trailing dots....url" gives "Trailing dots...".
  AddLink(folder + "Trailing dots....url", "http://dots.example/", "Trailing dots...",
          "http://dots.example/");
  AddLink(folder + "Trailing spaces   .url", "http://spaces.example/", "Trailing spaces   ",
          "http://spaces.example/");
  // Each of the three bytes that are not valid UTF-8 (E9, FF, FE) must become one U+FFFD in the
  // page.
  AddLink(folder + "Caf\xE9 \xFF\xFE.url", "http://cafe.example/", "Caf\uFFFD \uFFFD\uFFFD",
          "http://cafe.example/");

  const struct {
    const char* name;
    const char* escaped;
  } subfolders[] = {
      {"<svg onload=document.body.setAttribute('data-pwned',3)>",
       "&lt;svg onload=document.body.setAttribute('data-pwned',3)&gt;"},
      {"R&D \"quoted\" 'single'", "R&amp;D &quot;quoted&quot; 'single'"},
      {"Dots...", "Dots..."},
      {"Spaces   ", "Spaces   "},
      {"Caf\xE9\xFF", "Caf\uFFFD\uFFFD"},
  };
  for (const auto& subfolder : subfolders) {
    // The address is numbered by expectedFolders.size() before the push. That list is still empty
    // here, so the five subfolders get /0 to /4.
    const std::string address = "http://sub.example/" + std::to_string(expectedFolders.size());
    // The link inside each subfolder is at depth 2, and the subfolder's own item is at depth 1.
    AddLink(folder + subfolder.name + "/inside.url", address, "inside", address, {2});
    expectedFolders.push_back({subfolder.escaped, {1}});
  }
}

// Addresses made to leave their attribute, script schemes, control
// characters, a very long one and one whose value ends at a lone CR.
void HostileFavouritesTest::BuildOddAddresses() {
  const std::string folder = "Addresses/";
  expectedSections.push_back("Addresses");
  // The quotes in the address must become &quot; so the address cannot close HREF and add an
  // attribute.
  AddLink(folder + "quote.url",
          "http://q.example/\"onmouseover=\"document.body.setAttribute('data-pwned',4)\"", "quote",
          "http://q.example/&quot;onmouseover=&quot;document.body.setAttribute('data-pwned',4)&quot;");
  AddLink(folder + "angle.url", "\"><script>document.body.setAttribute('data-pwned',2)</script>", "angle",
          "&quot;&gt;&lt;script&gt;document.body.setAttribute('data-pwned',2)&lt;/script&gt;");
  // The user's own bookmarklet: a link like any other, never run by the page.
  AddLink(folder + "bookmarklet.url", "javascript:document.body.setAttribute('data-pwned',6)", "bookmarklet",
          "javascript:document.body.setAttribute('data-pwned',6)");
  AddLink(folder + "data.url", "data:text/html,<script>document.body.setAttribute('data-pwned',8)</script>",
          "data", "data:text/html,&lt;script&gt;document.body.setAttribute('data-pwned',8)&lt;/script&gt;");
  AddLink(folder + "tab.url", "http://tab.example/a\tb\t", "tab", "http://tab.example/a\tb\t");
  const std::string withNul("http://nul.example/a\0b", 22);
  AddLink(folder + "nul.url", withNul, "nul", "http://nul.example/a");
  std::string longAddress = "http://long.example/";
  // Pads with "x" to 100000 bytes. The expected address is the same text, unshortened.
  longAddress.resize(100000, 'x');
  AddLink(folder + "long.url", longAddress, "long", longAddress);
  AddLink(folder + "ftp.url", "ftp://ftp.example/<pub>&", "ftp", "ftp://ftp.example/&lt;pub&gt;&amp;");
  AddLink(folder + "file.url", "file:///tmp/a\"b'c.txt", "file", "file:///tmp/a&quot;b'c.txt");

  // Written raw rather than through WriteShortcut, so the URL value can end at a lone CR.
  // "IconIndex=1" must not become part of the address.
  favourites.WriteFile(folder + "cr.url", "[InternetShortcut]\r\nURL=http://cr.example/\rIconIndex=1\r\n");
  expectedLinks.push_back({"cr", "http://cr.example/", {1}});
}

// Files that are no shortcut although named like one, and shortcuts that
// cannot be read; only two links among them.
void HostileFavouritesTest::BuildOddFiles() {
  const std::string folder = "Files/";
  expectedSections.push_back("Files");
  // None of empty.url, binary.url (64 rounds of every byte value, 16384 bytes) or large.url
  // becomes a link.
  favourites.WriteFile(folder + "empty.url", "");

  std::string binary;
  for (int round = 0; round < 64; ++round) {
    for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
  }
  favourites.WriteFile(folder + "binary.url", binary);

  // Repeats two lines until there are at least 6 MiB. Neither line is URL=, so base.example must
  // never reach the page.
  std::string large;
  const std::string lines = "IconFile=C:\\Windows\\icon.ico\r\nBASEURL=http://base.example/\r\n";
  while (large.size() < 6 * 1024 * 1024) large += lines;
  favourites.WriteFile(folder + "large.url", large);

  // A FIFO named like a shortcut: not a regular file, and no link is expected from it.
  if (::mkfifo((favourites / (folder + "x.url")).c_str(), 0644) != 0) throw std::runtime_error("no FIFO");
  // A symbolic link that points nowhere.
  fs::create_symlink("nowhere.url", favourites / (folder + "y.url"));
  // Mode 0 makes the shortcut unreadable, so unreadable.example must not appear.
  SetMode(favourites.WriteShortcut(folder + "unreadable.url", "http://unreadable.example/"), 0);

  // Stored under .txt so it is not taken as a shortcut itself. linked.url, a symbolic link to it,
  // is read and named "linked".
  favourites.WriteShortcut(folder + "shortcut.txt", "http://linked.example/");
  fs::create_symlink("shortcut.txt", favourites / (folder + "linked.url"));
  expectedLinks.push_back({"linked", "http://linked.example/", {1}});
  AddLink(folder + "plain.url", "http://plain.example/", "plain", "http://plain.example/");
  // A folder named like a shortcut is walked as a folder. It appears as the item "Folder.url" at
  // depth 1, with its link at depth 2.
  AddLink(folder + "Folder.url/inside.url", "http://folder.example/", "inside", "http://folder.example/",
          {2});
  expectedFolders.push_back({"Folder.url", {1}});
  // An empty folder has no expectation: a folder with nothing to show leaves no item.
  favourites.MakeFolder(folder + "Empty");

  // Owned by the unprivileged user, who can make it readable again.
  favourites.WriteShortcut(Locked + "/hidden.url", "http://locked.example/");
  GiveToUnprivilegedUser(LockedFolder());
  // Mode 0 is set after the folder is given away. A run as that user then meets "Permission
  // denied" here.
  SetMode(LockedFolder(), 0);
}

// Links back up the walk (to the folder above, to the favourites folder) are
// skipped and a link to itself leads nowhere; a link to another folder is
// walked like a folder.
void HostileFavouritesTest::BuildLoops() {
  // Loop and Shared are both top-level sections.
  expectedSections.push_back("Loop");
  expectedSections.push_back("Shared");
  AddLink("Loop/a.url", "http://loop-a.example/", "a", "http://loop-a.example/");
  AddLink("Loop/Sub/b.url", "http://loop-b.example/", "b", "http://loop-b.example/", {2});
  expectedFolders.push_back({"Sub", {1}});
  // Up and Top point back up the walk and are skipped. Self points at itself and gives nothing.
  fs::create_directory_symlink("..", favourites / "Loop/Sub/Up");
  fs::create_directory_symlink("../..", favourites / "Loop/Sub/Top");
  fs::create_symlink("Self", favourites / "Loop/Sub/Self");
  // Again points to Shared and is walked like a folder. That is why s.url is expected at depth 1
  // in Shared and again at depth 2 under Loop/Again.
  fs::create_directory_symlink("../Shared", favourites / "Loop/Again");
  expectedFolders.push_back({"Again", {1}});
  AddLink("Shared/s.url", "http://shared.example/", "s", "http://shared.example/", {1, 2});
}

void HostileFavouritesTest::BuildDeepChain() {
  expectedSections.push_back("Deep");
  std::string chain = "Deep";
  ExpectedFolder chainFolder{"d", {}};
  // After 300 rounds the path is "Deep/d/d/…/d". The one folder name "d" is expected once at each
  // depth from 1 to 300.
  for (std::size_t depth = 1; depth <= ChainLength; ++depth) {
    chain += "/d";
    chainFolder.depths.push_back(depth);
  }
  expectedFolders.push_back(chainFolder);
  AddLink(chain + "/bottom.url", "http://bottom.example/", "bottom", "http://bottom.example/",
          {ChainLength + 1});
}

// As the window's start-up lists them, all ticked; one goes before the run.
void HostileFavouritesTest::ListTopLevelFoldersThenRemoveOne() {
  favourites.WriteShortcut(Removed + "/r.url", "http://removed.example/");
  // Listed before the removal, so options.folders still holds Removed, ticked. The run then meets
  // "No such file or directory".
  for (const std::string& path : platform.ListSubfolders(favourites.Path())) {
    options.folders.push_back({std::string(LastPathComponent(path)), true});
  }
  fs::remove_all(RemovedFolder());
}

std::string HostileFavouritesTest::LockedFolder() const { return favourites / Locked; }

std::string HostileFavouritesTest::RemovedFolder() const { return favourites / Removed; }

void HostileFavouritesTest::RunUnprivileged(const std::vector<MessageAnswer>& answers) {
  // Answers are queued in order before the run, and each message the run shows takes the next one.
  for (const MessageAnswer answer : answers) platform.dialogs.Answer(answer);
  // The create runs as the unprivileged user while this object lives.
  AsUnprivilegedUser unprivileged;
  RunCreate(platform, host, favourites.Path(), options);
}

void HostileFavouritesTest::MakeTreeReadable() {
  // Made accessible again and then deleted with hidden.url, so locked.example cannot reach the
  // page.
  SetMode(LockedFolder(), 0700);
  fs::remove_all(LockedFolder());
  for (FolderEntry& folder : options.folders) {
    // Removed is unticked, so the walk no longer asks about the missing folder.
    if (folder.name == Removed) folder.selected = false;
  }
}

std::string HostileFavouritesTest::CreatePageOfReadableTree() {
  MakeTreeReadable();
  // The single No answers the question shown once the page is created.
  RunUnprivileged({MessageAnswer::No});
  return ReadFileBytes(options.fileName);
}

std::string HostileFavouritesTest::CreateBookmarksOfReadableTree() {
  BookmarkWriter writer(platform);
  return CreateDocumentOfReadableTree(writer, "Favourites.html");
}

std::string HostileFavouritesTest::CreateDocumentOfReadableTree(FavouritesWriter& writer,
                                                                const std::string& fileName) {
  MakeTreeReadable();
  {
    AsUnprivilegedUser unprivileged;
    // Walks the root section, then each ticked folder in list order, as the unprivileged user.
    // That scope closes before the file is written.
    FavouritesWalk walk(platform, host, options, favourites.Path(), writer);
    walk.WalkRootSection();
    for (const FolderEntry& folder : options.folders) {
      if (folder.selected) walk.WalkFolderSection(folder.name);
    }
  }
  // Finishes the document with the page title and the fake platform's clock, and writes the joined
  // text beside the page.
  return pages.WriteFile(fileName, writer.Finish(options.pageTitle, platform.now).Joined());
}

std::vector<std::string> HostileFavouritesTest::FilesBesideThePage() const { return NamesIn(pages.Path()); }

std::string HostileFavouritesTest::LinkLine(const ExpectedLink& link, std::size_t depth) const {
  return std::string(depth, ' ') + "<LI>" + link.name + " - <A HREF=\"" + link.address + "\"" +
         EscapedTargetAttribute + ">" + link.address + "</A></LI>\r\n";
}

std::string HostileFavouritesTest::FolderItemLines(const ExpectedFolder& folder, std::size_t depth) {
  const std::string indent(depth, ' ');
  // The bold name and the list opened for the folder's contents, both indented by the depth.
  return indent + "<LI><B>" + folder.name + "</B>\r\n" + indent + "<UL>\r\n";
}

std::string HostileFavouritesTest::SectionHeading(const std::string& escapedName) {
  return "<H3>" + escapedName + "</H3>\r\n<P><UL>\r\n";
}

std::size_t CountLines(const std::string& page, const std::string& text) {
  std::size_t count = 0;
  for (auto at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) {
    // A depth-1 line " <LI>x" is also found inside the depth-2 line "  <LI>x", one byte in. That
    // match follows a space, so it is not counted. Searching from at+1 lets matches overlap.
    if (at == 0 || page[at - 1] != ' ') ++count;
  }
  return count;
}

}  // namespace linkmere::testing
