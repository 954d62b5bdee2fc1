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

#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"
#include "window/LinkLabel.h"

// The resources live in a static library: their registration must be pulled in by name.
static void InitialiseResources() { Q_INIT_RESOURCE(linkmere); }

namespace linkmere {

MainForm::MainForm(const Platform& platform, QWidget* parent) : QWidget(parent), model_(platform, *this) {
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
  connect(cmdSelect_[0], &QPushButton::clicked, this, [this] { model_.SelectAllClicked(true); });
  connect(cmdSelect_[1], &QPushButton::clicked, this, [this] { model_.SelectAllClicked(false); });
  connect(txtTargetFrame_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.FrameNameChanged(ToStd(text)); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { model_.CancelClicked(); });
  connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
  connect(lblWeb_, &LinkLabel::clicked, this, [this] { model_.HomePageClicked(); });
  connect(cmdCreate_, &QPushButton::clicked, this, [this] { model_.CreateClicked(); });
  // A log-out asks the program to keep its data before it is ended.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { model_.SessionEnds(); });
}

void MainForm::ShowEditing(bool editing) {
  for (QWidget* input : std::initializer_list<QWidget*>{
           fraSource_, lblFolders_, lstFolders_, chkRoot_, chkSubfolders_, fraTypes_, chkType_[0],
           chkType_[1], chkType_[2], chkType_[3], fraTarget_, txtTargetFrame_, fraDestination_, lblFilename_,
           txtFilename_, lblTitle_, txtTitle_, chkShowURLs_}) {
    input->setEnabled(editing);
  }
  for (QRadioButton* option : optTarget_) option->setEnabled(editing);
  // Show what is coming before hiding what goes, so that the keyboard focus
  // lands on the button that takes the place of the one that had it.
  if (editing) {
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

void MainForm::EnableFolderButtons(bool enabled) {
  cmdSelect_[0]->setEnabled(enabled);
  cmdSelect_[1]->setEnabled(enabled);
}

void MainForm::EnableCancel(bool enabled) { cmdCancel_->setEnabled(enabled); }

void MainForm::DrawProgress(const std::string& text) {
  lblCurFolder_->setText(ToQt(text));
  lblCurFolder_->repaint();
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (model_.CloseRequested()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && model_.EscapePressed())
    return;
  QWidget::keyPressEvent(event);
}

}  // namespace linkmere
