#pragma once

#include <string>
#include <vector>

#include "shared/PageOptions.h"

namespace linkmere {

// The window's check boxes that hold one yes/no choice each (the link type
// boxes are reached by their type). The numbers index a window's tables.
enum class ChoiceBox { IncludeRoot = 0, IncludeSubfolders = 1, ShowUrls = 2 };
// The window's text boxes.
enum class ChoiceText { TargetFrame = 0, FileName = 1, PageTitle = 2 };

// What the window model asks of a window: its controls set and read, and
// nothing decided. Questions go through the platform's dialogs.
class WindowView {
 public:
  virtual ~WindowView() = default;

  // The title label's text: the program's name and version.
  virtual void ShowAppTitle(const std::string& text) = 0;
  // Fills the folder list in this order with these check marks, the first entry current.
  virtual void ListFolders(const std::vector<FolderEntry>& folders) = 0;
  // The folder list's entries with their check marks, in list order.
  virtual std::vector<FolderEntry> ReadFolders() const = 0;
  virtual void TickAllFolders(bool ticked) = 0;

  virtual bool IsTicked(ChoiceBox box) const = 0;
  virtual void SetTicked(ChoiceBox box, bool ticked) = 0;
  virtual bool IsTypeTicked(LinkType type) const = 0;
  virtual void SetTypeTicked(LinkType type, bool ticked) = 0;
  // The chosen target button; the first when none is chosen.
  virtual LinkTarget ChosenTarget() const = 0;
  // Chooses one target button, which clears the others.
  virtual void ChooseTarget(LinkTarget target) = 0;
  virtual std::string Text(ChoiceText box) const = 0;
  virtual void SetText(ChoiceText box, const std::string& text) = 0;

  // Editing: the inputs enabled, Create and Exit shown. Busy: the inputs
  // disabled, Cancel and the progress shown in their place.
  virtual void ShowEditing(bool editing) = 0;
  // All and None.
  virtual void EnableFolderButtons(bool enabled) = 0;
  virtual void EnableCancel(bool enabled) = 0;
  // Puts the progress text into its label and repaints it at once.
  virtual void DrawProgress(const std::string& text) = 0;
  // Starts a close as the window's close box would.
  virtual void CloseWindow() = 0;
};

}  // namespace linkmere
