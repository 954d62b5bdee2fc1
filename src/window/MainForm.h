#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <string>

#include "app/CloseDuringRun.h"
#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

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
// Create, Exit and Cancel, and the link to the project's site. It is the
// host of the create runs it starts.
//
// Every control's object name is its name below without the trailing
// underscore; the members of a group carry their index in brackets:
// "chkType(0)" to "chkType(3)", "optTarget(0)" to "optTarget(3)",
// "cmdSelect(0)" (All) and "cmdSelect(1)" (None), "lblInfo(0)" and "lblInfo(1)".
class MainForm : public QWidget, public RunHost {
  Q_OBJECT

 public:
  explicit MainForm(const Platform& platform, QWidget* parent = nullptr);

  // Shows the title, finds the favourites folder (asking the user when the
  // system cannot tell), lists its folders and restores the stored choices.
  // Runs before the window is first shown; ends the program through the
  // platform when there is no favourites folder it can list.
  void StartUp();

  const std::string& FavouritesRoot() const { return favouritesRoot_; }
  PageOptions ReadOptions() const;

  // RunHost
  void SetEditing(bool enabled) override;
  void ShowCurrentFolder(const std::string& text) override;
  void PumpEvents() override;
  bool IsCancelRequested() override { return cancelRequested_; }
  void ClearCancelRequest() override { cancelRequested_ = false; }
  void SetCancelEnabled(bool enabled) override;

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
  void ApplyChoices(const PageOptions& choices);

  void EnableSelectButtons(bool editing);
  void CreatePage();
  void DrawProgress();

  // Handlers
  void SelectAllFolders(bool ticked);
  void RequestCancel();
  void OpenHomePage();

  const Platform& platform_;
  std::string favouritesRoot_;
  bool cancelRequested_ = false;
  CloseDuringRun closeDuringRun_;
  std::string progressText_;     // the run's latest progress text
  bool progressStale_ = false;   // it is not what the label shows yet
  QElapsedTimer progressDrawn_;  // since the progress text was last drawn; invalid after it was cleared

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
