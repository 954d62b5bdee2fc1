/*
 * Forwards each call to the wrapped writer while counting links and the folders that stay; the
 * counts saved at each Mark are restored by DropSince, so dropped content leaves the counts.
 */
#include "generator/CountingWriter.h"

namespace linkmere {

void CountingWriter::EndSection(bool yieldedLinks) {
  writer_.EndSection(yieldedLinks);
  if (yieldedLinks) ++counts_.folders;
}

void CountingWriter::EndSubfolder(bool yieldedLinks) {
  writer_.EndSubfolder(yieldedLinks);
  if (yieldedLinks) ++counts_.folders;
}

void CountingWriter::AddLink(std::string_view name, std::string_view address,
                             std::optional<UnixSeconds> modified) {
  writer_.AddLink(name, address, modified);
  ++counts_.links;
}

std::size_t CountingWriter::Mark() const {
  const std::size_t mark = writer_.Mark();
  atMarks_[mark] = counts_;
  return mark;
}

void CountingWriter::DropSince(std::size_t mark) {
  writer_.DropSince(mark);
  // A mark never returned by Mark leaves the counts as they are.
  if (const auto found = atMarks_.find(mark); found != atMarks_.end()) counts_ = found->second;
}

}  // namespace linkmere
