#include <algorithm>

#include "platform/native/NativeOutput.h"
#include "platform/native/SystemError_windows.h"
#include "platform/native/TemporaryFile_windows.h"
#include "platform/native/WideText_windows.h"

namespace linkmere {

struct NativeOutput::Output {
  std::string target;
  TemporaryFile temporary;
};

namespace {

// The target's folder as written in the target, separator included: "C:\Pages\"
// for "C:\Pages\links.htm", "C:" for "C:links.htm", nothing for "links.htm".
std::string FolderPrefixOf(const std::string& path) {
  auto end = path.find_last_of("\\/");
  if (end == std::string::npos && path.size() >= 2 && path[1] == ':') end = 1;
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// A page the user made read-only is kept. Windows refuses to move a file over
// it, but not every implementation of the calls does, so it is asked first,
// before anything is created.
void RefuseReadOnlyTarget(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(SystemPath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    ThrowSystemError(ERROR_ACCESS_DENIED, path);
  }
}

}  // namespace

NativeOutput::NativeOutput() = default;

NativeOutput::~NativeOutput() { DiscardOutput(); }

void NativeOutput::OpenOutput(const std::string& path) {
  DiscardOutput();
  RefuseReadOnlyTarget(path);
  auto output = std::make_unique<Output>();
  output->target = path;
  output->temporary = CreateTemporaryFile(FolderPrefixOf(path), FILE_ATTRIBUTE_NORMAL, path);
  output_ = std::move(output);
}

void NativeOutput::WriteOutput(std::string_view text) {
  if (!output_ || output_->temporary.handle == INVALID_HANDLE_VALUE) {
    ThrowSystemError(ERROR_INVALID_HANDLE, output_ ? output_->target : "");
  }
  while (!text.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(output_->temporary.handle, text.data(), chunk, &written, nullptr)) {
      ThrowLastError(output_->target);
    }
    text.remove_prefix(written);
  }
}

void NativeOutput::CloseOutput() {
  if (!output_ || output_->temporary.handle == INVALID_HANDLE_VALUE) {
    ThrowSystemError(ERROR_INVALID_HANDLE, output_ ? output_->target : "");
  }
  const HANDLE file = output_->temporary.handle;
  output_->temporary.handle = INVALID_HANDLE_VALUE;
  // Errors of delayed writes show up at the flush or the close; either means the page is not safe.
  const bool flushed = ::FlushFileBuffers(file) != 0;
  const DWORD flushError = ::GetLastError();
  const bool closed = ::CloseHandle(file) != 0;
  if (!flushed) ThrowSystemError(flushError, output_->target);
  if (!closed) ThrowLastError(output_->target);
}

void NativeOutput::ReplaceWithOutput() {
  if (!output_ || output_->temporary.handle != INVALID_HANDLE_VALUE) {
    ThrowSystemError(ERROR_INVALID_HANDLE, output_ ? output_->target : "");
  }
  if (!::MoveFileExW(SystemPath(output_->temporary.path).c_str(), SystemPath(output_->target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError(output_->target);
  }
  output_.reset();
}

void NativeOutput::DiscardOutput() noexcept {
  if (!output_) return;
  if (output_->temporary.handle != INVALID_HANDLE_VALUE) ::CloseHandle(output_->temporary.handle);
  ::DeleteFileW(SystemPath(output_->temporary.path).c_str());
  output_.reset();
}

}  // namespace linkmere
