/*
 * Drives the main window through its widgets, by key presses, clicks and emitted signals, and
 * reads the result back from labels, lists and captions. The fixture builds a small directory tree
 * first and then a desk on its root, so the window opens with known contents. Work that may open
 * boxes runs inside SightsOf, which gives back what was seen, while a box that needs its own reply
 * gets it from a handler stored in answers under its caption.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QBitmap>

#include "platform/forms/application.h"
#include "support/desk.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;

// Reads the texts from top to bottom, so comparisons with the result check the order of the list
// as well as its contents.
Texts Entries(const QWidget& window, const char* name) {
  const auto& list = Find<QListWidget>(window, name);
  Texts entries;
  for (int row = 0; row < list.count(); ++row)
    entries.push_back(list.item(row)->text().toStdString());
  return entries;
}

// The names mix upper and lower case, so a plain byte order would put Zulu before logs and README
// before b.DBF. The desk is optional because it must wait until the constructor has made the
// files. It is declared after the folder and so is destroyed before it.
class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() {
    for (const char* directory : {"logs/1998", "Zulu", ".hidden"}) {
      fs::create_directories(folder_ / directory);
    }
    for (const char* file : {"logs/b.DBF", "logs/A.dbf", "logs/A.dbf.old", "logs/README"}) {
      SetContents(folder_ / file, "");
    }
    desk_.emplace(folder_.Root());
  }

  TUpdateArea& Main() { return desk_->Main(); }
  Path Shown() { return TextOf(Main(), "lbPath"); }

  TemporaryFolder folder_;
  std::optional<Desk> desk_;
};

TEST_F(MainWindowTest, TheListsFollowAClickTheKeyboardTheFilterAndTheDrive) {
  // Iterating a path gives its components, so /tmp/x yields "/", "tmp" and "x". The list shows
  // this chain of parents first and the subdirectories after it, sorted without regard to case.
  Texts entries(folder_.Root().begin(), folder_.Root().end());
  entries.insert(entries.end(), {".hidden", "logs", "Zulu"});
  EXPECT_EQ(Entries(Main(), "DirectoryListBox1"), entries);

  desk_->ClickDirectory("logs");
  EXPECT_EQ(Shown(), folder_ / "logs");
  EXPECT_EQ(fs::current_path(), folder_ / "logs");
  // The first filter takes .dbf in either case but neither A.dbf.old nor README.
  EXPECT_THAT(Entries(Main(), "FileListBox1"), ElementsAre("A.dbf", "b.DBF"));

  // Down goes from logs to 1998, its one subdirectory, and Return enters it. Up and Space then
  // lead back. Return on the directory that is already shown has nothing to enter and gives the
  // Error box.
  Press(Main(), Qt::Key_Down);
  Press(Main(), Qt::Key_Return);
  EXPECT_EQ(Shown(), folder_ / "logs/1998");
  Press(Main(), Qt::Key_Up);
  Press(Main(), Qt::Key_Space);
  EXPECT_EQ(Shown(), folder_ / "logs");
  EXPECT_THAT(CaptionsOf(desk_->SightsOf([&] { Press(Main(), Qt::Key_Return); })),
              ElementsAre("Error"));

  Press(Find(Main(), "FilterComboBox1"), Qt::Key_Down);
  EXPECT_THAT(Entries(Main(), "FileListBox1"),
              ElementsAre("A.dbf", "A.dbf.old", "b.DBF", "README"));

  auto& drives = Find<QComboBox>(Main(), "DriveComboBox1");
  // Setting the index from code does not emit activated, which Qt keeps for a choice by the user,
  // so the test has to emit it.
  drives.setCurrentIndex(0);
  emit drives.activated(0);
  EXPECT_EQ(Shown(), "/");
}

TEST_F(MainWindowTest, ADirectoryThatCannotBeEnteredGivesTheErrorBox) {
  // The list was filled before this removal, so Zulu can still be clicked. The shown path must
  // then stay at the root.
  fs::remove(folder_ / "Zulu");
  const auto sights = desk_->SightsOf([&] { desk_->ClickDirectory("Zulu"); });
  ASSERT_THAT(CaptionsOf(sights), ElementsAre("Update Q7RUN Quorlo Area Files"));
  EXPECT_EQ(sights[0].text, "Path not found.");
  EXPECT_EQ(Shown(), folder_.Root());
}

TEST_F(MainWindowTest, TabAndAcceleratorsReachTheControls) {
  Texts order;
  const auto note_focus = [&] {
    order.push_back(Main().focusWidget()->objectName().toStdString());
  };
  // The focus is noted before each Tab, so the first name is the control that has it at the start,
  // and six rounds name six controls.
  for (int i = 0; i < 6; ++i) {
    note_focus();
    Press(Main(), Qt::Key_Tab);
  }
  for (const Qt::Key accelerator : {Qt::Key_V, Qt::Key_T, Qt::Key_D}) {
    Press(Main(), accelerator, Qt::AltModifier);
    note_focus();
  }
  EXPECT_THAT(order, ElementsAre("DirectoryListBox1", "OKButton", "ExitButton", "FileListBox1",
                                 "FilterComboBox1", "DriveComboBox1",  //
                                 "DriveComboBox1", "DriveComboBox1", "DirectoryListBox1"));
}

TEST_F(MainWindowTest, EveryExitCommandClosesIt) {
  const std::function<void()> commands[] = {
      [&] { Press(Main(), Qt::Key_Escape); },
      [&] { Press(Main(), Qt::Key_F4, Qt::AltModifier); },
      [&] { Click(Find(Main(), "ExitButton")); },
      [&] { Main().findChild<QAction*>("FileExitItem")->trigger(); },
  };
  for (const auto& command : commands) {
    // Without showing the window again, the check after the second command would pass merely
    // because the first had closed it.
    Main().Show();
    forms::ProcessMessages();
    command();
    EXPECT_FALSE(Main().isVisible());
  }
}

TEST_F(MainWindowTest, AboutIsBuiltAfreshEachTime) {
  desk_->answers["About"] = [](QWidget& about) {
    EXPECT_EQ(TextOf(about, "lbVersion"), "Version 1.32a XP Interim");
    EXPECT_EQ(TextOf(about, "lbProductName"), "Update Quorlo Area Files");
    // The changed label would fail the check above on the second opening if the same window came
    // back.
    Find<QLabel>(about, "lbProductName").setText("used");
    Press(about, Qt::Key_Return);
  };
  auto* about = Main().findChild<QAction*>("HelpAboutItem");
  const auto twice = [&] {
    about->trigger();
    about->trigger();
  };
  EXPECT_THAT(CaptionsOf(desk_->SightsOf(twice)), ElementsAre("About", "About"));
}

TEST_F(MainWindowTest, EveryCharacterOfAStatusShows) {
  // Measures what is really drawn. The corner pixel gives the background colour, the mask keeps
  // the pixels that differ from it, and their bounding box is the extent of the text.
  const auto ink = [&](const std::string& status) {
    Main().ShowStatus(status);
    const QPixmap picture = Find(Main(), "Label1").grab();
    return QRegion(picture.createMaskFromColor(picture.toImage().pixel(0, 0))).boundingRect();
  };
  // Read as a mnemonic mark, the ampersand would vanish and add no width. Read as markup, the tags
  // would leave the word Epsom alone, which is narrower than "Epsom and".
  EXPECT_GT(ink("Epsom &Ewell").width(), ink("Epsom Ewell").width());
  EXPECT_GT(ink("<i>Epsom</i>").width(), ink("Epsom and").width());

  // Only the bars reach below the line, so they add height only if the ends are not cut off.
  EXPECT_GT(ink('|' + std::string(50, 'W') + '|').height(), ink(std::string(50, 'W')).height() + 1);
}

}  // namespace
}  // namespace update
