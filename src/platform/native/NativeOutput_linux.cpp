#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/native/NativeOutput.h"
#include "platform/native/SystemError_linux.h"

namespace linkmere {

struct NativeOutput::Output {
  std::string target;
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

// A short name, so that a target whose own name uses the whole length the
// file system allows can still be written beside it.
std::string TemporaryNameIn(const std::string& folder) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string name = ".lkm";
  for (int i = 0; i < 8; ++i) name += Letters[pick(generator)];
  return (folder == "/" ? folder : folder + "/") + name + ".tmp";
}

}  // namespace

NativeOutput::NativeOutput() = default;

NativeOutput::~NativeOutput() { DiscardOutput(); }

void NativeOutput::OpenOutput(const std::string& path) {
  DiscardOutput();
  const std::string folder = FolderOf(path);
  auto output = std::make_unique<Output>();
  output->target = path;
  for (int attempt = 0; output->file < 0; ++attempt) {
    output->temporary = TemporaryNameIn(folder);
    output->file = ::open(output->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (output->file < 0 && (errno != EEXIST || attempt == 100)) ThrowSystemError(errno, path);
  }
  output_ = std::move(output);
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
  if (::rename(output_->temporary.c_str(), output_->target.c_str()) != 0) {
    ThrowSystemError(errno, output_->target);
  }
  output_.reset();
}

void NativeOutput::DiscardOutput() noexcept {
  if (!output_) return;
  if (output_->file >= 0) ::close(output_->file);
  ::unlink(output_->temporary.c_str());
  output_.reset();
}

}  // namespace linkmere
