#include "window/MainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/Documents.h"
#include "app/WindowCreateCommand.h"
#include "platform/qt/QtText.h"
#include "settings/Choices.h"
#include "shared/AppIdentity.h"
#include "window/FolderItems.h"
#include "window/LinkLabel.h"

// The resources live in a static library: their registration must be pulled in by name.
static void InitialiseResources() { Q_INIT_RESOURCE(linkmere); }

namespace linkmere {

MainForm::MainForm(const Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform) {
  InitialiseResources();
  const QIcon icon(":/linkmere.svg");
  setWindowIcon(icon);
  // The boxes shown before the window (the favourites prompt) carry the icon too.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
  BuildControls();
  CentreOnScreen();
}

// The window manager adds its frame later; the client area is what is centred.
void MainForm::CentreOnScreen() {
  if (const QScreen* screen = this->screen(); screen != nullptr) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void MainForm::ConnectHandlers() {
  connect(cmdSelect_[0], &QPushButton::clicked, this, [this] { SelectAllFolders(true); });
  connect(cmdSelect_[1], &QPushButton::clicked, this, [this] { SelectAllFolders(false); });
  // Any change of the frame name chooses "In the frame:", also one made by loading the choices.
  connect(txtTargetFrame_, &QLineEdit::textChanged, this, [this] { optTarget_[3]->setChecked(true); });
  connect(cmdCancel_, &QPushButton::clicked, this, &MainForm::RequestCancel);
  connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
  connect(lblWeb_, &LinkLabel::clicked, this, &MainForm::OpenHomePage);
  connect(cmdCreate_, &QPushButton::clicked, this, &MainForm::CreatePage);
}

void MainForm::SetEditing(bool enabled) {
  for (QWidget* input : std::initializer_list<QWidget*>{
           fraSource_,    lblFolders_,   lstFolders_,   chkRoot_,        chkSubfolders_,  fraTypes_,
           chkType_[0],   chkType_[1],   chkType_[2],   chkType_[3],     fraTarget_,      optTarget_[0],
           optTarget_[1], optTarget_[2], optTarget_[3], txtTargetFrame_, fraDestination_, lblFilename_,
           txtFilename_,  lblTitle_,     txtTitle_,     chkShowURLs_}) {
    input->setEnabled(enabled);
  }
  EnableSelectButtons(enabled);
  // Show what is coming before hiding what goes, so that the keyboard focus
  // lands on the button that takes the place of the one that had it.
  if (enabled) {
    cmdCreate_->show();
    cmdExit_->show();
    if (cmdCancel_->hasFocus()) cmdCreate_->setFocus();
    cmdCancel_->hide();
    lblCreating_->hide();
    lblCurFolder_->hide();
  } else {
    cmdCancel_->show();
    lblCreating_->show();
    lblCurFolder_->show();
    if (cmdCreate_->hasFocus() || cmdExit_->hasFocus()) cmdCancel_->setFocus();
    cmdCreate_->hide();
    cmdExit_->hide();
  }
}

void MainForm::EnableSelectButtons(bool editing) {
  const bool enabled = editing && lstFolders_->count() > 0;
  cmdSelect_[0]->setEnabled(enabled);
  cmdSelect_[1]->setEnabled(enabled);
}

// A walk passes many folders in the time a screen shows one frame, and
// drawing text costs more than reading a folder of shortcuts: the latest
// text is kept, and drawn at once unless the last one was drawn less than a
// frame ago. It is drawn in any case before the run shows a box and when the
// run ends; clearing the text is always drawn.
void MainForm::ShowCurrentFolder(const std::string& text) {
  constexpr qint64 FrameMilliseconds = 16;
  progressText_ = text;
  progressStale_ = true;
  if (text.empty() || !progressDrawn_.isValid() || progressDrawn_.hasExpired(FrameMilliseconds))
    DrawProgress();
}

void MainForm::DrawProgress() {
  if (!progressStale_) return;
  progressStale_ = false;
  lblCurFolder_->setText(ToQt(progressText_));
  lblCurFolder_->repaint();
  if (progressText_.empty()) {
    progressDrawn_.invalidate();
  } else {
    progressDrawn_.start();
  }
}

void MainForm::PumpEvents() { platform_.events.PumpEvents(); }

void MainForm::SetCancelEnabled(bool enabled) { cmdCancel_->setEnabled(enabled); }

void MainForm::SelectAllFolders(bool ticked) { SetAllFolderTicks(*lstFolders_, ticked); }

void MainForm::RequestCancel() {
  cancelRequested_ = true;
  cmdCancel_->setEnabled(false);
}

void MainForm::OpenHomePage() { OpenDocument(platform_, HomePageUrl); }

// The checks and the run are the core's; while they are on the stack a
// close counts as Cancel, and the window closes once they have returned.
void MainForm::CreatePage() {
  const bool closed = closeDuringRun_.Run([this] {
    CarryOutCreateCommand(
        platform_, *this, favouritesRoot_, ReadOptions(),
        [this](const PageOptions& normalised) {
          txtTitle_->setText(ToQt(normalised.pageTitle));
          txtFilename_->setText(ToQt(normalised.fileName));
        },
        [this] { DrawProgress(); });
  });
  if (closed) close();
}

// The close is never refused. While a run is on the stack it counts as
// Cancel, and the window closes as soon as the run has returned.
void MainForm::closeEvent(QCloseEvent* event) {
  if (!closeDuringRun_.MayCloseNow()) {
    RequestCancel();
    event->ignore();
    return;
  }
  SaveChoices(platform_.store, ReadOptions());
  event->accept();
}

// Esc presses Cancel whenever it is there to press.
void MainForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      cmdCancel_->isVisibleTo(this) && cmdCancel_->isEnabled()) {
    cmdCancel_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace linkmere
