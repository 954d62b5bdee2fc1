// The shortcut reader on any bytes: a file's text gives an address that is
// one line's worth (never a line end in it), and reading the same bytes from
// a real file, whole or cut by the read limit, gives what the rule says. A
// file that starts with a UTF-16 byte-order mark is read as the text it
// decodes to.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "platform/native/NativeFiles.h"
#include "shared/Utf16.h"
#include "sources/favourites/DecodedAddress.h"
#include "sources/favourites/ShortcutReader.h"
#include "support/TempFolder.h"

namespace {

using linkmere::fuzzing::Require;

// The system's files with the read limit lowered to `bound`, so that a file
// of a few hundred bytes is cut the way the real limit cuts a huge one; and
// a check that the reader asks for its own limit and is given no more.
class BoundedFiles : public linkmere::NativeFiles {
 public:
  std::size_t bound = linkmere::ShortcutReadLimit;

  linkmere::FileStart ReadFileStart(const std::string& path, std::size_t limit) override {
    Require(limit == linkmere::ShortcutReadLimit, "a shortcut is read up to ShortcutReadLimit");
    const std::size_t lowered = std::min(limit, bound);
    linkmere::FileStart start = NativeFiles::ReadFileStart(path, lowered);
    Require(start.bytes.size() <= lowered, "a read holds no more than its limit");
    return start;
  }
};

void RequireOneLine(const std::string& address) {
  Require(address.find_first_of("\r\n") == std::string::npos, "an address holds no line end");
}

// What a reader keeps of `text` when only its first `bound` bytes are read.
std::string_view WholeLinesWithin(std::string_view text, std::size_t bound) {
  if (text.size() <= bound) return text;
  return text.substr(0, text.substr(0, bound).find_last_of("\r\n") + 1);
}

// The address a whole file of these bytes holds: that of its text, or of
// the text its UTF-16 decodes to.
std::string AddressOfFile(linkmere::Files& files, std::string_view bytes) {
  const auto wide = linkmere::Utf16ByteOrderMark(bytes);
  if (!wide) return linkmere::FindShortcutAddress(files, bytes);
  const auto decoded = linkmere::DecodeUtf16(bytes.substr(2), *wide, linkmere::ShortcutReadLimit);
  return linkmere::DecodedAddressAsSystemText(linkmere::FindShortcutAddress(files, decoded.utf8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const linkmere::testing::TempFolder folder;
  static const std::string path = folder / "fuzzed.url";
  // Cuts are made below by a lower limit; the real one never cuts an input.
  if (size > linkmere::ShortcutReadLimit) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  BoundedFiles files;
  const std::string address = AddressOfFile(files, text);
  RequireOneLine(address);
  const linkmere::LinkType type = linkmere::ClassifyAddress(address);

  // The first bytes also pick the link types kept and where a read is cut.
  linkmere::LinkTypeSet kept;
  const unsigned char typeBits = size > 0 ? data[0] : 0;
  for (std::size_t bit = 0; bit < kept.included.size(); ++bit) kept.included[bit] = (typeBits >> bit) & 1U;
  const std::size_t bound = size < 2 ? 0 : (data[0] | std::size_t{data[1]} << 8U) % (size + 1);

  // A new file each time: rewriting one in place makes some file systems
  // flush it to disk on every run.
  std::filesystem::remove(path);
  folder.WriteFile("fuzzed.url", text);
  const std::string whole = linkmere::ReadShortcut(files, path, kept);
  Require(whole == (kept.Includes(type) ? address : std::string()),
          "a whole file read gives the address of its text, when of a kept type");

  linkmere::LinkTypeSet all;
  all.included.fill(true);
  files.bound = bound;
  const std::string cut = linkmere::ReadShortcut(files, path, all);
  RequireOneLine(cut);
  // A cut in UTF-16 falls between the bytes of its characters: only one line is asked of it.
  if (linkmere::Utf16ByteOrderMark(text)) return 0;
  Require(cut == linkmere::FindShortcutAddress(files, WholeLinesWithin(text, bound)),
          "a cut read gives the address of the whole lines within the limit");
  return 0;
}
