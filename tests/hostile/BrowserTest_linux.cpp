/*
 * Loads the page and the bookmark file made from the hostile favourites tree in headless Chromium
 * and reads back the DOM the browser built. Each check allows only the elements and attributes
 * that the writer itself uses. It confirms that no script made from a name or address ran, and it
 * counts anchors, folder items, lists and headings against the expected links, folders and
 * sections. The nesting depth is compared only as far as NestingCompared. Each test is skipped
 * when Chromium is not installed.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hostile/HeadlessBrowser.h"
#include "hostile/HostileFavourites.h"
#include "hostile/SerializedDom.h"

namespace linkmere::testing {
namespace {

// Chromium's parser puts an element nested more than 512 deep beside its
// parent instead of inside it, so the lists of the 300 nested folders stop
// nesting at about 250 levels in any page. Nesting is compared down to here;
// counts over the whole page.
constexpr std::size_t NestingCompared = 200;

// These sets are allow-lists: any element or attribute outside them shows up in Foreign's result.
const std::set<std::string> PageElements = {"html", "head", "title", "meta", "body", "h2", "h3",
                                            "p",    "ul",   "li",    "a",    "b",    "i",  "hr"};
const std::set<std::string> PageAttributes = {"href", "target", "name", "content"};
const std::set<std::string> BookmarkElements = {"html", "head", "meta", "title", "body", "h1",
                                                "dl",   "p",    "dt",   "h3",    "a"};
const std::set<std::string> BookmarkAttributes = {"href", "add_date", "last_modified", "http-equiv",
                                                  "content"};

// What a serialiser writes for an attribute value the page wrote escaped:
// the parser reads a NUL as U+FFFD.
std::string AsSerialised(const std::string& escaped) {
  std::string out;
  for (const char c : escaped) out += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
  return out;
}

// Elements and attributes that the document does not write itself.
std::vector<std::string> Foreign(const std::vector<DomElement>& elements,
                                 const std::set<std::string>& written,
                                 const std::set<std::string>& writtenAttributes) {
  // Each entry is readable text, so a failing comparison with an empty vector prints every stray
  // element as "<name>" and every stray attribute as name="value". One element can add both kinds.
  std::vector<std::string> foreign;
  for (const DomElement& element : elements) {
    if (written.count(element.name) == 0) foreign.push_back("<" + element.name + ">");
    for (const auto& [name, value] : element.attributes) {
      if (writtenAttributes.count(name) == 0)
        foreign.push_back(element.name + " " + name + "=\"" + value + "\"");
    }
  }
  return foreign;
}

// Counts every element with that name at any depth, so flattened deep nesting does not change the
// total.
std::size_t CountElements(const std::vector<DomElement>& elements, const std::string& name) {
  return static_cast<std::size_t>(
      std::count_if(elements.begin(), elements.end(), [&](const DomElement& e) { return e.name == name; }));
}

class BrowserTest : public HostileFavouritesTest {
 protected:
  // The document at `path` as the browser makes it, once the browser has
  // shown that it runs the payload of a document that does carry it.
  std::string LoadedWithScripts(const std::string& path) {
    // The control page sets data-pwned from an image's error handler, which proves that scripts
    // run in this browser.
    const std::string control = work.WriteFile(
        "control.htm", "<HTML><BODY><IMG SRC=x ONERROR=document.body.setAttribute('data-pwned',1)>");
    EXPECT_NE(browser.LoadedDocument(control).find(" data-pwned=\"1\""), std::string::npos)
        << "the browser ran no script, so this test could prove nothing";
    const std::string document = browser.LoadedDocument(path);
    // Both pages are checked for the same marker, so its absence in the real document means that
    // no payload in it ran.
    EXPECT_EQ(document.find(" data-pwned="), std::string::npos) << "a script made from a name or address ran";
    return document;
  }

  // A link found in several places, for example under shared folders, counts once for each depth
  // it appears at.
  std::size_t LinkPlaces() const {
    std::size_t places = 0;
    for (const ExpectedLink& link : expectedLinks) places += link.depths.size();
    return places;
  }

  std::size_t FolderPlaces() const {
    std::size_t places = 0;
    for (const ExpectedFolder& folder : expectedFolders) places += folder.depths.size();
    return places;
  }

  TempFolder work;
  // The browser is built from work's path, which is valid only because work is declared and so
  // initialised first.
  HeadlessBrowser browser{work.Path()};
};

#define SKIP_WITHOUT_CHROMIUM(what)                                                                      \
  if (!HeadlessBrowser::IsInstalled()) {                                                                 \
    GTEST_SKIP() << "chromium not available: " << HeadlessBrowser::Program << " is missing, so " << what \
                 << " is not loaded in a browser";                                                       \
  }

TEST_F(BrowserTest, ShowsOneAnchorPerLinkInListsLikeTheFoldersAndRunsNothingMadeFromThem) {
  SKIP_WITHOUT_CHROMIUM("the page");
  CreatePageOfReadableTree();
  // Loading through LoadedWithScripts first proves that scripts run, so a clean DOM here is
  // meaningful.
  const std::vector<DomElement> elements = ReadSerializedDom(LoadedWithScripts(PagePath()));
  EXPECT_EQ(Foreign(elements, PageElements, PageAttributes), std::vector<std::string>{});

  std::vector<DomElement> anchors;
  std::copy_if(elements.begin(), elements.end(), std::back_inserter(anchors),
               [](const DomElement& e) { return e.name == "a"; });
  std::size_t links = 0;
  for (const ExpectedLink& link : expectedLinks) {
    // The href is compared in serialised form, since a NUL in an address comes back as U+FFFD.
    const std::string href = AsSerialised(link.address);
    // Counts the anchors whose href matches and that also pass the given test, such as a list
    // depth.
    const auto count = [&](auto&& where) {
      return std::count_if(anchors.begin(), anchors.end(), [&](const DomElement& a) {
        return a.attributes.count("href") != 0 && a.attributes.at("href") == href && where(a);
      });
    };
    EXPECT_EQ(count([](const DomElement&) { return true; }), link.depths.size()) << link.name;
    for (const std::size_t depth : link.depths) {
      // Past NestingCompared the parser has moved the lists aside, so only the total for that
      // depth-free case still holds.
      if (depth > NestingCompared) continue;
      EXPECT_EQ(count([&](const DomElement& a) { return a.listDepth == depth; }),
                std::count(link.depths.begin(), link.depths.end(), depth))
          << link.name << " at depth " << depth;
    }
    links += link.depths.size();
  }
  // The last anchor is the program's own credit link. The assert stops the test when the count is
  // off, so the target loop below indexes the right anchors.
  ASSERT_EQ(anchors.size(), links + 1) << "one anchor per link, and the program's own";
  // The expected target is EscapedTargetAttribute without its first nine characters and its last
  // one.
  const std::string target = EscapedTargetAttribute.substr(9, EscapedTargetAttribute.size() - 10);
  // Every anchor except the credit link must carry that target.
  for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
    EXPECT_EQ(anchors[i].attributes["target"], target) << anchors[i].attributes["href"];
  }

  std::map<std::size_t, std::size_t> expectedFoldersAtDepth;
  std::size_t folderItems = 0;
  for (const ExpectedFolder& folder : expectedFolders) {
    for (const std::size_t depth : folder.depths) {
      // Every folder place counts toward the total, but only the shallow ones are compared depth
      // by depth.
      if (depth <= NestingCompared) ++expectedFoldersAtDepth[depth];
      ++folderItems;
    }
  }
  std::map<std::size_t, std::size_t> foldersAtDepth;
  for (const DomElement& element : elements) {
    // Each folder item is shown as a B element at the depth of the list it sits in.
    if (element.name == "b" && element.listDepth <= NestingCompared) ++foldersAtDepth[element.listDepth];
  }
  EXPECT_EQ(foldersAtDepth, expectedFoldersAtDepth);
  EXPECT_EQ(CountElements(elements, "b"), folderItems);
  // One list for the root, one for each section and one for each folder place.
  EXPECT_EQ(CountElements(elements, "ul"), 1 + expectedSections.size() + folderItems);
  EXPECT_EQ(CountElements(elements, "h3"), expectedSections.size());
}

// The bookmark file of the same tree, opened as a page: its own elements
// only, an anchor for each link and a heading for each folder.
TEST_F(BrowserTest, RunsNothingMadeFromTheNamesAndAddressesOfTheBookmarkFile) {
  SKIP_WITHOUT_CHROMIUM("the bookmark file");
  const std::string file = CreateBookmarksOfReadableTree();
  const std::vector<DomElement> elements = ReadSerializedDom(LoadedWithScripts(file));
  EXPECT_EQ(Foreign(elements, BookmarkElements, BookmarkAttributes), std::vector<std::string>{});
  // The bookmark file writes one anchor for each place a link appears, one heading for each
  // section and each folder place, and one DL more than headings for the top level.
  EXPECT_EQ(CountElements(elements, "a"), LinkPlaces());
  EXPECT_EQ(CountElements(elements, "h3"), expectedSections.size() + FolderPlaces());
  EXPECT_EQ(CountElements(elements, "dl"), 1 + expectedSections.size() + FolderPlaces());
}

}  // namespace
}  // namespace linkmere::testing
