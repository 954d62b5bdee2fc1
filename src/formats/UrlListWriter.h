#pragma once

#include <string>
#include <string_view>

#include "formats/FolderTreeWriter.h"

namespace linkmere {

// Every address on a line of its own, in the order of the page (a link
// reached in two places is listed twice), LF line ends, for link checkers
// and download tools. A space, a control character or a byte that is not
// UTF-8 is percent-encoded, so that each line is one whole address.
class UrlListWriter : public FolderTreeWriter {
 public:
  explicit UrlListWriter(Files& text) : FolderTreeWriter(text) {}

  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  // Neither the title nor the moment is part of the format.
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 protected:
  void OpenFolder(std::string_view, std::optional<UnixSeconds>) override {}
  void CloseFolder() override {}
};

}  // namespace linkmere
