#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace linkmere {

// A platform operation that failed. what() is the system's own reason with
// the path concerned, e.g. "Permission denied: /home/ann/Favorites/News".
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MessageIcon { Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, YesNo, RetryCancel };
enum class MessageAnswer { Ok, Yes, No, Retry, Cancel };

// A local date and time, to the minute.
struct Moment {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;

  bool operator==(const Moment&) const = default;
};

// Tells folders apart however they are reached (through links, say).
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t node = 0;

  bool operator==(const FolderIdentity&) const = default;
};

// One folder's entries of interest, as ListShortcutFiles and ListSubfolders give them.
struct FolderListing {
  std::vector<std::string> shortcutFiles;
  std::vector<std::string> subfolders;
};

// Everything the program takes from the operating system and the GUI run
// time. Text is the system's own bytes throughout: names and file contents
// are never decoded or re-encoded on their way to the page. Unless said
// otherwise an operation that fails throws PlatformError.
class Platform {
 public:
  virtual ~Platform() = default;

  // --- Files and folders ---
  // Names (no folder part) of the regular files directly in `folder` whose name ends
  // in ".url" in any letter case; hidden ones left out; ascending name order.
  virtual std::vector<std::string> ListShortcutFiles(const std::string& folder) = 0;
  // Full paths of the immediate subfolders of `folder`, hidden ones left out; ascending name order.
  virtual std::vector<std::string> ListSubfolders(const std::string& folder) = 0;
  // Both lists from one reading of `folder`: a walk needs both, and reading a
  // folder costs far more than sorting out its entries.
  virtual FolderListing ListFolder(const std::string& folder) = 0;
  // The identity of the folder `path` leads to, links followed.
  virtual FolderIdentity IdentifyFolder(const std::string& path) = 0;
  // The whole file, byte for byte.
  virtual std::string ReadWholeFile(const std::string& path) = 0;
  // A regular file (links followed) of exactly that name exists. Never throws.
  virtual bool FileExists(const std::string& path) = 0;
  // A folder or a regular file (links followed) of exactly that name exists. Never throws.
  virtual bool EntryExists(const std::string& path) = 0;
  // Removes the one file of exactly that name.
  virtual void DeleteFile(const std::string& path) = 0;
  // A folder where the user may create files. Never throws.
  virtual bool CanCreateFilesIn(const std::string& folder) = 0;

  // --- The page file ---
  // The page is written to a new temporary file in the target's folder; the
  // target itself is touched only by ReplaceWithOutput, which renames the
  // complete file over it. One output at a time.
  virtual void OpenOutput(const std::string& path) = 0;
  virtual void WriteOutput(std::string_view text) = 0;
  // Flushes the data to disk and closes the temporary file.
  virtual void CloseOutput() = 0;
  virtual void ReplaceWithOutput() = 0;
  // Closes the temporary file if it is open and removes it if it still exists. Never throws.
  virtual void DiscardOutput() noexcept = 0;

  // --- Text ---
  // An [InternetShortcut.W] value (UTF-7) as the system's own text: UTF-8 on
  // Linux; on Windows ASCII, with other characters percent-encoded as UTF-8.
  // Nothing when it does not decode.
  virtual std::optional<std::string> DecodeUtf7(std::string_view encoded) = 0;

  // --- The per-user settings store ---
  // The stored text, or `fallback` when there is none.
  virtual std::string StoreGet(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& fallback) = 0;
  virtual void StorePut(const std::string& app, const std::string& section,
                        const std::string& key, const std::string& value) = 0;
  // Removes the section with all its keys; fails when there is no such section.
  virtual void StoreDeleteSection(const std::string& app, const std::string& section) = 0;

  // --- Shell ---
  // The current user's favourites folder, or empty text when the system cannot tell.
  virtual std::string FavouritesFolder() = 0;
  // Hands a file path or a web address to the user's default program. Does not
  // wait for it; calls `onFailure` (possibly later, from the event loop) when
  // the program could not be started. Never throws.
  virtual void OpenWithDefaultProgram(const std::string& target,
                                      std::function<void()> onFailure) = 0;
  // The user's home folder.
  virtual std::string HomeFolder() = 0;

  // --- Dialogs and events ---
  // A modal box titled with the application title.
  virtual MessageAnswer MessageBox(const std::string& text, MessageIcon icon,
                                   MessageButtons buttons) = 0;
  // A modal prompt with one empty text field; empty text when cancelled.
  virtual std::string PromptText(const std::string& prompt) = 0;
  // Processes the window events that are waiting, then returns.
  virtual void PumpEvents() = 0;

  // --- Clock ---
  virtual Moment CurrentMoment() = 0;
  // "14:05"
  virtual std::string FormatTime(const Moment& moment) = 0;
  // "5 June 2002", English month names whatever the locale.
  virtual std::string FormatDate(const Moment& moment) = 0;

  // --- Failures and the program ---
  // The text that describes the failure which just stopped a step.
  virtual std::string ErrorDescription(const std::exception& failure) = 0;
  // The folder of the running executable, with no trailing separator unless it is a root.
  virtual std::string ProgramFolder() = 0;
  // Ends the process at once; nothing is saved.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace linkmere
