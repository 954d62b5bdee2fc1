// The controls of the main window: captions, places, fonts, colours,
// tooltips, the names screen readers say for controls without a caption of
// their own, and the keyboard focus order.
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"
#include "shared/LinkTypes.h"
#include "window/LinkLabel.h"
#include "window/MainForm.h"
#include "window/RoundedShape.h"
#include "window/TypedLengthLimit.h"

namespace linkmere {

namespace {

// The caption comes from the link type's row in the link-type table, so the tick boxes use the
// table's wording.
QString TypeCaption(LinkType type) { return ToQt(std::string(RowOf(type).caption)); }

// Places are given in twips, 15 to a pixel at 96 dots per inch; Qt scales
// the pixels on high-density screens.
constexpr int TwipsPerPixel = 15;

// Integer division rounds down. For example, 7680 twips give 512 pixels, and 200 twips would give
// 13 pixels, not 13.3.
constexpr int Pixels(int twips) { return twips / TwipsPerPixel; }

// This limit applies to typing into the file name and page title boxes; text the program sets may
// be longer.
constexpr int MaxTypedLength = 255;

// Every control's place relative to its parent, as left, top, width, height in twips.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  // Each control gets the object name it is built under, such as "chkType(0)" or "optTarget(3)".
  control->setObjectName(name);
  control->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
  return control;
}

// Arial is chosen by family name, and the size is fractional: 8.25 for the body and 14.25 for the
// title.
QFont Arial(qreal pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(pointSize);
  return font;
}

// Labels show their text exactly: "&" and "<" are never markup or access keys.
QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A label that takes the size of its text, its top left corner (or, when it
// is right-aligned, its top right corner) staying where it was placed.
void SizeToText(QLabel* label) {
  // The placed rectangle is kept before adjustSize changes the label's width. QRect::right() is
  // left + width - 1, hence the + 1. For example, lblFilename placed at 13 px with width 48 has
  // right edge 60; if its text needs 52 px it moves to left 9, and its right edge stays at 60.
  const QRect placed = label->geometry();
  label->adjustSize();
  if (label->alignment() & Qt::AlignRight) label->move(placed.right() - label->width() + 1, placed.top());
}

}  // namespace

void MainForm::BuildControls() {
  setObjectName("MainForm");
  setWindowTitle(AppTitle);
  // CustomizeWindowHint shows only the buttons listed, so there is no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The fixed size is 512 × 351 pixels, and the window cannot be resized.
  setFixedSize(Pixels(7680), Pixels(5265));
  // The window's own font is not given for the controls; Arial at the
  // labels' size keeps every caption inside its fixed place.
  setFont(Arial(8.25));

  // Each area creates its own controls. The tab order is set only after every control exists,
  // because it dereferences them all, and the handlers are connected last.
  BuildTitleArea();
  BuildTypesFrame();
  BuildTargetFrame();
  BuildSourceFrame();
  BuildDestinationFrame();
  BuildButtonsAndProgress();
  SetTabOrder();
  ConnectHandlers();
}

void MainForm::BuildTitleArea() {
  // The panel is created before the labels on it; Qt draws siblings created later on top, so the
  // labels stay visible above the shape.
  shpTitle_ =
      Place(new RoundedShape(QColor(0xFF, 0xFF, 0xC0), Qt::black, this), "shpTitle", 120, 120, 2655, 1695);

  lblApp_ = Place(MakeLabel("Title", this), "lblApp", 270, 240, 2385, 330);
  QFont titleFont = Arial(14.25);
  titleFont.setBold(true);
  lblApp_->setFont(titleFont);

  lblInfo_[0] = Place(MakeLabel(Byline, this), "lblInfo(0)", 270, 600, 1290, 210);
  lblInfo_[1] = Place(MakeLabel("This program is freeware.", this), "lblInfo(1)", 270, 810, 1890, 210);
  // Both info labels shrink or grow to their text from their top left corner.
  for (QLabel* info : lblInfo_) SizeToText(info);

  // Unlike the other labels, the link label is not sized to its text. It wraps inside its 153 × 48
  // pixel box.
  lblWeb_ = Place(new LinkLabel(this), "lblWeb", 270, 1080, 2295, 720);
  lblWeb_->setTextFormat(Qt::PlainText);
  lblWeb_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblWeb_->setWordWrap(true);
  // The home page host is put in at %1 in both the text and the tooltip.
  lblWeb_->setText(QString("Visit %1 for other programs, games, screensavers and links").arg(HomePageHost));
  lblWeb_->setToolTip(QString("Click here to visit %1").arg(HomePageHost));
  QFont linkFont = Arial(8.25);
  linkFont.setItalic(true);
  linkFont.setUnderline(true);
  lblWeb_->setFont(linkFont);
  QPalette linkPalette = lblWeb_->palette();
  // The blue comes from the palette's WindowText role, which a QLabel uses for its text.
  linkPalette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  lblWeb_->setPalette(linkPalette);
}

void MainForm::BuildTypesFrame() {
  fraTypes_ = Place(new QGroupBox("Types of link to include", this), "fraTypes", 120, 2040, 2655, 975);
  chkType_[0] =
      Place(new QCheckBox(TypeCaption(LinkType::WebSites), fraTypes_), "chkType(0)", 240, 300, 1215, 255);
  chkType_[1] =
      Place(new QCheckBox(TypeCaption(LinkType::FtpSites), fraTypes_), "chkType(1)", 240, 600, 1215, 255);
  chkType_[2] =
      Place(new QCheckBox(TypeCaption(LinkType::LocalFiles), fraTypes_), "chkType(2)", 1440, 300, 1095, 255);
  chkType_[3] =
      Place(new QCheckBox(TypeCaption(LinkType::Others), fraTypes_), "chkType(3)", 1440, 600, 1095, 255);
}

void MainForm::BuildTargetFrame() {
  fraTarget_ = Place(new QGroupBox("Where to open links", this), "fraTarget", 120, 3120, 2655, 1455);
  // OptTarget returns the slot itself, so assigning to it stores the button. The "optTarget(n)"
  // names follow the LinkTarget order.
  OptTarget(LinkTarget::SamePlace) =
      Place(new QRadioButton("In the same place", fraTarget_), "optTarget(0)", 240, 300, 1695, 255);
  OptTarget(LinkTarget::TopFrame) =
      Place(new QRadioButton("In the top frame", fraTarget_), "optTarget(1)", 240, 540, 1815, 255);
  OptTarget(LinkTarget::NewWindow) =
      Place(new QRadioButton("In a new window", fraTarget_), "optTarget(2)", 240, 780, 1695, 255);
  OptTarget(LinkTarget::NamedFrame) =
      Place(new QRadioButton("In the frame:", fraTarget_), "optTarget(3)", 240, 1020, 1215, 255);
  // The frame name box sits on the same row (top 1020) as "In the frame:", just right of it.
  txtTargetFrame_ = Place(new QLineEdit(fraTarget_), "txtTargetFrame", 1440, 1020, 975, 285);
  txtTargetFrame_->setToolTip("Name of frame in which to open links");
  txtTargetFrame_->setAccessibleName("Frame name");
}

void MainForm::BuildSourceFrame() {
  fraSource_ = Place(new QGroupBox("Favourites list", this), "fraSource", 3000, 120, 4575, 2655);
  lblFolders_ =
      Place(MakeLabel("Favourites folders to include:", fraSource_), "lblFolders", 240, 360, 2025, 195);
  SizeToText(lblFolders_);
  lstFolders_ = Place(new QListWidget(fraSource_), "lstFolders", 240, 600, 3255, 1410);
  lstFolders_->setToolTip("Favourites folders to include");
  lstFolders_->setAccessibleName("Favourites folders to include");
  // Only one row can be selected at a time.
  lstFolders_->setSelectionMode(QAbstractItemView::SingleSelection);
  cmdSelect_[0] = Place(new QPushButton("All", fraSource_), "cmdSelect(0)", 3600, 600, 735, 255);
  cmdSelect_[0]->setToolTip("Include all the above favourites folders");
  cmdSelect_[1] = Place(new QPushButton("None", fraSource_), "cmdSelect(1)", 3600, 960, 735, 255);
  cmdSelect_[1]->setToolTip("Include none of the above favourites folders");
  chkRoot_ = Place(new QCheckBox("Include root folder", fraSource_), "chkRoot", 240, 2160, 1815, 255);
  chkSubfolders_ =
      Place(new QCheckBox("Include all subfolders", fraSource_), "chkSubfolders", 2280, 2160, 1935, 255);
}

void MainForm::BuildDestinationFrame() {
  fraDestination_ =
      Place(new QGroupBox("Web page to be created", this), "fraDestination", 3000, 2880, 4575, 1695);
  lblFilename_ = Place(MakeLabel("File name:", fraDestination_), "lblFilename", 195, 390, 720, 195);
  // Right alignment makes SizeToText keep the label's right edge, so the caption stays against its
  // text box.
  lblFilename_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  SizeToText(lblFilename_);
  txtFilename_ = Place(new QLineEdit(fraDestination_), "txtFilename", 1080, 360, 3255, 285);
  txtFilename_->setToolTip("File name of web page to be created");
  txtFilename_->setAccessibleName("File name");
  // The limiter's parent is the edit, which owns it and deletes it. For that reason the pointer is
  // not kept.
  new TypedLengthLimit(txtFilename_, MaxTypedLength);

  lblTitle_ = Place(MakeLabel("Page title:", fraDestination_), "lblTitle", 240, 750, 705, 195);
  lblTitle_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  SizeToText(lblTitle_);
  // This default title shows until stored choices replace it.
  txtTitle_ = Place(new QLineEdit("My Favourite Links", fraDestination_), "txtTitle", 1080, 720, 3255, 285);
  txtTitle_->setToolTip("Title of web page to be created");
  txtTitle_->setAccessibleName("Page title");
  new TypedLengthLimit(txtTitle_, MaxTypedLength);

  chkShowURLs_ = Place(new QCheckBox("Display the web addresses of the links in the page", fraDestination_),
                       "chkShowURLs", 240, 1200, 4215, 255);
}

void MainForm::BuildButtonsAndProgress() {
  cmdCreate_ = Place(new QPushButton("Create web page containing my favourites", this), "cmdCreate", 3120,
                     4800, 3495, 375);
  cmdExit_ = Place(new QPushButton("Exit", this), "cmdExit", 6720, 4800, 855, 375);
  // Cancel shares its right edge (7575 twips) with Exit and lies over Exit's place.
  cmdCancel_ = Place(new QPushButton("Cancel", this), "cmdCancel", 6600, 4800, 975, 375);
  lblCreating_ = Place(MakeLabel("Creating favourites page...", this), "lblCreating", 120, 4740, 1860, 195);
  SizeToText(lblCreating_);
  // The current-folder label spans 6420 twips and lies across Create's place.
  lblCurFolder_ = Place(MakeLabel(QString(), this), "lblCurFolder", 120, 4980, 6420, 195);
  // These three start hidden.
  for (QWidget* busyOnly : {static_cast<QWidget*>(cmdCancel_), static_cast<QWidget*>(lblCreating_),
                            static_cast<QWidget*>(lblCurFolder_)}) {
    busyOnly->hide();
  }
  // No button is the window's default: Enter never presses Create.
  for (QPushButton* button : {cmdSelect_[0], cmdSelect_[1], cmdCreate_, cmdExit_, cmdCancel_}) {
    // Clearing both flags means neither a focused button nor a default button takes the Enter key.
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void MainForm::SetTabOrder() {
  // Tab moves through these controls in this order. A control missing from the list keeps its
  // place by creation order.
  const std::vector<QWidget*> order = {lstFolders_,
                                       cmdSelect_[0],
                                       cmdSelect_[1],
                                       chkRoot_,
                                       chkSubfolders_,
                                       chkType_[0],
                                       chkType_[1],
                                       chkType_[2],
                                       chkType_[3],
                                       OptTarget(LinkTarget::SamePlace),
                                       OptTarget(LinkTarget::TopFrame),
                                       OptTarget(LinkTarget::NewWindow),
                                       OptTarget(LinkTarget::NamedFrame),
                                       txtTargetFrame_,
                                       txtFilename_,
                                       txtTitle_,
                                       chkShowURLs_,
                                       cmdCreate_,
                                       cmdExit_,
                                       cmdCancel_};
  // Each control is chained to the one before it: 20 controls give 19 calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // Keyboard focus starts in the folder list.
  lstFolders_->setFocus();
}

}  // namespace linkmere
