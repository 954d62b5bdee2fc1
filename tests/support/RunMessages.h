#pragma once

#include <string>

namespace linkmere::testing {

// What a create run says, as the tests expect to see it.
inline const std::string FailureIntro =
    "The following error occurred while creating the favourites page:\r\n\r\n";
inline const std::string CreatedAskToView =
    "The favourites page was created successfully.\r\nDo you want to view it now?";
inline const std::string NothingFound = "No favourites were found matching the specified criteria.";

}  // namespace linkmere::testing
