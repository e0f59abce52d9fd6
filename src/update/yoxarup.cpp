/*
 * Runs the main window and, from one press of the Update button, the whole update. The press first
 * settles data_path_ through AcceptDirectory, then asks for confirmation and enters RunUpdate.
 * That applies the area lists itself and afterwards offers the authority and island windows in
 * turn, with a backup ahead of each group of tables. The directory list is the source from which
 * the path label, the drive box and the file list are brought up to date. SetPassWindows must come
 * before a run, because the authority window is used without a test for null.
 */
#include "update/yoxarup.h"

#include <QMenuBar>
#include <utility>

#include "platform/files/bytes.h"
#include "platform/files/copy.h"
#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "update/pass_form.h"
#include "update/pictures.h"
#include "update/records/area_lists.h"
#include "update/records/installation.h"
#include "update/yoxabout.h"

namespace update {
namespace {

using forms::Label;
using forms::MessageKind;

constexpr const char* kRestingStatus =
    "Update Quorlo Area Files - Ensure Quorlo Program is Closed Down!!";
constexpr std::size_t kDataDirLength = 80;

QString ClosingMessage(const QStringList& failed_passes) {
  const QString advice = "RUN FILE MAINTENANCE FROM WITHIN QUORLO PROGRAM!!";
  if (failed_passes.isEmpty()) return "QUORLO AREA FILES UPDATED - " + advice;
  return "QUORLO AREA FILES NOT FULLY UPDATED - AN ERROR STOPPED:\n" + failed_passes.join('\n') +
         "\nCORRECT THE ERROR AND UPDATE AGAIN, THEN " + advice;
}

// Returns the control under its own type, so that creating it, placing it and assigning it to a
// member fit in one expression.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& place, const QString& hint) {
  control->setObjectName(name);
  control->setGeometry(place);
  control->setToolTip(hint);
  return control;
}

QMenu* AddMenuTo(QMenuBar& bar, const char* name, const QString& caption, const QString& hint) {
  QMenu* menu = bar.addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setToolTip(hint);
  // A QMenu does not show the tool tips of its items unless this is set.
  menu->setToolTipsVisible(true);
  return menu;
}

QAction* AddItemTo(QMenu& menu, const char* name, const QString& caption, const QString& hint) {
  QAction* item = menu.addAction(caption);
  item->setObjectName(name);
  item->setToolTip(hint);
  return item;
}

}  // namespace

// Layout

TUpdateArea::TUpdateArea() : TForm(nullptr, "UpdateArea", forms::ApplicationTitle(), {730, 573}) {
  setWindowIcon(ProgramIcon());
  auto* client = new QWidget(this);  // places count from below the menu
  // Only the top edge moves: with a menu 25 pixels high the client starts at 25 and still ends at
  // the bottom of the window.
  client->setGeometry(rect().adjusted(0, AddMenu(), 0, 0));

  Label1 = (new Label(client, "Label1", {56, 24, 637, 22}, kRestingStatus, Label::Fit::kShrink))
               ->AsHeading(19);
  new Label(client, "Label2", {262, 56, 212, 16}, "Select Directory with Files to Update");
  AddDirectoryControls(client);
  QPushButton* OKButton = AddButton(client, "OKButton", ButtonKind::kOk, {284, 368}, "&Update",
                                    "Update Quorlo Area Files", [this] { OKButtonClick(); });
  QPushButton* ExitButton =
      AddButton(client, "ExitButton", ButtonKind::kCancel, {372, 368}, "E&xit",
                "Exit Update program", [this] { ExitButtonClick(); });

  // Each call puts its second control right after its first, so the calls must follow the chain
  // from front to back.
  setTabOrder(DriveComboBox1, DirectoryListBox1);
  setTabOrder(DirectoryListBox1, OKButton);
  setTabOrder(OKButton, ExitButton);
  setTabOrder(ExitButton, FileListBox1);
  setTabOrder(FileListBox1, FilterComboBox1);
}

int TUpdateArea::AddMenu() {
  auto* MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  // A native menu bar would stand outside the window on some platforms, and the height answered
  // below would not fit the layout.
  MainMenu1->setNativeMenuBar(false);
  // The bar is one widget for both menus, so its own tool tip is exchanged for that of the menu
  // under the mouse.
  connect(MainMenu1, &QMenuBar::hovered,
          [MainMenu1](const QAction* menu) { MainMenu1->setToolTip(menu->toolTip()); });

  QMenu* File1 = AddMenuTo(*MainMenu1, "File1", "&File", "File related commands");
  QAction* FileExitItem = AddItemTo(*File1, "FileExitItem", "E&xit", "Exit the application");
  FileExitItem->setShortcut(Qt::ALT | Qt::Key_F4);
  connect(FileExitItem, &QAction::triggered, [this] { Handle([this] { FileExitItemClick(); }); });

  QMenu* Help1 = AddMenuTo(*MainMenu1, "Help1", "&Help", "Help topics");
  QAction* HelpAboutItem = AddItemTo(*Help1, "HelpAboutItem", "&About Update Program",
                                     "Information about Update Quorlo Book Files program");
  connect(HelpAboutItem, &QAction::triggered, [this] { Handle([this] { HelpAboutItemClick(); }); });

  // No layout sizes the bar. This comes after the menus have been added because the size hint
  // depends on them.
  MainMenu1->resize(width(), MainMenu1->sizeHint().height());
  return MainMenu1->height();
}

void TUpdateArea::AddDirectoryControls(QWidget* client) {
  DriveComboBox1 = Place(new forms::DriveComboBox(client), "DriveComboBox1", {397, 100, 145, 22},
                         "Select Drive");
  DirectoryListBox1 = Place(new forms::DirectoryListBox(client), "DirectoryListBox1",
                            {157, 136, 180, 161}, "Select Directory");
  FileListBox1 = Place(new forms::FileListBox(client), "FileListBox1", {397, 136, 148, 161},
                       "Files in Selected Directory");
  FilterComboBox1 = Place(new forms::FilterComboBox(client, "YOX Files|*.dbf|All files (*.*)|*.*"),
                          "FilterComboBox1", {157, 324, 145, 24}, "Select File Types to Display");

  (new Label(client, "lbDirectories", {157, 80, 66, 16}, "&Directories:"))
      ->WithAccelerator(DirectoryListBox1);
  (new Label(client, "lbDrive", {397, 80, 28, 16}, "Dri&ve"))->WithAccelerator(DriveComboBox1);
  (new Label(client, "lbFilter", {157, 304, 103, 16}, "List Files of &Type:"))
      ->WithAccelerator(nullptr);
  lbPath = new Label(client, "lbPath", {157, 112, 232, 16}, "", Label::Fit::kElide);

  // The callbacks are set last, since ShowDirectory uses the label, the drive box, the file list
  // and the filter, which must exist by then.
  DirectoryListBox1->on_click = [this] { Handle([this] { DirectoryListBox1Click(); }); };
  DirectoryListBox1->on_change = [this] { ShowDirectory(); };
  // QComboBox sends activated only for a choice by the user, so a change made by the program does
  // not come back as a new choice of drive.
  connect(DriveComboBox1, &QComboBox::activated,
          [this] { Handle([this] { DriveComboBox1Change(); }); });
  connect(FilterComboBox1, &QComboBox::activated, [this] { ShowDirectory(); });
}

// The windows are borrowed, not owned, and must live as long as runs can start. The island windows
// are offered in the order of the vector.
void TUpdateArea::SetPassWindows(TPassForm& authority, std::vector<TPassForm*> islands) {
  authority_window_ = &authority;
  island_windows_ = std::move(islands);
}

// What the passes see of this window

QString TUpdateArea::DataDir() const {
  // Cutting in UTF-32 counts whole characters. After 79 letters, a character that takes two
  // QString units stays whole here, whereas a cut at 80 units would halve it.
  const std::u32string characters = forms::ToQString(files::UpperCase(data_path_)).toStdU32String();
  return QString::fromStdU32String(characters.substr(0, kDataDirLength));
}

// Ordinary repaints wait for the event loop, which a running handler holds up, so the label has to
// paint at once.
void TUpdateArea::ShowStatus(std::string_view text) { Label1->ShowAtOnce(text); }

// Handlers

void TUpdateArea::FormActivate() {
  DirectoryListBox1->setFocus();
  DirectoryListBox1->SetDirectory(files::CurrentDirectory());
}

void TUpdateArea::FormClose() {
  tbAreaMast.Close();
  tbAreaTran.Close();
}

void TUpdateArea::ShowDirectory() {
  lbPath->SetCaption(forms::ToQString(DirectoryListBox1->Directory().native()));
  DriveComboBox1->Follow(DirectoryListBox1->Directory());
  FileListBox1->ShowFiles(DirectoryListBox1->Contents().files, FilterComboBox1->Mask());
}

void TUpdateArea::DriveComboBox1Change() {
  // The choice must be read before Follow turns the box back. If the list is on C: and D: is
  // chosen, the box returns to C: and the list is then sent to D:.
  const files::Path drive = DriveComboBox1->Drive();
  DriveComboBox1->Follow(DirectoryListBox1->Directory());  // in case the drive cannot be entered
  DirectoryListBox1->SetDirectory(drive);
}

void TUpdateArea::DirectoryListBox1Click() { DirectoryListBox1->OpenCurrent(); }

void TUpdateArea::ExitButtonClick() { Close(); }

void TUpdateArea::FileExitItemClick() { Close(); }

// The dialog is a temporary that lives until ShowModal returns. Its destructor takes it off the
// owner's list of children, so it is not deleted twice.
void TUpdateArea::HelpAboutItemClick() { TAbout(this).ShowModal(); }

// The update run

void TUpdateArea::OKButtonClick() {
  // The question is asked only once a directory has been accepted.
  if (AcceptDirectory() && forms::MessageDialog(*this, MessageKind::kConfirmation,
                                                "UPDATE QUORLO AREA FILES - ARE YOU SURE?")) {
    try {
      RunUpdate();
    } catch (const files::CopyError&) {
      forms::SetScreenCursor(forms::crDefault);
      throw;
    }
  }
  Label1->SetCaption(kRestingStatus);
}

// A directory without the area table sends the list back to the one accepted before, if there is
// one, and the run is then offered for that.
bool TUpdateArea::AcceptDirectory() {
  if (HoldsAreaTable(DirectoryListBox1->Directory())) {
    data_path_ = DirectoryListBox1->Directory();
    SetCaption(forms::ApplicationTitle() + " - " + DataDir());
    return true;
  }
  forms::MessageDialog(*this, MessageKind::kError, "No YOX Files in Directory!");
  if (data_path_.empty()) return false;
  if (DirectoryListBox1->Directory() != data_path_) DirectoryListBox1->SetDirectory(data_path_);
  // The earlier directory is tested again, as its table may have gone since it was accepted.
  return HoldsAreaTable(data_path_);
}

// The area stage has no catch here, so an exception from it ends the run before any window is
// offered. A pass that fails is only noted by its title, and the next one is still offered.
void TUpdateArea::RunUpdate() {
  QStringList failed_passes;
  const auto offer = [&](TPassForm& window) {
    if (!window.Offer()) failed_passes += window.windowTitle();
  };

  forms::SetScreenCursor(forms::crHourGlass);
  ShowStatus("Updating Files - Please Wait");
  InstallIslandWorkTable(forms::ProgramFile(), data_path_);

  // The copy must precede the changes, or it would hold records that are already corrected.
  BackUp(data_path_, kAreaTables);
  WorkOnTables(data_path_, kAreaTables, tbAreaMast, tbAreaTran, [this] {
    ChangeWales();
    ChangeIreland();
    ChangeScotland();
    ChangeEngland();
  });

  BackUp(data_path_, kAuthorityTables);
  // The window offered next waits for the operator, who should not face an hourglass.
  forms::SetScreenCursor(forms::crDefault);
  offer(*authority_window_);

  BackUp(data_path_, kIslandTables);
  forms::SetScreenCursor(forms::crDefault);
  for (TPassForm* window : island_windows_) offer(*window);

  forms::ShowMessage(*this, ClosingMessage(failed_passes));
}

// Like the other area steps, this hands only the master table to Apply, although the transactions
// are open too.
void TUpdateArea::ChangeWales() { Apply(area_lists::kWales, tbAreaMast, *this); }

void TUpdateArea::ChangeIreland() { Apply(area_lists::kIreland, tbAreaMast, *this); }

void TUpdateArea::ChangeScotland() { Apply(area_lists::kScotland, tbAreaMast, *this); }

// Has to stay the last of the four area steps, because it ends by taking the hourglass away.
void TUpdateArea::ChangeEngland() {
  Apply(area_lists::kEngland, tbAreaMast, *this);
  ChangeEngland2();
  forms::SetScreenCursor(forms::crDefault);
}

void TUpdateArea::ChangeEngland2() { Apply(area_lists::kEngland2, tbAreaMast, *this); }

}  // namespace update
