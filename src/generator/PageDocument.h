#pragma once

#include <string>
#include <string_view>

#include "generator/FavouritesReader.h"
#include "platform/Platform.h"
#include "shared/RunHost.h"

namespace linkmere {

// The page's sections are appended to its body; a section with no link
// appends nothing. Every section ends with an empty line.

// The links lying directly in the favourites folder (not its subfolders,
// which are the top-level folders).
void BuildRootSection(FavouritesReader& reader, RunHost& host, std::string& body);

// One top-level favourites folder under its name as heading.
void BuildFolderSection(FavouritesReader& reader, const std::string& folderName, std::string& body);

// The whole document around a non-empty body: head, the title as heading,
// and a footer naming the program and the moment of creation.
std::string WrapPage(Platform& platform, std::string_view body, std::string_view pageTitle,
                     const Moment& moment);
// The same in place: the body becomes the whole document, with no copy of
// it beside it (a page can be large). A failure leaves the body as it was.
void WrapPageInPlace(Platform& platform, std::string& body, std::string_view pageTitle, const Moment& moment);

}  // namespace linkmere
