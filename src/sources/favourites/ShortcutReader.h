#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "shared/ErrorDescription.h"
#include "shared/PageOptions.h"

namespace linkmere {

// How much of a shortcut file is read: far more than any real shortcut holds
// (a few KiB), but a bound on what one odd file in the favourites may cost.
inline constexpr std::size_t ShortcutReadLimit = 4 * 1024 * 1024;

// What reading one shortcut file came to.
struct ShortcutReading {
  std::string address;                 // empty: no link
  std::optional<std::string> failure;  // the file could not be read: the system's reason with its path
};

// What a thread reading many shortcut files reuses from one to the next.
struct ShortcutBuffers {
  FileStartInRoom start;
  std::string decoded;       // an address that is no part of the file as read
  std::string_view address;  // the last file's, in `start` or `decoded`: empty when it has no link
  std::string failure;       // why the last file that could not be read could not
};

// The address in a shortcut file's start, as ReadShortcutFile finds it:
// viewed in the start's bytes or in `decoded`; none unless it is of a type
// in `linkTypes`.
std::string_view ShortcutAddressIn(Files& files, const FileStartInRoom& start, const LinkTypeSet& linkTypes,
                                   std::string& decoded);

// The shortcut `name` in `folder` as ReadShortcutFile reads it, its address
// viewed in `buffers.address`; false when the file could not be read, with
// the reason in `buffers.failure`. Inline, as a thread reading a folder's
// files calls it for each of them.
inline bool ReadShortcutIn(Files& files, const OpenedFolder& folder, std::string_view name,
                           const LinkTypeSet& linkTypes, ShortcutBuffers& buffers) {
  try {
    files.ReadFileStartInto(folder, name, ShortcutReadLimit, buffers.start);
    buffers.address = ShortcutAddressIn(files, buffers.start, linkTypes, buffers.decoded);
  } catch (const std::exception& failure) {
    buffers.address = {};
    buffers.failure = ErrorDescription(failure);
    return false;
  }
  return true;
}

// The shortcut at `path` as ReadShortcut reads it, telling a file that could
// not be read from one with no link of an included type.
ShortcutReading ReadShortcutFile(Files& files, const std::string& path, const LinkTypeSet& linkTypes);

// The address of the Internet shortcut at `path` when it is of a type in
// `linkTypes`; empty text when it has none, is of another type, or the file
// cannot be read. Only the first ShortcutReadLimit bytes are read; a line
// they cut short counts for nothing.
std::string ReadShortcut(Files& files, const std::string& path, const LinkTypeSet& linkTypes);

// The address a shortcut file's text holds, or empty text: the value of the
// first line whose key is URL, unless an [InternetShortcut.W] section holds
// a URL that differs from it and decodes to something with no line end.
std::string FindShortcutAddress(Files& files, std::string_view contents);

// The type of an address, by the text before its first colon.
LinkType ClassifyAddress(std::string_view address);

}  // namespace linkmere
