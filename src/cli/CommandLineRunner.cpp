#include "cli/CommandLineRunner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

#include "app/BrowserSources.h"
#include "app/CreateCommand.h"
#include "app/CreateRun.h"
#include "app/Documents.h"
#include "app/StartUp.h"
#include "cli/CommandLineTexts.h"
#include "cli/EscapedNames.h"
#include "cli/ProgressLine.h"
#include "cli/System.h"
#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeOutput.h"
#include "platform/native/NativeShell.h"
#include "settings/Choices.h"
#include "shared/ErrorDescription.h"
#include "shared/PathForms.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// The system's files, with every shortcut file read counted on the progress line.
class CountingFiles : public Files {
 public:
  CountingFiles(Files& files, ProgressLine& progress) : files_(files), progress_(progress) {}

  std::vector<std::string> ListShortcutFiles(const std::string& folder) override {
    return files_.ListShortcutFiles(folder);
  }
  std::vector<std::string> ListSubfolders(const std::string& folder) override {
    return files_.ListSubfolders(folder);
  }
  FolderListing ListFolder(const std::string& folder) override { return files_.ListFolder(folder); }
  FolderIdentity IdentifyFolder(const std::string& path) override { return files_.IdentifyFolder(path); }
  FileStart ReadFileStart(const std::string& path, std::size_t limit) override {
    FileStart start = files_.ReadFileStart(path, limit);
    progress_.CountShortcut();
    return start;
  }
  bool FileExists(const std::string& path) override { return files_.FileExists(path); }
  std::optional<FileFacts> LookAtFile(const std::string& path) override { return files_.LookAtFile(path); }
  bool EntryExists(const std::string& path) override { return files_.EntryExists(path); }
  bool CanCreateFilesIn(const std::string& folder) override { return files_.CanCreateFilesIn(folder); }
  std::optional<UnixSeconds> ModificationTime(const std::string& path) override {
    return files_.ModificationTime(path);
  }
  std::optional<std::string> DecodeUtf7(std::string_view encoded) override {
    return files_.DecodeUtf7(encoded);
  }
  std::string SystemTextAsUtf8(std::string_view text) override { return files_.SystemTextAsUtf8(text); }
  std::string SystemPageText(std::string text) override { return files_.SystemPageText(std::move(text)); }
  std::unique_ptr<OpenedFolder> OpenFolder(const std::string& folder) override {
    return files_.OpenFolder(folder);
  }
  void OpenFolderInto(const std::string& folder, std::unique_ptr<OpenedFolder>& opened) override {
    files_.OpenFolderInto(folder, opened);
  }
  std::unique_ptr<OpenedFolder> OpenSubfolder(const OpenedFolder& parent, std::string_view name) override {
    return files_.OpenSubfolder(parent, name);
  }
  FolderIdentity IdentifyOpenedFolder(const OpenedFolder& folder) override {
    return files_.IdentifyOpenedFolder(folder);
  }
  FolderListing ListOpenedFolder(const OpenedFolder& folder) override {
    return files_.ListOpenedFolder(folder);
  }
  void ListOpenedFolderInto(const OpenedFolder& folder, FolderListing& listing) override {
    files_.ListOpenedFolderInto(folder, listing);
  }
  std::size_t FoldersToHoldOpen() const override { return files_.FoldersToHoldOpen(); }
  FileStart ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) override {
    FileStart start = files_.ReadFileStartIn(folder, name, limit);
    progress_.CountShortcut();
    return start;
  }
  void ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                         FileStartInRoom& start) override {
    files_.ReadFileStartInto(folder, name, limit, start);
    progress_.CountShortcut();
  }
  std::size_t ReadingThreads() const override { return files_.ReadingThreads(); }
  std::optional<std::uint64_t> ThreadWaits() const override { return files_.ThreadWaits(); }

 private:
  Files& files_;
  ProgressLine& progress_;
};

// A run's messages on standard error, with nobody to ask. A failure's Retry
// or Cancel is answered Cancel, since nobody is there to mend the cause; the
// one question of a run, whether to view the finished page, gets the answer
// `viewPage` gives.
class StandardErrorDialogs : public Dialogs {
 public:
  StandardErrorDialogs(std::ostream& err, ProgressLine& progress, std::function<bool()> viewPage)
      : err_(err), progress_(progress), viewPage_(std::move(viewPage)) {}

  MessageAnswer MessageBox(const std::string& text, MessageIcon, MessageButtons buttons) override {
    if (buttons == MessageButtons::YesNo) return viewPage_() ? MessageAnswer::Yes : MessageAnswer::No;
    progress_.Clear();
    err_ << MessageText(text) << std::flush;
    return buttons == MessageButtons::RetryCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
  }

  // The command line is told the favourites folder, never asked for it.
  std::string PromptText(const std::string&) override { return {}; }

 private:
  std::ostream& err_;
  ProgressLine& progress_;
  std::function<bool()> viewPage_;
};

// The page on standard output as it is written: there is no temporary file,
// and nothing to replace.
class StreamOutput : public PageOutput {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}

  void OpenOutput(const std::string&) override {}
  void WriteOutput(std::string_view text) override {
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    Require(errno);
  }
  void CloseOutput() override {
    errno = 0;
    out_.flush();
    Require(errno);
  }
  void ReplaceWithOutput() override {}
  void DiscardOutput() noexcept override {}

 private:
  // `error`: the system's reason, as the failed step left it; 0 when it gave none.
  void Require(int error) const {
    if (out_) return;
    if (error == 0) throw PlatformError("The page could not be written to standard output");
    throw PlatformError(std::string(std::strerror(error)) + ": standard output");
  }

  std::ostream& out_;
};

// The page written straight into an existing device or named pipe: nothing
// is created beside it, and nothing replaced.
class DeviceOutput : public PageOutput {
 public:
  explicit DeviceOutput(std::string path) : path_(std::move(path)) {}
  ~DeviceOutput() override { DiscardOutput(); }
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  void OpenOutput(const std::string&) override {
    DiscardOutput();
    file_ = OpenDevice(path_);
    if (file_ == nullptr) Fail(errno);
  }
  void WriteOutput(std::string_view text) override {
    if (file_ == nullptr) Fail(EBADF);
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno);
  }
  // A device that takes nothing (a full disk, say) says so only when the data is flushed.
  void CloseOutput() override {
    if (file_ == nullptr) Fail(EBADF);
    const bool flushed = std::fflush(file_) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed) Fail(flushError);
    if (!closed) Fail(errno);
  }
  void ReplaceWithOutput() override {}
  void DiscardOutput() noexcept override {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  [[noreturn]] void Fail(int error) const {
    throw PlatformError(std::string(std::strerror(error)) + ": " + path_);
  }

  std::string path_;
  std::FILE* file_ = nullptr;
};

// The command line has no event loop.
class NoEvents : public EventPump {
 public:
  void PumpEvents() override {}
  // Only start-up ends the program this way, and the command line never goes through it.
  [[noreturn]] void EndProgram() override { std::exit(ExitFailed); }
};

// The host of a run: progress on the progress line, a signal as Cancel, and
// the page opened with the request's own messages. There is nothing to
// enable or pump. A signal is never cleared: one that came before the run
// stops it at its first test.
class SignalHost : public RunHost {
 public:
  SignalHost(ProgressLine& progress, const Interruption& interruption, const Platform& platform)
      : progress_(progress), interruption_(interruption), documents_(platform.shell, platform.dialogs) {}

  void SetEditing(bool) override {}
  void ShowCurrentFolder(const std::string& text) override { progress_.ShowFolder(text); }
  void PumpEvents() override {}
  bool IsCancelRequested() override { return interruption_.Signal() != 0; }
  void ClearCancelRequest() override {}
  void SetCancelEnabled(bool) override {}
  void OpenPage(const std::string& path) override { documents_.Open(path); }

 private:
  ProgressLine& progress_;
  const Interruption& interruption_;
  DocumentOpener documents_;
};

// The platform of one request: the system's services, with the request's
// progress line counting the shortcuts read, its messages on standard error
// and no event loop.
class RequestPlatform {
 public:
  // `output`: where the page goes, when not to the system's page output.
  RequestPlatform(const CommandLineSystem& system, std::ostream& err, bool showProgress,
                  std::function<bool()> viewPage, PageOutput* output = nullptr)
      : RequestPlatform(system, err, showProgress, std::move(viewPage),
                        system.errorTerminalColumns ? system.errorTerminalColumns() : std::nullopt,
                        output != nullptr ? *output : system.output) {}
  RequestPlatform(const RequestPlatform&) = delete;
  RequestPlatform& operator=(const RequestPlatform&) = delete;

  operator const Platform&() const { return services_; }

  ProgressLine progress;

 private:
  RequestPlatform(const CommandLineSystem& system, std::ostream& err, bool showProgress,
                  std::function<bool()> viewPage, std::optional<std::size_t> columns, PageOutput& output)
      : progress(err, showProgress && columns.has_value(), columns.value_or(80)),
        files_(system.files, progress),
        dialogs_(err, progress, std::move(viewPage)),
        services_{files_, output, system.store, dialogs_, system.shell, system.clock, events_} {}

  CountingFiles files_;
  StandardErrorDialogs dialogs_;
  NoEvents events_;
  const Platform services_;
};

// The favourites of a run and their top-level folders: the favourites
// folder's, in the window's order with their stored ticks, or a browser's
// bookmarks and their own folders, every one ticked.
struct FavouritesListing {
  std::string root;
  std::optional<BookmarkTree> bookmarks;
  std::vector<FolderEntry> folders;
  std::vector<std::string> filesRead;  // a browser's files, which no output may write over
};

Environment EnvironmentOf(const CommandLineSystem& system) {
  return system.environment ? system.environment : Environment(SystemEnvironmentVariable);
}

// The favourites --from names, else the folder --favourites gives, else the
// system's, as at start-up but never asked for, and its listing. When there
// is none, it does not exist, or it cannot be read: the exit status, after a
// message on `err`.
std::variant<FavouritesListing, int> ListFavourites(const CommandLineRequest& request,
                                                    const CommandLineSystem& system, const Platform& platform,
                                                    std::ostream& err) {
  FavouritesListing listing;
  std::optional<std::string> folder = request.favouritesFolder;
  if (request.from) {
    try {
      FavouritesSource source = OpenFavouritesSource(platform.files, *request.from, EnvironmentOf(system));
      if (source.bookmarks) {
        if (!source.profileFolder.empty())
          err << ProfileFolderText(source.profileFolder, source.path) << std::flush;
        listing.folders = BookmarkFolders(*source.bookmarks);
        listing.root = std::move(source.path);
        listing.bookmarks = std::move(source.bookmarks);
        listing.filesRead = std::move(source.filesRead);
        return listing;
      }
      folder = source.path;
    } catch (const SourceError& failure) {
      err << MessageText(failure.what()) << std::flush;
      return ExitRefused;
    }
  }
  if (folder) {
    listing.root = *folder;
    if (!platform.files.EntryExists(listing.root)) {
      err << MissingFavouritesFolderText(listing.root) << std::flush;
      return ExitRefused;
    }
  } else {
    listing.root = platform.shell.FavouritesFolder();
    if (listing.root.empty()) {
      err << NoFavouritesFolderText() << std::flush;
      return ExitRefused;
    }
  }
  try {
    listing.folders = ListFavouritesFolders(platform, listing.root);
  } catch (const std::exception& failure) {
    err << MessageText(ListFailureMessage + std::string(CrLf) + ErrorDescription(failure)) << std::flush;
    return ExitRefused;
  }
  return listing;
}

// "y" or "n", a tab and the name, one top-level folder a line, in the
// window's order: a name is escaped, so that a line never holds more than one.
int ListFolders(const CommandLineRequest& request, const CommandLineSystem& system, std::ostream& out,
                std::ostream& err) {
  const RequestPlatform platform(system, err, false, [] { return false; });
  const auto listed = ListFavourites(request, system, platform, err);
  if (const int* status = std::get_if<int>(&listed)) return *status;
  for (const FolderEntry& folder : std::get<FavouritesListing>(listed).folders) {
    out << (folder.selected ? 'y' : 'n') << '\t' << EscapedName(folder.name) << '\n';
  }
  out << std::flush;
  return ExitWritten;
}

// The browsers whose bookmarks are here, each with its file and count of
// links; why a file cannot be read goes to `err`. Refused when none of them
// could be read.
int ListSources(const CommandLineSystem& system, std::ostream& out, std::ostream& err) {
  const std::vector<ListedSource> sources = ListBrowserSources(system.files, EnvironmentOf(system));
  out << BrowserSourcesText(sources) << std::flush;
  bool anyRead = sources.empty();
  for (const ListedSource& source : sources) {
    if (source.links) {
      anyRead = true;
    } else {
      err << MessageText(source.failure) << std::flush;
    }
  }
  return anyRead ? ExitWritten : ExitRefused;
}

constexpr std::string_view StandardOutputName = "-";

// Where --output's FILE is: a bare name in the current folder, as the checks
// put it, unless the system keeps it for a device.
std::string OutputPath(const std::string& fileName, const std::string& currentFolder) {
  const bool bare = fileName.find_first_of(std::string("/") + PathSeparator) == std::string::npos;
  return bare && !IsDeviceName(fileName) ? JoinPath(currentFolder, fileName) : fileName;
}

// A folder (not a file) of that name exists.
bool IsFolder(Files& files, const std::string& path) {
  return files.EntryExists(path) && !files.FileExists(path);
}

int StatusOf(CreateOutcome outcome) {
  switch (outcome) {
    case CreateOutcome::Written:
      return ExitWritten;
    case CreateOutcome::NothingFound:
      return ExitNothingMatched;
    case CreateOutcome::Failed:
    case CreateOutcome::Cancelled:  // only a signal cancels, and it has its own status
      break;
  }
  return ExitFailed;
}

// The window's steps with the command line's answers: the stored choices
// under the overrides, the Create command's checks, then the run. A signal
// stops the run at its next folder (or, once writing has begun, after the
// page is complete) and decides the status.
int CreateFromCommandLine(const CommandLineRequest& request, const CommandLineSystem& system,
                          std::ostream& out, std::ostream& err) {
  const Interruption interruption;
  // "-o -": the page on standard output, and nothing else there. An
  // existing device or pipe is written as it is.
  const bool toStandardOutput = request.fileName == StandardOutputName;
  const std::string outputPath = request.fileName ? OutputPath(*request.fileName, system.currentFolder) : "";
  const bool toDevice = !toStandardOutput && request.fileName && IsDeviceOrPipe(outputPath);
  const bool toStream = toStandardOutput || toDevice;
  StreamOutput standardOutput(out);
  DeviceOutput device(outputPath);
  PageOutput* output = toStandardOutput ? static_cast<PageOutput*>(&standardOutput)
                       : toDevice       ? &device
                                        : nullptr;
  RequestPlatform platform(
      system, err, !request.quiet,
      [&] { return request.openPage && !toStream && interruption.Signal() == 0; }, output);
  const Platform& services = platform;

  const auto listed = ListFavourites(request, system, services, err);
  if (const int* status = std::get_if<int>(&listed)) return *status;
  const FavouritesListing& favourites = std::get<FavouritesListing>(listed);
  if (favourites.bookmarks && request.save) {
    // The window's folder ticks are for its favourites folder, never a browser's folders.
    err << UsageErrorText({OptionName(OptionId::Save) + ": a browser's bookmarks are never stored; give " +
                           OptionName(OptionId::From) + " a favourites folder, or leave out " +
                           OptionName(OptionId::Save)})
        << std::flush;
    return ExitRefused;
  }
  PageOptions choices = LoadChoices(services);
  choices.folders = favourites.folders;
  const std::string storedFileName = choices.fileName;
  if (const auto error = ApplyOverrides(request, choices, favourites.bookmarks.has_value())) {
    err << UsageErrorText(*error) << std::flush;
    return ExitRefused;
  }

  if (toStream) {
    // The checks of a file name are for files: one in the current folder stands in.
    choices.fileName = JoinPath(system.currentFolder, "standard-output.htm");
  } else if (request.fileName && request.fileName->empty()) {
    err << UsageErrorText({OptionName(OptionId::Output) + ": the file name is empty"}) << std::flush;
    return ExitRefused;
  } else if (request.fileName && IsFolder(services.files, outputPath)) {
    err << UsageErrorText({OptionName(OptionId::Output) + ": '" + *request.fileName + "' is a folder"})
        << std::flush;
    return ExitRefused;
  }

  UnaskedAnswerer answerer(system.currentFolder);
  const CreateDecision decision = CheckCreateCommand(services.files, choices, answerer, request.format);
  if (decision.outcome != CreateDecision::Outcome::Accepted) {
    err << RefusalText(decision) << std::flush;
    return ExitRefused;
  }
  const std::string& written = toDevice ? outputPath : decision.choices.fileName;
  // A device or pipe is no file a source is read from, and looking at one
  // may take it: a Windows pipe serves its first opener alone.
  if (const auto source =
          toStream ? std::nullopt : SourceFileAt(services.files, favourites.filesRead, written)) {
    err << OutputIsSourceText(written, *source) << std::flush;
    return ExitRefused;
  }
  if (request.save && interruption.Signal() == 0) {
    PageOptions kept = decision.choices;
    if (!RowOf(request.format).fileNameStored || toStream) kept.fileName = storedFileName;
    if (const auto failure = SaveChoices(services.store, kept)) {
      err << ChoicesNotStoredText(*failure) << std::flush;
    } else if (const auto setAside = services.store.LastSetAside()) {
      err << SettingsSetAsideText(*setAside) << std::flush;
    }
  }

  SignalHost host(platform.progress, interruption, services);
  RunReport report;
  bool leftOut = false;
  if (request.keepGoing) {
    report.leaveOut = [&](const std::string& failure) {
      platform.progress.Clear();
      err << LeftOutText(failure) << std::flush;
      leftOut = true;
    };
  }
  const CreateOutcome outcome =
      favourites.bookmarks
          ? RunCreate(services, host, *favourites.bookmarks, decision.choices, request.format, &report)
          : RunCreate(services, host, favourites.root, decision.choices, request.format, &report);
  platform.progress.Clear();
  if (const int signal = interruption.Signal()) return ExitForSignal(signal);
  if (outcome != CreateOutcome::Written) return StatusOf(outcome);
  if (!request.quiet && !toStandardOutput) err << WroteText(report.counts, written) << std::flush;
  return leftOut ? ExitLeftOut : ExitWritten;
}

bool Named(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& given) { return SameFolderName(given, name); });
}

std::optional<UsageError> TickFolders(const CommandLineRequest& request, std::vector<FolderEntry>& folders,
                                      bool browserFolders) {
  for (const std::string& name : request.folders) {
    const bool listed = std::any_of(folders.begin(), folders.end(), [&](const FolderEntry& folder) {
      return SameFolderName(folder.name, name);
    });
    if (!listed) {
      return UsageError{OptionName(OptionId::Folder) + ": " +
                        (browserFolders ? "the browser's bookmarks have" : "the favourites folder has") +
                        " no folder '" + name + "'"};
    }
  }
  for (FolderEntry& folder : folders) {
    if (request.allFolders) folder.selected = true;
    if (!request.folders.empty()) folder.selected = Named(request.folders, folder.name);
  }
  return std::nullopt;
}

template <typename Value>
void Override(const std::optional<Value>& given, Value& choice) {
  if (given) choice = *given;
}

}  // namespace

std::optional<UsageError> ApplyOverrides(const CommandLineRequest& request, PageOptions& options,
                                         bool browserFolders) {
  if (auto error = TickFolders(request, options.folders, browserFolders)) return error;
  Override(request.fileName, options.fileName);
  Override(request.pageTitle, options.pageTitle);
  Override(request.includeRoot, options.includeRoot);
  Override(request.includeSubfolders, options.includeSubfolders);
  Override(request.linkTypes, options.linkTypes);
  Override(request.showUrls, options.showUrls);
  if (request.target) {
    options.target = request.target->place;
    // Another place keeps the stored frame name, as the window does.
    if (request.target->place == LinkTarget::NamedFrame) options.targetFrame = request.target->frame;
  }
  return std::nullopt;
}

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, const CommandLineSystem& system,
                                  std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    err << UsageErrorText(*error) << std::flush;
    return ExitRefused;
  }
  const auto& request = std::get<CommandLineRequest>(parsed);
  switch (request.mode) {
    case CommandLineMode::Window:
      return std::nullopt;
    case CommandLineMode::Help:
      out << HelpText() << std::flush;
      return ExitWritten;
    case CommandLineMode::Version:
      out << VersionText() << std::flush;
      return ExitWritten;
    case CommandLineMode::ListFolders:
      return ListFolders(request, system, out, err);
    case CommandLineMode::ListSources:
      return ListSources(system, out, err);
    case CommandLineMode::Create:
      break;
  }
  if (request.fileName == StandardOutputName) UseBinaryStandardOutput();
  return CreateFromCommandLine(request, system, out, err);
}

std::optional<int> RunNativeCommandLine(const std::vector<std::string>& arguments, SettingsStore& store,
                                        std::ostream& out, std::ostream& err) {
  NativeFiles files;
  NativeOutput output;
  NativeShell shell;
  NativeClock clock;
  return RunCommandLine(arguments,
                        {files, output, store, shell, clock, shell.CurrentFolder(), ErrorTerminalColumns, {}},
                        out, err);
}

}  // namespace linkmere
