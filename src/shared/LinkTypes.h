#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace linkmere {

// The number is also the index of the window's type boxes, of the rows of
// LinkTypeRows and of the setting keys "Type 0" onwards.
enum class LinkType { WebSites = 0, FtpSites = 1, LocalFiles = 2, Others = 3 };

// Everything the program knows of one type of link.
struct LinkTypeRow {
  LinkType type;
  std::string_view name;  // as the code names it
  // The texts before an address's first colon that make it of this type,
  // in lower case; matched in any case. None: the type of every address
  // that no other type claims.
  std::span<const std::string_view> schemes;
  std::string_view settingKey;      // in the "Defaults" section
  std::string_view settingDefault;  // "y" or "n", on a first start
  std::string_view caption;         // of the window's check box
  std::string_view word;            // as --types takes it
};

namespace link_schemes {
inline constexpr std::array<std::string_view, 2> Web = {"http", "https"};
inline constexpr std::array<std::string_view, 1> Ftp = {"ftp"};
inline constexpr std::array<std::string_view, 1> File = {"file"};
}  // namespace link_schemes

inline constexpr std::array LinkTypeRows = {
    LinkTypeRow{LinkType::WebSites, "WebSites", link_schemes::Web, "Type 0", "y", "Web sites", "web"},
    LinkTypeRow{LinkType::FtpSites, "FtpSites", link_schemes::Ftp, "Type 1", "y", "FTP sites", "ftp"},
    LinkTypeRow{LinkType::LocalFiles, "LocalFiles", link_schemes::File, "Type 2", "n", "Local files", "file"},
    LinkTypeRow{LinkType::Others, "Others", {}, "Type 3", "y", "Others", "other"},
};

inline constexpr int LinkTypeCount = static_cast<int>(LinkTypeRows.size());

constexpr bool RowsFollowTheTypes() {
  for (std::size_t i = 0; i < LinkTypeRows.size(); ++i) {
    if (static_cast<std::size_t>(LinkTypeRows[i].type) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheTypes(), "each link type's row stands at the type's number");

// The type of the addresses that no type claims by its schemes: the one row
// with none, of which there must be exactly one.
constexpr LinkType UnclaimedLinkType() {
  for (const LinkTypeRow& row : LinkTypeRows) {
    if (row.schemes.empty()) return row.type;
  }
  return LinkTypeRows.back().type;  // never reached: the assertion below holds
}

constexpr int UnclaimedRows() {
  int count = 0;
  for (const LinkTypeRow& row : LinkTypeRows) count += row.schemes.empty() ? 1 : 0;
  return count;
}
static_assert(UnclaimedRows() == 1, "exactly one link type takes the addresses no other claims");

constexpr const LinkTypeRow& RowOf(LinkType type) { return LinkTypeRows[static_cast<std::size_t>(type)]; }

}  // namespace linkmere
