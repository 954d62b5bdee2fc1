#pragma once

#include <string>
#include <string_view>

#include "formats/FolderTreeWriter.h"
#include "shared/PageOptions.h"

namespace linkmere {

// The favourites as one self-contained HTML5 page for today's browsers:
// UTF-8, each ticked folder and subfolder a details element that folds, open at
// first, with every link there without scripts; its one style and one
// script carry light and dark colours, printing and a search box. A policy
// in the page allows nothing but those two, by their hashes. Names and
// addresses are escaped text (an address that a browser would run as code
// is shown, never linked), and links opening another window carry
// rel="noopener noreferrer".
class WebPageWriter : public FolderTreeWriter {
 public:
  WebPageWriter(Files& text, const PageOptions& options);

  void AddLink(std::string_view name, std::string_view address, std::optional<UnixSeconds> modified) override;
  TextPieces Finish(std::string_view title, const Moment& moment) override;

 protected:
  void OpenFolder(std::string_view name, std::optional<UnixSeconds> modified) override;
  void CloseFolder() override;
  void CloseRoot() override;

 private:
  bool ListIsOpen() const;
  void CloseList();
  void AppendText(std::string_view utf8);
  void AppendLink(std::string_view utf8Address, std::string_view utf8Text);

  const bool showUrls_;
  std::string linkAttributes_;
};

}  // namespace linkmere
