/*
 * Shortens long paths for messages by keeping their start and end around an ellipsis.
 */
#include "shared/PathText.h"

#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";
constexpr std::size_t ShownStart = 60;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ShownPath(std::string_view path) {
  if (path.size() <= MostShownPathLength) return std::string(path);
  // Cut points move off UTF-8 continuation bytes, the start cut backward and the end cut forward,
  // so neither splits a character.
  std::size_t startEnd = ShownStart;
  while (startEnd > 0 && IsContinuationByte(path[startEnd])) --startEnd;
  // The end keeps 200 - 60 - 3 = 137 bytes, so the result never exceeds 200 bytes.
  std::size_t endStart = path.size() - (MostShownPathLength - ShownStart - Ellipsis.size());
  while (endStart < path.size() && IsContinuationByte(path[endStart])) ++endStart;
  std::string shown(path.substr(0, startEnd));
  shown += Ellipsis;
  shown += path.substr(endStart);
  return shown;
}

}  // namespace linkmere
