#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/JsonWriter.h"
#include "formats/WebPageWriter.h"
#include "hostile/HeadlessBrowser.h"
#include "hostile/HostileFavourites.h"
#include "hostile/RunProgram.h"
#include "shared/ForeignText.h"
#include "shared/Text.h"

namespace linkmere::testing {
namespace {

// The checks in the browser (tests/web/page_test.mjs) and the packages they
// need, which the test command installs with npm.
const std::string WebTests = LINKMERE_WEB_TESTS;

std::string WhyTheBrowserTestCannotRun() {
  if (!HeadlessBrowser::IsInstalled()) return std::string(HeadlessBrowser::Program) + " is missing";
  for (const char* package : {"playwright-core", "axe-core"}) {
    if (!std::filesystem::exists(WebTests + "/node_modules/" + package)) {
      return std::string("the npm package ") + package + " is not installed in " + WebTests;
    }
  }
  TempFolder work;
  if (RunProgram({"/usr/bin/env", "node", "--version"}, work / "out", work / "err") != 0)
    return "node is missing";
  return {};
}

// Text as the browser holds it after reading the page's markup: entities
// read, and what is no text written as the page writes it.
std::string EntitiesRead(const std::string& escaped) {
  std::string text = escaped;
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}}) {
    text = ReplaceAll(text, entity, character);
  }
  return text;
}

std::vector<std::string> Words(const std::string& query) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < query.size()) {
    std::size_t end = query.find(' ', start);
    if (end == std::string::npos) end = query.size();
    if (end > start) words.push_back(ToLowerAscii(query.substr(start, end - start)));
    start = end + 1;
  }
  return words;
}

class WebPageBrowserTest : public HostileFavouritesTest {
 protected:
  struct Search {
    std::string query;
    std::vector<std::string> addresses;
  };

  // The links, each as often as the page holds it, whose name or address
  // holds every word of an ASCII query in any letter case.
  Search Expected(const std::string& query) const {
    Search search{query, {}};
    for (const ExpectedLink& link : expectedLinks) {
      const std::string address = AddressText(EntitiesRead(link.address));
      const std::string text = ToLowerAscii(NameText(EntitiesRead(link.name)) + "\n" + address);
      bool all = true;
      for (const std::string& word : Words(query)) all = all && text.find(word) != std::string::npos;
      if (all) search.addresses.insert(search.addresses.end(), link.depths.size(), address);
    }
    return search;
  }

  std::string CasesJson(const std::vector<Search>& searches) const {
    std::size_t total = 0;
    for (const ExpectedLink& link : expectedLinks) total += link.depths.size();
    std::string json = "{\"total\": " + std::to_string(total) + ", \"searches\": [";
    for (const Search& search : searches) {
      if (&search != &searches.front()) json += ", ";
      json += "{\"query\": ";
      AppendJsonString(json, search.query);
      json += ", \"addresses\": [";
      for (const std::string& address : search.addresses) {
        if (&address != &search.addresses.front()) json += ", ";
        AppendJsonString(json, address);
      }
      json += "]}";
    }
    return json + "]}";
  }
};

// Everything the page promises, checked where it counts: in the browser.
TEST_F(WebPageBrowserTest, SearchesFoldsAndRunsNothingOfItsLinksInChromium) {
  const std::string why = WhyTheBrowserTestCannotRun();
  if (!why.empty()) GTEST_SKIP() << why << ", so the web page's browser test is skipped";

  // Accents to ignore in the search.
  favourites.WriteShortcut(
      "Addresses/Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
      "e.url",
      "http://creme.example/");
  expectedLinks.push_back(
      {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e",
       "http://creme.example/",
       {1}});

  // Sections far below the screen, which the page marks after the first
  // frame or as they come near it: the search must leave them right too.
  for (int folder = 1; folder <= 12; ++folder) {
    options.folders.push_back({"Bulk " + std::to_string(folder), true});
    for (int link = 1; link <= 30; ++link) {
      const std::string name = "Bulk " + std::to_string(folder) + " item " + std::to_string(link);
      const std::string address = "http://bulk" + std::to_string(folder) + ".example/" + std::to_string(link);
      favourites.WriteShortcut("Bulk " + std::to_string(folder) + "/" + name + ".url", address);
      expectedLinks.push_back({name, address, {1}});
    }
  }
  WebPageWriter writer(platform, options);
  const std::string page = CreateDocumentOfReadableTree(writer, "Favourites web.html");
  std::vector<Search> searches;
  for (const char* query : {"data-pwned", "TAB.example", "inside SUB.example", "loop", "ftp", "bottom",
                            "no-such-link", "bulk 1 item 3", "bulk12.example/30", "item 1"}) {
    searches.push_back(Expected(query));
  }
  searches.push_back({"CR\xC3\x88ME brulee", {"http://creme.example/"}});
  searches.push_back(
      {"creme br\xC3\xBBl\xC3\xA9"
       "e",
       {"http://creme.example/"}});
  ASSERT_GT(searches.front().addresses.size(), 3u);
  const std::string cases = pages.WriteFile("cases.json", CasesJson(searches));

  const int status = RunProgram({"/usr/bin/env", "node", WebTests + "/page_test.mjs", page, cases},
                                pages / "out", pages / "errors");
  EXPECT_EQ(status, 0) << ReadFileBytes(pages / "errors") << ReadFileBytes(pages / "out");
}

}  // namespace
}  // namespace linkmere::testing
