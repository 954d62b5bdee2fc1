#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>

#include "platform/native/NativeOutput.h"
#include "platform/native/SystemError_linux.h"

namespace linkmere {

struct NativeOutput::Output {
  std::string target;       // the page as the user named it, for messages
  std::string destination;  // the file that is replaced: the target, links followed
  std::string temporary;
  int file = -1;
};

namespace {

std::string FolderOf(const std::string& path) {
  const auto separator = path.rfind('/');
  if (separator == std::string::npos) return ".";
  if (separator == 0) return "/";
  return path.substr(0, separator);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (folder == "/" ? folder : folder + "/") + name;
}

// A short name, so that a target whose own name uses the whole length the
// file system allows can still be written beside it.
std::string TemporaryNameIn(const std::string& folder) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string name = ".lkm";
  for (int i = 0; i < 8; ++i) name += Letters[pick(generator)];
  return InFolder(folder, name + ".tmp");
}

// The file the page `path` finally stands for: links followed one at a time,
// a relative one from the folder of the link itself, up to the first name
// that is no link or does not exist yet. Renaming over that file, rather
// than over the link, updates what the link shows and keeps the link.
std::string FinalTarget(const std::string& path) {
  constexpr int MostLinks = 40;  // as many as the system itself follows
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;  // a new page, or the end of a dangling link
      ThrowSystemError(errno, path);
    }
    if (!S_ISLNK(info.st_mode)) return current;
    if (links == MostLinks) ThrowSystemError(ELOOP, path);
    std::string next(PATH_MAX, '\0');
    const ssize_t length = ::readlink(current.c_str(), next.data(), next.size());
    if (length < 0) ThrowSystemError(errno, path);
    if (static_cast<std::size_t>(length) == next.size()) ThrowSystemError(ENAMETOOLONG, path);
    next.resize(static_cast<std::size_t>(length));
    current = next.starts_with('/') ? next : InFolder(FolderOf(current), next);
  }
}

// A page whose owner has taken away its own write permission (chmod a-w) is
// one the user wants kept: renaming over it needs only the folder's
// permission, so the bits are asked here, as writing to it would.
void RefuseReadOnlyPage(const std::string& destination, const std::string& path) {
  struct stat old {};
  if (::stat(destination.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  if ((old.st_mode & S_IWUSR) == 0) ThrowSystemError(EACCES, path);
}

// Gives the new page `file` what the old page at `destination` was to its
// readers: its permission bits, and its group where the user may give it
// that group. A page that is new keeps the bits a new file gets. Returns
// the system's error, or 0.
int TakeOverAccess(int file, const std::string& destination) {
  struct stat old {};
  if (::stat(destination.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return 0;
  // The group first: changing it may clear the set-group-ID bit.
  if (::fchown(file, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return errno;
  if (::fchmod(file, old.st_mode & mode_t{07777}) != 0) return errno;
  return 0;
}

// Makes the folder's entries themselves durable, so that a rename in it
// survives a power cut.
void SyncFolder(const std::string& folder, const std::string& path) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;  // a folder the user may write but not read: nothing more can be done
  const int result = ::fsync(descriptor);
  const int error = errno;
  ::close(descriptor);
  // Some file systems cannot sync a folder at all, and say so.
  if (result != 0 && error != EINVAL) ThrowSystemError(error, path);
}

}  // namespace

NativeOutput::NativeOutput() = default;

NativeOutput::~NativeOutput() { DiscardOutput(); }

void NativeOutput::OpenOutput(const std::string& path) {
  DiscardOutput();
  auto output = std::make_unique<Output>();
  output->target = path;
  output->destination = FinalTarget(path);
  RefuseReadOnlyPage(output->destination, path);
  // The new page is made beside the old one: a folder that refuses it is
  // what failed, and is named.
  const std::string folder = FolderOf(output->destination);
  for (int attempt = 0; output->file < 0; ++attempt) {
    output->temporary = TemporaryNameIn(folder);
    output->file = ::open(output->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (output->file < 0 && (errno != EEXIST || attempt == 100)) ThrowSystemError(errno, folder);
  }
  output_ = std::move(output);
  if (const int error = TakeOverAccess(output_->file, output_->destination); error != 0) {
    DiscardOutput();
    ThrowSystemError(error, path);
  }
}

void NativeOutput::WriteOutput(std::string_view text) {
  if (!output_ || output_->file < 0) ThrowSystemError(EBADF, output_ ? output_->target : "");
  while (!text.empty()) {
    const ssize_t written = ::write(output_->file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowSystemError(errno, output_->target);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void NativeOutput::CloseOutput() {
  if (!output_ || output_->file < 0) ThrowSystemError(EBADF, output_ ? output_->target : "");
  const int file = output_->file;
  output_->file = -1;
  // Errors of delayed writes show up at fsync or close; either means the page is not safe.
  const int syncResult = ::fsync(file);
  const int syncError = errno;
  const int closeResult = ::close(file);
  if (syncResult != 0) ThrowSystemError(syncError, output_->target);
  if (closeResult != 0) ThrowSystemError(errno, output_->target);
}

void NativeOutput::ReplaceWithOutput() {
  if (!output_ || output_->file >= 0) ThrowSystemError(EBADF, output_ ? output_->target : "");
  if (::rename(output_->temporary.c_str(), output_->destination.c_str()) != 0) {
    ThrowSystemError(errno, output_->target);
  }
  const std::unique_ptr<Output> done = std::move(output_);
  SyncFolder(FolderOf(done->destination), done->target);
}

void NativeOutput::DiscardOutput() noexcept {
  if (!output_) return;
  if (output_->file >= 0) ::close(output_->file);
  ::unlink(output_->temporary.c_str());
  output_.reset();
}

}  // namespace linkmere
