#include <gtest/gtest.h>

#include <string>

#include "formats/OutputFormat.h"
#include "support/FakePlatform.h"

namespace linkmere {
namespace {

// On Linux, where names and addresses are bytes that may be no text.
// A byte that is no UTF-8 is kept in an address, percent-encoded, so that
// the link goes where it went; in a name it shows as U+FFFD. Every format.
TEST(OutputFormat, EveryFormatKeepsAnAddressByteThatIsNoUtf8AndShowsItInANameAsFffd) {
  testing::FakePlatform platform;
  PageOptions options;
  options.showUrls = true;
  for (const OutputFormatRow& row : OutputFormatRows()) {
    const auto writer = MakeWriter(row.format, options, platform);
    writer->BeginFolderSection("Caf\xE9s", std::nullopt);
    writer->AddLink("Men\xFC", "http://example.com/caf\xE9", std::nullopt);
    writer->EndSection(true);
    const std::string document = writer->Finish("T", Moment{}).Joined();
    EXPECT_NE(document.find("http://example.com/caf%E9"), std::string::npos) << row.name << ":\n" << document;
    EXPECT_EQ(document.find("caf\xEF\xBF\xBD"), std::string::npos) << row.name << ":\n" << document;
    if (row.format != OutputFormat::Urls) {
      EXPECT_NE(document.find("Men\xEF\xBF\xBD"), std::string::npos) << row.name << ":\n" << document;
      EXPECT_NE(document.find("Caf\xEF\xBF\xBDs"), std::string::npos) << row.name << ":\n" << document;
    }
  }
}

}  // namespace
}  // namespace linkmere
