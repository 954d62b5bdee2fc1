#include "app/CreateRun.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/PlatformError.h"
#include "shared/ErrorDescription.h"
#include "shared/Text.h"
#include "sources/browsers/BookmarkWalk.h"
#include "sources/favourites/FavouritesWalk.h"

namespace linkmere {

namespace {

constexpr const char* FailureIntro = "The following error occurred while creating the favourites page:";
constexpr const char* NothingFound = "No favourites were found matching the specified criteria.";
constexpr const char* CreatedAskToView =
    "The favourites page was created successfully.\r\nDo you want to view it now?";

// Makes the run's walk over the run's own choices, reporting to the run's writer.
using WalkMaker =
    std::function<std::unique_ptr<SectionWalk>(FavouritesWriter& writer, const PageOptions& options)>;

// One run, made and carried out within RunCreate. It keeps its own copies of
// the choices and of the platform's bundle, whatever the caller passed them
// in, so that nothing it or its walk holds can go before it does.
class CreateRun {
 public:
  CreateRun(const Platform& platform, RunHost& host, const WalkMaker& makeWalk, const PageOptions& options,
            OutputFormat format, RunReport* report)
      : platform_(platform),
        host_(host),
        options_(options),
        format_(format),
        report_(report),
        documentWriter_(MakeWriter(format, options_, platform_.files)),
        writer_(*documentWriter_),
        walk_(makeWalk(writer_, options_)) {}
  CreateRun(const CreateRun&) = delete;
  CreateRun& operator=(const CreateRun&) = delete;

  CreateOutcome Run();

 private:
  bool BuildBody();
  bool StopsForCancel();
  void ReportNothingFound();
  bool WritePage(const TextPieces& page);
  void WriteOutput(const TextPieces& page);
  bool OfferToView();
  void StartOutputAfresh(const TextPieces& page);

  template <typename Unit>
  bool Attempt(Unit&& unit);
  template <typename Unit>
  bool AttemptSection(Unit&& unit);
  bool AskRetry(const std::exception& failure);
  void Abandon();
  bool Restore();

  const Platform platform_;
  RunHost& host_;
  const PageOptions options_;
  OutputFormat format_;
  RunReport* const report_;
  std::unique_ptr<FavouritesWriter> documentWriter_;
  CountingWriter writer_;
  std::unique_ptr<SectionWalk> walk_;
  bool cancelled_ = false;
};

CreateOutcome CreateRun::Run() {
  host_.SetEditing(false);
  host_.ClearCancelRequest();
  host_.SetCancelEnabled(true);

  if (!BuildBody()) return cancelled_ ? CreateOutcome::Cancelled : CreateOutcome::Failed;
  bool nothingFound = false;
  if (!Attempt([&] {
        host_.ShowCurrentFolder({});
        nothingFound = writer_.IsEmpty();
      })) {
    return CreateOutcome::Failed;
  }
  if (nothingFound) {
    ReportNothingFound();
    return CreateOutcome::NothingFound;
  }

  TextPieces page;
  if (!Attempt([&] {
        page = FileBytes(format_, writer_.Finish(options_.pageTitle, platform_.clock.CurrentMoment()),
                         platform_.files);
      })) {
    return CreateOutcome::Failed;
  }
  if (!Attempt([&] { host_.SetCancelEnabled(false); }) || !WritePage(page)) return CreateOutcome::Failed;
  if (report_ != nullptr) report_->counts = writer_.Counts();
  if (OfferToView()) Restore();
  return CreateOutcome::Written;
}

// The root section and the ticked folders' sections, in list order. False
// when the run has ended: cancelled by the user, or abandoned after a failure.
bool CreateRun::BuildBody() {
  if (options_.includeRoot && (!AttemptSection([&] { walk_->WalkRootSection(); }) || StopsForCancel())) {
    return false;
  }
  for (const FolderEntry& folder : options_.folders) {
    if (!folder.selected) continue;
    if (!AttemptSection([&] { walk_->WalkFolderSection(folder.name); }) || StopsForCancel()) return false;
  }
  return true;
}

// True when the run ends here: Cancel has been requested, or asking failed
// and was not retried.
bool CreateRun::StopsForCancel() {
  bool cancelled = false;
  if (!Attempt([&] {
        cancelled = host_.IsCancelRequested();
        if (cancelled) host_.SetEditing(true);
      })) {
    return true;
  }
  cancelled_ = cancelled;
  return cancelled;
}

// The page goes to a temporary file that replaces the old page only once it
// is complete, so that a failure or Cancel leaves the old page as it was.
bool CreateRun::WritePage(const TextPieces& page) {
  if (!Attempt([&] { platform_.output.OpenOutput(options_.fileName); })) return false;
  bool retrying = false;
  if (!Attempt([&] {
        if (std::exchange(retrying, true)) {
          StartOutputAfresh(page);
        } else {
          WriteOutput(page);
        }
      })) {
    return false;
  }
  retrying = false;
  if (!Attempt([&] {
        if (std::exchange(retrying, true)) StartOutputAfresh(page);
        platform_.output.CloseOutput();
      })) {
    return false;
  }
  return Attempt([&] { platform_.output.ReplaceWithOutput(); });
}

// A retried write or close starts from an empty file: what a failed attempt
// left in it (part of the page, or data the system could not store) must not
// become part of the page.
void CreateRun::StartOutputAfresh(const TextPieces& page) {
  platform_.output.DiscardOutput();
  platform_.output.OpenOutput(options_.fileName);
  WriteOutput(page);
}

void CreateRun::WriteOutput(const TextPieces& page) {
  for (const std::string& piece : page.Pieces()) platform_.output.WriteOutput(piece);
}

void CreateRun::ReportNothingFound() {
  if (Attempt([&] {
        platform_.dialogs.MessageBox(NothingFound, MessageIcon::Information, MessageButtons::Ok);
      })) {
    Restore();
  }
}

// False when the run has ended after a failure.
bool CreateRun::OfferToView() {
  MessageAnswer answer = MessageAnswer::No;
  if (!Attempt([&] {
        answer = platform_.dialogs.MessageBox(CreatedAskToView, MessageIcon::Question, MessageButtons::YesNo);
      })) {
    return false;
  }
  return answer != MessageAnswer::Yes || Attempt([&] { host_.OpenPage(options_.fileName); });
}

// Runs one unit of the run until it succeeds or the user gives up on it.
// False when the user chose Cancel: the run has then ended.
template <typename Unit>
bool CreateRun::Attempt(Unit&& unit) {
  while (true) {
    try {
      unit();
      return true;
    } catch (const std::exception& failure) {
      if (!AskRetry(failure)) break;
    }
  }
  Abandon();
  return false;
}

// A unit that writes a section: a retry drops what the failed attempt wrote.
// A caller that keeps going has a section that cannot be read left out.
template <typename Unit>
bool CreateRun::AttemptSection(Unit&& unit) {
  const std::size_t sectionStart = writer_.Mark();
  return Attempt([&] {
    writer_.DropSince(sectionStart);
    try {
      unit();
    } catch (const PlatformError& failure) {
      if (report_ == nullptr || !report_->leaveOut) throw;
      writer_.DropSince(sectionStart);
      report_->leaveOut(ErrorDescription(failure));
    }
  });
}

bool CreateRun::AskRetry(const std::exception& failure) {
  std::string text = FailureIntro;
  text += CrLf;
  text += CrLf;
  text += ErrorDescription(failure);
  return platform_.dialogs.MessageBox(text, MessageIcon::Exclamation, MessageButtons::RetryCancel) ==
         MessageAnswer::Retry;
}

void CreateRun::Abandon() {
  platform_.output.DiscardOutput();
  host_.SetEditing(true);
}

bool CreateRun::Restore() {
  return Attempt([&] { host_.SetEditing(true); });
}

}  // namespace

CreateOutcome RunCreate(const Platform& platform, RunHost& host, const std::string& favouritesRoot,
                        const PageOptions& options, OutputFormat format, RunReport* report) {
  const WalkMaker makeWalk = [&](FavouritesWriter& writer, const PageOptions& runOptions) {
    auto walk = std::make_unique<FavouritesWalk>(platform.files, host, runOptions, favouritesRoot, writer);
    if (report != nullptr && report->leaveOut) walk->KeepGoing(report->leaveOut);
    return walk;
  };
  return CreateRun(platform, host, makeWalk, options, format, report).Run();
}

CreateOutcome RunCreate(const Platform& platform, RunHost& host, const BookmarkTree& bookmarks,
                        const PageOptions& options, OutputFormat format, RunReport* report) {
  const WalkMaker makeWalk = [&](FavouritesWriter& writer, const PageOptions& runOptions) {
    return std::make_unique<BookmarkWalk>(bookmarks, host, runOptions, writer);
  };
  return CreateRun(platform, host, makeWalk, options, format, report).Run();
}

}  // namespace linkmere
