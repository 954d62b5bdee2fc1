#include "sections/CountingWriter.h"

namespace linkmere {

// Each is counted first, so that passing it on is the call's last step,
// which costs nothing of its own; a failure to write it drops back to a
// mark, which takes the count back too.

void CountingWriter::EndSection(bool yieldedLinks) {
  if (yieldedLinks) ++counts_.folders;
  writer_.EndSection(yieldedLinks);
}

void CountingWriter::EndSubfolder(bool yieldedLinks) {
  if (yieldedLinks) ++counts_.folders;
  writer_.EndSubfolder(yieldedLinks);
}

void CountingWriter::AddLink(std::string_view name, std::string_view address,
                             std::optional<UnixSeconds> modified) {
  ++counts_.links;
  writer_.AddLink(name, address, modified);
}

std::size_t CountingWriter::Mark() const {
  const std::size_t mark = writer_.Mark();
  atMarks_[mark] = counts_;
  return mark;
}

void CountingWriter::DropSince(std::size_t mark) {
  writer_.DropSince(mark);
  if (const auto found = atMarks_.find(mark); found != atMarks_.end()) counts_ = found->second;
}

}  // namespace linkmere
