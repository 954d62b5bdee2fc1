/*
 * Tests on Linux the page output sequence of the platform. OpenOutput starts a temporary file in
 * the folder where the page is written, WriteOutput appends bytes, CloseOutput finishes it, and
 * ReplaceWithOutput puts it in the page's place; DiscardOutput drops it. The tests check that the
 * old page stays until replacement and that steps out of order throw PlatformError. They also
 * check that symbolic links are written through to their final file and that the old file's
 * permission bits and group are kept. Some cases change owners and run as an unprivileged user,
 * and one is skipped unless run as root.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"
#include "support/Unprivileged.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::UnattendedPlatform;

// A failing stat records a test failure rather than stopping, and the zeroed struct is returned.
struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

class PageOutput : public ::testing::Test {
 protected:
  // Re-reads the test folder on each call.
  std::vector<std::string> Names() const { return NamesIn(folder.Path()); }

  // Every step of writing `text` as the page at `path`.
  void WritePage(const std::string& path, std::string_view text) {
    platform.output.OpenOutput(path);
    platform.output.WriteOutput(text);
    platform.output.CloseOutput();
    // Replacing comes only after closing; StepsOutOfOrderFail shows that replacing before closing
    // throws.
    platform.output.ReplaceWithOutput();
  }

  TempFolder folder;
  UnattendedPlatform platform;
  // page is initialised from folder's path, so it must stay declared after folder.
  const std::string page = folder / "page.htm";
};

TEST_F(PageOutput, ReplacesTheOldPageOnlyWhenComplete) {
  folder.WriteFile("page.htm", "the old page, longer than the new one");
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new ");
  // The length-taking constructor keeps the embedded zero byte, so all six bytes reach the file.
  platform.output.WriteOutput(std::string("page\0\xFF", 6));
  platform.output.CloseOutput();
  // Closed but not replaced: the page still holds the old text, and the folder holds it plus the
  // temporary file.
  EXPECT_EQ(ReadFileBytes(page), "the old page, longer than the new one");
  ASSERT_EQ(Names().size(), 2u);
  EXPECT_LE(Names()[0].size(), 16u) << "the temporary name leaves room for a long page name";
  platform.output.ReplaceWithOutput();
  // 10 bytes: 'new ', then 'page', the zero byte and the high byte.
  EXPECT_EQ(ReadFileBytes(page), std::string("new page\0\xFF", 10));
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, DiscardingLeavesTheOldPageAndNoTemporaryFile) {
  folder.WriteFile("page.htm", "old");
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new");
  platform.output.DiscardOutput();
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});

  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new");
  platform.output.CloseOutput();
  // Discarding after closing, and then a second time, must neither throw nor touch the old page.
  platform.output.DiscardOutput();
  platform.output.DiscardOutput();
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, WritesANewPageWithANameOfTheWholeLength) {
  // 251 letters plus '.htm' make 255 bytes, the usual longest name on Linux file systems, so the
  // temporary file cannot take a name longer than the page's.
  const std::string longPage = folder / (std::string(251, 'n') + ".htm");
  platform.output.OpenOutput(longPage);
  platform.output.WriteOutput("page");
  platform.output.CloseOutput();
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(longPage), "page");
}

// The folder, where the new page is made, is what fails, and is named.
TEST_F(PageOutput, OpeningInAMissingFolderFails) {
  const std::string missing = folder / "missing/page.htm";
  try {
    platform.output.OpenOutput(missing);
    FAIL() << "opened " << missing;
  } catch (const PlatformError& failure) {
    // The folder folder/missing is named, not the page, after the reason for a missing entry.
    EXPECT_EQ(std::string(failure.what()), "No such file or directory: " + folder / "missing");
  }
}

TEST_F(PageOutput, StepsOutOfOrderFail) {
  // Before OpenOutput, every later step throws.
  EXPECT_THROW(platform.output.WriteOutput("x"), PlatformError);
  EXPECT_THROW(platform.output.CloseOutput(), PlatformError);
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError);
  platform.output.OpenOutput(page);
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError) << "replaced before closing";
  platform.output.CloseOutput();
  EXPECT_THROW(platform.output.WriteOutput("x"), PlatformError) << "wrote after closing";
  // Discarding after the failed steps still removes the temporary file, leaving the folder empty.
  platform.output.DiscardOutput();
  EXPECT_TRUE(Names().empty());
}

TEST_F(PageOutput, ReplacingAFolderFailsAndKeepsIt) {
  // page.htm is made a folder holding a shortcut, so putting a file in its place fails.
  folder.WriteShortcut("page.htm/inside.url", "http://x/");
  platform.output.OpenOutput(page);
  platform.output.CloseOutput();
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError);
  platform.output.DiscardOutput();
  // The folder and its shortcut remain, and discarding leaves no temporary file.
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
  EXPECT_TRUE(platform.files.FileExists(folder / "page.htm/inside.url"));
}

// A page that is a link stays one: the file it leads to is what is replaced,
// with the temporary file beside that file.
TEST_F(PageOutput, WritesThroughLinksToTheFileTheyLeadTo) {
  const struct {
    const char* what;
    // Where each link is, and what it holds; an absolute one is taken from the case's folder.
    std::vector<std::pair<std::string, std::string>> links;
    bool targetExists;
  } cases[] = {
      {"absolute link", {{"links/page.htm", "/real/target.htm"}}, true},
      {"relative link, from its own folder", {{"links/page.htm", "../real/target.htm"}}, true},
      {"chain of relative links, each from its own folder",
       {{"links/page.htm", "../hops/deep/hop.htm"}, {"hops/deep/hop.htm", "../../real/target.htm"}},
       true},
      {"dangling link into a folder that exists", {{"links/page.htm", "../real/target.htm"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh root for each case, so what one case leaves cannot affect the next.
    const TempFolder root;
    root.MakeFolder("real");
    if (c.targetExists) root.WriteFile("real/target.htm", "the old page");
    const auto holds = [&](const std::string& leadsTo) {
      return leadsTo.front() == '/' ? root.Path() + leadsTo : leadsTo;
    };
    for (const auto& [where, leadsTo] : c.links) {
      // Each link's parent folder must exist before create_symlink.
      root.MakeFolder(fs::path(where).parent_path().string());
      fs::create_symlink(holds(leadsTo), root / where);
    }

    // Writing through links/page.htm must follow every hop to real/target.htm, creating it in the
    // dangling case.
    WritePage(root / "links/page.htm", "new page");

    EXPECT_EQ(ReadFileBytes(root / "real/target.htm"), "new page");
    // Afterwards real holds only target.htm, so no temporary file stays there.
    EXPECT_EQ(NamesIn(root / "real"), std::vector<std::string>{"target.htm"});
    for (const auto& [where, leadsTo] : c.links) {
      ASSERT_TRUE(fs::is_symlink(root / where)) << where;
      // Each link keeps its text, so no link was replaced by a plain file.
      EXPECT_EQ(fs::read_symlink(root / where).string(), holds(leadsTo)) << where;
    }
    EXPECT_EQ(NamesIn(root / "links"), std::vector<std::string>{"page.htm"});
  }
}

TEST_F(PageOutput, KeepsTheOldPagesPermissionBitsAndGroup) {
  fs::create_symlink("real.htm", folder / "link.htm");
  const struct {
    std::string page;
    std::string written;
  } cases[] = {{folder / "page.htm", folder / "page.htm"}, {folder / "link.htm", folder / "real.htm"}};
  // Another group than the one a new file gets, where the tests may give one (as root).
  const group* nogroup = ::getgrnam("nogroup");
  // When no group named nogroup exists, the number 65534 is tried instead.
  const gid_t other = nogroup != nullptr ? nogroup->gr_gid : 65534;
  for (const auto& c : cases) {
    folder.WriteFile(fs::path(c.written).filename().string(), "old");
    ASSERT_EQ(::chmod(c.written.c_str(), 0640), 0);
    // The group is checked only when this chown succeeded and the group differs from the process's
    // effective group; otherwise only the mode is checked.
    const bool groupGiven =
        other != ::getegid() && ::chown(c.written.c_str(), static_cast<uid_t>(-1), other) == 0;
    WritePage(c.page, "new");
    EXPECT_EQ(ReadFileBytes(c.written), "new");
    // 07777 masks off the file type and keeps the permission, setuid, setgid and sticky bits; 0640
    // must survive the replacement.
    EXPECT_EQ(StatusOf(c.written).st_mode & 07777u, 0640u) << c.written;
    if (groupGiven) {
      EXPECT_EQ(StatusOf(c.written).st_gid, other) << c.written;
    }
  }
}

// Even as root, who may write any file: the owner's own bit says the page is to be kept.
TEST_F(PageOutput, APageItsOwnerMayNotWriteIsKept) {
  fs::create_symlink("page.htm", folder / "link.htm");
  // Each mode lacks the owner's write bit; the group write bit in 0464 does not make the page
  // writable.
  for (const mode_t mode : {0444u, 0464u, 0555u}) {
    for (const std::string& path : {page, folder / "link.htm"}) {
      folder.WriteFile("page.htm", "old");
      ASSERT_EQ(::chmod(page.c_str(), mode), 0);
      std::string failure = "(written)";
      try {
        WritePage(path, "new");
      } catch (const PlatformError& error) {
        failure = error.what();
      }
      // The failure names the path given, link or page, not the file the link leads to.
      EXPECT_EQ(failure, "Permission denied: " + path) << std::oct << mode;
      EXPECT_EQ(ReadFileBytes(page), "old");
      // Only the link and the page remain after the refused write.
      EXPECT_EQ(Names(), (std::vector<std::string>{"link.htm", "page.htm"}));
      // Restored so that the next round starts from a page its owner may write.
      ASSERT_EQ(::chmod(page.c_str(), 0644), 0);
    }
  }
  // 0244: the owner may write but not read, and the owner's write bit alone decides.
  ASSERT_EQ(::chmod(page.c_str(), 0244), 0);
  WritePage(page, "new");
  EXPECT_EQ(ReadFileBytes(page), "new") << "a page its owner may write but not read is replaced";
}

TEST_F(PageOutput, AGroupTheUserMayNotGiveIsLeftOut) {
  const std::string site = folder.MakeFolder("site");
  const std::string sitePage = folder.WriteFile("site/page.htm", "old");
  // Only root can give files to another user and switch to that user, so other users skip.
  if (::getuid() != 0) GTEST_SKIP() << "only root can give the page a group its user is not in";
  testing::OpenToEveryone(folder.Path());
  testing::GiveToUnprivilegedUser(site);
  testing::GiveToUnprivilegedUser(sitePage);
  // Group 0 is one the unprivileged user is not in, so the replaced file cannot be given it.
  ASSERT_EQ(::chown(sitePage.c_str(), static_cast<uid_t>(-1), 0), 0);  // root's group
  ASSERT_EQ(::chmod(sitePage.c_str(), 0660), 0);
  {
    // The scope ends the unprivileged identity before the checks below.
    testing::AsUnprivilegedUser unprivileged;
    WritePage(sitePage, "new");
  }
  EXPECT_EQ(ReadFileBytes(sitePage), "new");
  EXPECT_EQ(StatusOf(sitePage).st_mode & 07777u, 0660u);
  // The mode bits are still carried over, but the group is not root's.
  EXPECT_NE(StatusOf(sitePage).st_gid, 0u);
}

// Where the file a link leads to cannot be replaced, the link is not either.
TEST_F(PageOutput, ALinkWhoseTargetCannotBeReplacedStaysAsItIs) {
  testing::OpenToEveryone(folder.Path());
  const std::string links = folder.MakeFolder("links");
  testing::GiveToUnprivilegedUser(links);  // the link's own folder may be written
  const std::string target = folder.WriteFile("real/target.htm", "the old page");
  // real is made read-only for everyone, so the unprivileged user cannot create a file in the
  // target's folder.
  ASSERT_EQ(::chmod((folder / "real").c_str(), 0555), 0);
  const std::string link = folder / "links/page.htm";
  const std::string dangling = folder / "links/dangling.htm";
  fs::create_symlink("../real/target.htm", link);
  fs::create_symlink("../missing/new.htm", dangling);
  const struct {
    std::string path;
    std::string failure;
  } cases[] = {{link, "Permission denied: " + folder / "links/../real"},
               {dangling, "No such file or directory: " + folder / "links/../missing"}};
  for (const auto& c : cases) {
    std::string failure = "(written)";
    {
      testing::AsUnprivilegedUser unprivileged;
      try {
        WritePage(c.path, "new page");
      } catch (const PlatformError& error) {
        failure = error.what();
      }
      // DiscardOutput runs inside the unprivileged scope after either outcome, so no open output
      // carries into the next case.
      platform.output.DiscardOutput();
    }
    EXPECT_EQ(failure, c.failure);
  }
  // Both links keep their text, the links folder gains nothing, and the target is unchanged.
  EXPECT_EQ(fs::read_symlink(link).string(), "../real/target.htm");
  EXPECT_EQ(fs::read_symlink(dangling).string(), "../missing/new.htm");
  EXPECT_EQ(NamesIn(links), (std::vector<std::string>{"dangling.htm", "page.htm"}));
  EXPECT_EQ(ReadFileBytes(target), "the old page");
  EXPECT_EQ(NamesIn(folder / "real"), std::vector<std::string>{"target.htm"});
}

}  // namespace
}  // namespace linkmere
