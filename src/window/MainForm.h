#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "app/WindowModel.h"
#include "app/WindowView.h"
#include "platform/Platform.h"
#include "shared/PageOptions.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace linkmere {

class LinkLabel;
class RoundedShape;

// The program's one window: every input of a page, the progress of a run,
// Create, Exit and Cancel, and the link to the project's site. Its rules
// are the model's; the window forwards its events to it.
//
// Every control's object name is its name below without the trailing
// underscore; the members of a group carry their index in brackets:
// "chkType(0)" to "chkType(3)", "optTarget(0)" to "optTarget(3)",
// "cmdSelect(0)" (All) and "cmdSelect(1)" (None), "lblInfo(0)" and "lblInfo(1)".
class MainForm : public QWidget, public WindowView {
  Q_OBJECT

 public:
  explicit MainForm(const Platform& platform, QWidget* parent = nullptr);

  // Shows the title, finds the favourites folder (asking the user when the
  // system cannot tell), lists its folders and restores the stored choices.
  // Runs before the window is first shown; ends the program through the
  // platform when there is no favourites folder it can list.
  void StartUp() { model_.StartUp(); }

  WindowModel& Model() { return model_; }
  const std::string& FavouritesRoot() const { return model_.FavouritesRoot(); }
  PageOptions ReadChoices() const { return model_.ReadChoices(); }

  // WindowView
  void ShowAppTitle(const std::string& text) override;
  void ListFolders(const std::vector<FolderEntry>& folders) override;
  std::vector<FolderEntry> ReadFolders() const override;
  void TickAllFolders(bool ticked) override;
  bool IsTicked(ChoiceBox box) const override;
  void SetTicked(ChoiceBox box, bool ticked) override;
  bool IsTypeTicked(LinkType type) const override;
  void SetTypeTicked(LinkType type, bool ticked) override;
  LinkTarget ChosenTarget() const override;
  void ChooseTarget(LinkTarget target) override;
  std::string Text(ChoiceText box) const override;
  void SetText(ChoiceText box, const std::string& text) override;
  void ShowEditing(bool editing) override;
  void EnableFolderButtons(bool enabled) override;
  void EnableCancel(bool enabled) override;
  void DrawProgress(const std::string& text) override;
  void CloseWindow() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // MainFormControls.cpp
  void BuildControls();
  void BuildTitleArea();
  void BuildTypesFrame();
  void BuildTargetFrame();
  void BuildSourceFrame();
  void BuildDestinationFrame();
  void BuildButtonsAndProgress();
  void SetTabOrder();
  void ConnectHandlers();

  void CentreOnScreen();

  // MainFormChoices.cpp
  QCheckBox* Box(ChoiceBox box) const;
  QCheckBox* TypeBox(LinkType type) const { return chkType_[static_cast<std::size_t>(type)]; }
  QRadioButton*& OptTarget(LinkTarget target) { return optTarget_[static_cast<std::size_t>(target)]; }
  QRadioButton* OptTarget(LinkTarget target) const { return optTarget_[static_cast<std::size_t>(target)]; }
  QLineEdit* TextBox(ChoiceText box) const;

  WindowModel model_;

  RoundedShape* shpTitle_ = nullptr;
  QLabel* lblApp_ = nullptr;
  std::array<QLabel*, 2> lblInfo_{};
  LinkLabel* lblWeb_ = nullptr;

  QGroupBox* fraTypes_ = nullptr;
  std::array<QCheckBox*, LinkTypeCount> chkType_{};

  QGroupBox* fraTarget_ = nullptr;
  std::array<QRadioButton*, LinkTargetCount> optTarget_{};
  QLineEdit* txtTargetFrame_ = nullptr;

  QGroupBox* fraSource_ = nullptr;
  QLabel* lblFolders_ = nullptr;
  QListWidget* lstFolders_ = nullptr;
  std::array<QPushButton*, 2> cmdSelect_{};
  QCheckBox* chkRoot_ = nullptr;
  QCheckBox* chkSubfolders_ = nullptr;

  QGroupBox* fraDestination_ = nullptr;
  QLabel* lblFilename_ = nullptr;
  QLineEdit* txtFilename_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLineEdit* txtTitle_ = nullptr;
  QCheckBox* chkShowURLs_ = nullptr;

  QPushButton* cmdCreate_ = nullptr;
  QPushButton* cmdExit_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QLabel* lblCreating_ = nullptr;
  QLabel* lblCurFolder_ = nullptr;
};

}  // namespace linkmere
