/*
 * Makes Firefox ESR import a bookmark file into a fresh headless profile at its first start, then
 * reads what landed in the Bookmarks Menu. Each attempt writes a user.js that asks for the import
 * and sends every connection to a proxy that is not there. It polls prefs.js until the import is
 * recorded as done, Firefox exits or time runs out. Then it queries places.sqlite read-only with
 * sqlite3 and parses the hex-encoded rows into ImportedItems. Import tries 30 seconds and then 90
 * seconds on a new profile, and throws when both yield nothing.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "hostile/FirefoxImport.h"
#include "hostile/RunProgram.h"
#include "support/TempFolder.h"

namespace linkmere::testing {

namespace {

// The import at start-up, and nothing that reaches out to the network: every
// connection goes to a proxy on this machine that is not there, and the
// services that would call home are off.
std::string Preferences(const std::string& bookmarkFile) {
  // These two preferences make Firefox import from the given file when it starts.
  std::string prefs =
      "user_pref(\"browser.places.importBookmarksHTML\", true);\n"
      "user_pref(\"browser.bookmarks.file\", \"" +
      bookmarkFile + "\");\n";
  // Each entry is a preference name and value, wrapped in user_pref below. The proxy points at
  // port 9 on this machine, so any request fails at once.
  const char* const quiet[] = {
      "\"network.proxy.type\", 1",
      "\"network.proxy.http\", \"127.0.0.1\"",
      "\"network.proxy.http_port\", 9",
      "\"network.proxy.ssl\", \"127.0.0.1\"",
      "\"network.proxy.ssl_port\", 9",
      "\"network.proxy.socks_remote_dns\", true",
      "\"network.proxy.no_proxies_on\", \"\"",
      "\"network.trr.mode\", 5",
      "\"network.dns.disablePrefetch\", true",
      "\"network.prefetch-next\", false",
      "\"network.captive-portal-service.enabled\", false",
      "\"network.connectivity-service.enabled\", false",
      "\"browser.safebrowsing.malware.enabled\", false",
      "\"browser.safebrowsing.phishing.enabled\", false",
      "\"browser.safebrowsing.downloads.enabled\", false",
      "\"browser.safebrowsing.update.enabled\", false",
      "\"browser.shell.checkDefaultBrowser\", false",
      "\"browser.startup.homepage_override.mstone\", \"ignore\"",
      "\"browser.newtabpage.enabled\", false",
      "\"browser.search.update\", false",
      "\"app.update.auto\", false",
      "\"app.normandy.enabled\", false",
      "\"datareporting.policy.dataSubmissionEnabled\", false",
      "\"datareporting.healthreport.uploadEnabled\", false",
      "\"toolkit.telemetry.enabled\", false",
      "\"dom.push.connection.enabled\", false",
      "\"extensions.update.enabled\", false",
      "\"extensions.getAddons.cache.enabled\", false",
      "\"services.settings.server\", \"http://127.0.0.1:9/\"",
      "\"security.OCSP.enabled\", 0",
  };
  for (const char* preference : quiet) prefs += "user_pref(" + std::string(preference) + ");\n";
  return prefs;
}

// Every item below the Bookmarks Menu, each folder before what it holds, as
// "depth|type|title in hex|address in hex|added|last modified" lines: text
// in hex, so that no title can split a line.
constexpr const char* MenuQuery =
    "WITH RECURSIVE tree(id, depth, place) AS ("
    " SELECT id, 0, '' FROM moz_bookmarks WHERE guid = 'menu________'"
    " UNION ALL"
    " SELECT b.id, t.depth + 1, t.place || printf('%08d.', b.position)"
    " FROM moz_bookmarks b JOIN tree t ON b.parent = t.id)"
    " SELECT t.depth, b.type, hex(b.title), hex(p.url), b.dateAdded, b.lastModified"
    " FROM tree t JOIN moz_bookmarks b ON b.id = t.id LEFT JOIN moz_places p ON p.id = b.fk"
    " WHERE t.depth > 0 ORDER BY t.place;";

// Reads pairs of hex digits, so "4162" gives "Ab". An empty field, such as the NULL address of a
// folder, gives an empty string.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Each line is split on '|'. Resizing to six fields keeps the indexing below in range when
// trailing fields are absent.
std::vector<ImportedItem> ReadItems(const std::string& listing) {
  std::vector<ImportedItem> items;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
    fields.resize(6);
    ImportedItem item;
    item.depth = std::stoul(fields[0]);
    // A type of 2 is read as a folder, and any other type as a link.
    item.folder = fields[1] == "2";
    item.title = FromHex(fields[2]);
    item.address = FromHex(fields[3]);
    item.added = std::stoll(fields[4]);
    item.lastModified = std::stoll(fields[5]);
    items.push_back(std::move(item));
  }
  return items;
}

// Firefox turns the import off once it is done, and soon stores that in the
// profile's preferences.
bool ImportIsDone(const std::string& profile) {
  // Import counts as done once prefs.js holds the import preference set to false.
  return ReadFileBytes(profile + "/prefs.js").find("\"browser.places.importBookmarksHTML\", false") !=
         std::string::npos;
}

}  // namespace

bool FirefoxImport::IsInstalled() { return ::access(Program, X_OK) == 0 && ::access(Sqlite, X_OK) == 0; }

std::vector<ImportedItem> FirefoxImport::Import(const std::string& bookmarkFile) {
  // A first run can end before the import is stored; the second run uses a fresh profile and three
  // times the wait.
  std::vector<ImportedItem> items = ImportWithin(bookmarkFile, 30);
  if (items.empty()) items = ImportWithin(bookmarkFile, 90);
  if (items.empty()) throw std::runtime_error("Firefox imported nothing from " + bookmarkFile);
  return items;
}

std::vector<ImportedItem> FirefoxImport::ImportWithin(const std::string& bookmarkFile, int seconds) {
  // The counter gives each attempt its own file names (firefox1, firefox2), so a retry never
  // reuses a profile.
  const std::string run = workFolder_ + "/firefox" + std::to_string(++runs_);
  const std::string profile = run + ".profile";
  std::filesystem::create_directory(profile);
  std::ofstream(profile + "/user.js") << Preferences(bookmarkFile);
  {
    // Firefox runs until it is stopped: once the import is done, or after the wait.
    StartedProgram firefox({Program, "--headless", "--profile", profile, "--no-remote", "about:blank"},
                           run + ".out", run + ".err");
    // The loop ends on whichever comes first: the import is done, Firefox exits or the time is up.
    // The block closes before the database is read, because Firefox locks it while it runs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ImportIsDone(profile) && !firefox.HasEnded() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  const std::string database = profile + "/places.sqlite";
  // Without a database, nothing was imported, and the empty result makes Import try again.
  if (!std::filesystem::exists(database)) return {};
  database_ = database;
  const std::string listing = run + ".listing";
  // The query output goes to a listing file, which is parsed only when sqlite3 exits with 0;
  // otherwise its error output is thrown.
  const int status = RunProgram({Sqlite, "-readonly", database, MenuQuery}, listing, run + ".sqlite.err");
  if (status != 0) {
    throw std::runtime_error("sqlite3 could not read " + database + ": " +
                             ReadFileBytes(run + ".sqlite.err"));
  }
  return ReadItems(ReadFileBytes(listing));
}

}  // namespace linkmere::testing
