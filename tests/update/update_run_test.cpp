/*
 * Runs the whole update through the desktop windows on a small installation and checks both what
 * the user sees and what is left on disk. Update presses through the run and returns the boxes and
 * windows in the order they appeared; handlers in answers replace the usual reply for a caption,
 * and on_status sees each status text. Snapshots taken before the run show which files were left
 * alone. The tests cover a full run, the choice of directory, skipped and failed passes, backups,
 * a second run and input during the work.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <algorithm>

#include "platform/files/bytes.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/installation.h"

namespace update {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

const std::string kTitle = "Update Q7RUN Quorlo Area Files";
const std::string kResting = "Update Quorlo Area Files - Ensure Quorlo Program is Closed Down!!";
const std::string kUpdated =
    "QUORLO AREA FILES UPDATED - RUN FILE MAINTENANCE FROM WITHIN QUORLO PROGRAM!!";
const std::string kAuthority = "Update Authority Files";
const std::string kFirst = "Update Island Files";
const std::string kSecond = "Update Island Files - Second Section";
const std::string kThird = "Update Island Files - Third Section";
const std::string kFourth = "Update Island Files - Fourth Section";

// Answers a window by closing it instead of pressing a button. For a pass this means that it is
// skipped.
void CloseIt(QWidget& window) { window.close(); }

// FieldsAre compares the members of a Sight by position, so the arguments must keep the order in
// which that struct declares them.
auto Box(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
         const Texts& buttons, bool hourglass = false) {
  return FieldsAre(caption, text, icon, buttons, hourglass);
}

auto ErrorBox(const std::string& text, bool hourglass) {
  return Box(kTitle, text, QMessageBox::Critical, {"&OK"}, hourglass);
}

// The four island windows share their text and button, so the caption is what tells them apart.
auto IslandWindow(const std::string& caption) {
  return Box(caption, "Update Quorlo Island Files - Ensure Quorlo is Closed Down!!",
             QMessageBox::NoIcon, {"&Update"});
}

// std::unique drops equal neighbours only: A A B A becomes A B A. A text that is painted twice in
// a row counts once, but the order and any later return of a text are still compared.
Texts WithoutRepeats(Texts texts) {
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

class UpdateRunTest : public testing::Test {
 protected:
  // The directories must exist before the files are written, and the snapshot must be taken before
  // the desk can change anything. The desk is given a program path outside the data directory, so
  // the two places can be told apart.
  UpdateRunTest() {
    for (const Path& directory : {data_, program_, folder_ / "empty"})
      fs::create_directory(directory);
    SmallInstallation().WriteTo(data_);
    before_ = SnapshotOf(data_);
    desk_.emplace(data_, program_ / "update.exe");
  }

  std::string Caption() { return desk_->Main().windowTitle().toStdString(); }

  // Goes up to the common parent first, which the list shows among the parents of the current
  // directory. This makes it work from any of the sibling directories.
  void GoTo(const std::string& name) {
    desk_->ClickDirectory(folder_.Root().filename());
    desk_->ClickDirectory(name);
  }

  TemporaryFolder folder_;
  Path data_ = folder_ / "data";
  Path program_ = folder_ / "program";
  Snapshot before_;
  std::optional<Desk> desk_;
};

TEST_F(UpdateRunTest, AWholeRunShowsEveryStepAndDoesAllTheWork) {
  Texts painted;
  desk_->on_status = [&](const std::string& text) { painted.push_back(text); };
  desk_->answers["update.exe"] = [&](QWidget& box) {
    // Two boxes have this caption. The first belongs to the window of the fourth pass, whose label
    // is checked here, and the last belongs to the main window.
    if (box.parentWidget() != &desk_->Main()) {
      EXPECT_EQ(TextOf(*box.parentWidget(), "Label1"),
                "Update Quorlo Island Files - Fourth Section");
    }
    Press(box, Qt::Key_Return);
  };

  EXPECT_THAT(
      desk_->Update(),
      ElementsAre(
          Box("Confirm", "UPDATE QUORLO AREA FILES - ARE YOU SURE?", QMessageBox::Question,
              {"&OK", "&Cancel"}),
          Box(kAuthority, "Update Quorlo Authority Files - Ensure Quorlo is Closed Down!!",
              QMessageBox::NoIcon, {"&Update"}),
          IslandWindow(kFirst), IslandWindow(kSecond), IslandWindow(kThird), IslandWindow(kFourth),
          FieldsAre("update.exe", StartsWith("Make a note of the following details: \n\nIsl"),
                    QMessageBox::NoIcon, Texts{"&OK"}, true),
          Box("update.exe", kUpdated, QMessageBox::NoIcon, {"&OK"})));
  EXPECT_EQ(desk_->Status(), kResting);
  EXPECT_EQ(Caption(), kTitle + " - " + files::UpperCase(data_));

  // The same installation is updated a second time without windows, and its tables, log and
  // statuses are what the run on the desk must match.
  const TemporaryFolder twin;
  SmallInstallation().WriteTo(twin.Root());
  RecordingOperator expected;
  // The window shows this general status before the first pass. The run without windows does not,
  // so it is put in beforehand. For the same reason the resting text is taken out of the painted
  // ones.
  expected.statuses = {"Updating Files - Please Wait"};
  RunHeadless(twin.Root(), expected);
  std::erase(painted, kResting);
  EXPECT_TRUE(WithoutRepeats(painted) == WithoutRepeats(expected.statuses));
  EXPECT_TRUE(Installation::ReadFrom(data_) == Installation::ReadFrom(twin.Root()));
  EXPECT_EQ(Contents(data_ / "REMOVISL.TXT"), Contents(twin / "REMOVISL.TXT"));
  // The copies must hold the files as they were before the run. Other files may have been added,
  // so this asks for a subset and not for equality.
  EXPECT_TRUE(std::ranges::includes(SnapshotOf(data_), BackupsOf(before_)));
  AuditIndexes(data_);
}

TEST_F(UpdateRunTest, AWrongDirectoryEndsItUntilOneHasBeenAccepted) {
  const auto no_files =
      Box("Error", "No YOX Files in Directory!", QMessageBox::Critical, {"&OK", "&Cancel"});
  GoTo("empty");
  EXPECT_THAT(desk_->Update(), ElementsAre(no_files));
  EXPECT_EQ(Caption(), kTitle);

  GoTo("data");
  // Presses the last button, so the run is declined at the question. The directory has been
  // accepted by then, which is what the next step depends on.
  desk_->answers["Confirm"] = [](QWidget& box) { Click(*box.findChildren<QPushButton*>().back()); };
  EXPECT_THAT(CaptionsOf(desk_->Update()), ElementsAre("Confirm"));

  GoTo("empty");
  desk_->answers["Error"] = desk_->answers["Confirm"] = CloseIt;
  // With a directory accepted earlier, the error no longer ends the run. It goes on to the
  // question for that earlier directory, and the path label returns to it.
  EXPECT_THAT(CaptionsOf(desk_->Update()), ElementsAre("Error", "Confirm"));
  EXPECT_EQ(TextOf(desk_->Main(), "lbPath"), data_);
  EXPECT_EQ(Caption(), kTitle + " - " + files::UpperCase(data_));
  EXPECT_TRUE(SnapshotOf(data_) == before_);
}

TEST_F(UpdateRunTest, FilesAreReachedByTheirRealPath) {
  // The name has blanks, an ampersand, something that looks like a tag, a letter outside ASCII and
  // more than 80 characters, each of which could spoil a label or a path.
  const std::string name = "qsl & <b>caf\u00E9 " + std::string(80, 'x');
  const Path chosen = folder_ / name;
  // Differs from the chosen directory in case alone. Work that used the upper-case text from the
  // caption as a path would land here.
  const Path sibling = folder_ / files::UpperCase(name);
  for (const Path& directory : {chosen, sibling}) fs::copy(data_, directory);
  // The caption and the label show 80 characters, which are 81 bytes here. The files are still
  // reached, so the shortened text serves for display only.
  const std::string data_dir = files::UpperCase(chosen).substr(0, 81);  // one letter has two bytes
  desk_->answers[kThird] = [&](QWidget& window) {
    EXPECT_EQ(TextOf(window, "Label3"), "written to " + data_dir + "\\REMOVISL.TXT");
    Press(window, Qt::Key_Return);
  };

  GoTo(name);
  EXPECT_EQ(desk_->Update().back().text, kUpdated);

  EXPECT_EQ(Caption(), kTitle + " - " + data_dir);
  EXPECT_TRUE(exists(chosen / "REMOVISL.TXT"));
  EXPECT_TRUE(SnapshotOf(sibling) == before_);
}

TEST_F(UpdateRunTest, TheWorkTableIsInstalledOnlyWithItsIndex) {
  // All passes are skipped, so what appears in the data directory comes from the installation step
  // alone.
  for (const std::string& pass : {kAuthority, kFirst, kSecond, kThird, kFourth}) {
    desk_->answers[pass] = CloseIt;
  }
  // A table without its index is not copied. Once the index is there too, both arrive, whatever
  // the case of their names in the program directory.
  SetContents(program_ / "ISLATEMP.DBF", "table");
  desk_->Update();
  EXPECT_FALSE(exists(data_ / "IslaTemp.dbf"));

  SetContents(program_ / "islatemp.mdx", "index");
  desk_->Update();
  EXPECT_EQ(Contents(data_ / "IslaTemp.dbf") + Contents(data_ / "IslaTemp.mdx"), "tableindex");
}

TEST_F(UpdateRunTest, ASkippedPassIsNoErrorAndALaterOneBeginsTheLog) {
  desk_->answers[kAuthority] = CloseIt;
  desk_->answers[kFirst] = [](QWidget& window) {
    // Escape must leave the window of a pass open, while Alt+F4 closes it and skips the pass.
    Press(window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    Press(window, Qt::Key_F4, Qt::AltModifier);
  };

  EXPECT_EQ(desk_->Update().back().text, kUpdated);

  EXPECT_EQ(Contents(data_ / "AUTHMAST.DBF"), before_["AUTHMAST.DBF"]);
  // The first island pass was skipped, so a later one has to write the heading before its first
  // line.
  EXPECT_THAT(Contents(data_ / "REMOVISL.TXT"),
              StartsWith("Islands Removed\r\n---------------\r\nDUN CRUIT "));
}

TEST_F(UpdateRunTest, FailedPassesAreNamedAtTheEndOfTheirOwnRunOnly) {
  // Two faults are set up: the index stops the authority pass and the log stops the first island
  // pass. The handler for the second pass deletes the log, so the remaining passes can finish.
  WriteProtect(data_ / "AUTHTRAN.MDX");
  SetContents(data_ / "REMOVISL.TXT", "");
  WriteProtect(data_ / "REMOVISL.TXT");
  desk_->answers[kSecond] = [&](QWidget& window) {
    fs::remove(data_ / "REMOVISL.TXT");
    Press(window, Qt::Key_Return);
  };

  const std::vector<Sight> sights = desk_->Update();

  ASSERT_THAT(CaptionsOf(sights),
              ElementsAre("Confirm", kAuthority, kTitle, kFirst, kTitle, kSecond, kThird, kFourth,
                          "update.exe", "update.exe"));
  EXPECT_THAT(sights[2], ErrorBox("AUTHTRAN.MDX: File access denied.", true));
  EXPECT_THAT(sights[4], ErrorBox("REMOVISL.TXT: File access denied.", true));
  // Index 3 is the window of the first island pass and index 5 that of the second. The hourglass
  // is gone after the failed authority pass but still there after the failed island pass.
  EXPECT_FALSE(sights[3].hourglass);
  EXPECT_TRUE(sights[5].hourglass);
  EXPECT_EQ(sights.back().text,
            "QUORLO AREA FILES NOT FULLY UPDATED - AN ERROR STOPPED:\n"
            "Update Authority Files\nUpdate Island Files\n"
            "CORRECT THE ERROR AND UPDATE AGAIN, THEN RUN FILE MAINTENANCE FROM WITHIN QUORLO "
            "PROGRAM!!");

  // Replacing the whole map also drops the handler for the second pass. The authority index is
  // still protected, so that pass is skipped. The final text then shows that failures of the
  // earlier run are not carried over.
  desk_->answers = {{kAuthority, CloseIt}};
  EXPECT_EQ(desk_->Update().back().text, kUpdated);
}

TEST_F(UpdateRunTest, AFailedBackupEndsTheRunBeforeItsTablesAreTouched) {
  {
    // The fault lasts for this block only, so the second half of the test meets nothing but the
    // protected file.
    const Fault fault(Fault::Kind::kOnce);
    EXPECT_THAT(desk_->Update().back(), ErrorBox("Error while copying files !!.", false));
    EXPECT_EQ(desk_->Status(), "Updating Files - Please Wait");
    EXPECT_TRUE(SnapshotOf(data_) == before_);
  }
  SetContents(data_ / "ISLATRAN.~DB", "an earlier backup");
  WriteProtect(data_ / "ISLATRAN.~DB");

  const std::vector<Sight> sights = desk_->Update();

  // The authority pass succeeds, and then the backup for the island tables fails. Unlike a failed
  // pass, this ends the run: no island window and no closing box follow.
  EXPECT_THAT(CaptionsOf(sights), ElementsAre("Confirm", kAuthority, kTitle));
  EXPECT_THAT(sights.back(), ErrorBox("File access denied.", false));
  EXPECT_EQ(desk_->Status(), "Updating Files - Please Wait - East Dorset");
  // The copies of the master were made before the one that failed, and yet the master itself is
  // unchanged. All backups come before any work on the tables.
  EXPECT_TRUE(exists(data_ / "IslaMast.~md"));
  EXPECT_EQ(Contents(data_ / "ISLAMAST.DBF"), before_["ISLAMAST.DBF"]);
}

TEST_F(UpdateRunTest, ASecondRunSeesTheFilesAsTheyAreNow) {
  desk_->Update();
  const Installation first = Installation::ReadFrom(data_);
  Installation changed = SmallInstallation();
  changed.area_transactions.clear();
  changed.WriteTo(data_);
  // Taken from the files as they were just written, not from those of the first run. Backups left
  // over from the first run would therefore fail the check below.
  const Snapshot backups = BackupsOf(SnapshotOf(data_));

  const std::vector<Sight> sights = desk_->Update();

  // Without area transactions the authority window offers Exit in place of Update, but the run
  // still goes through to the fourth island pass and reports success.
  EXPECT_THAT(sights.at(1).buttons, ElementsAre("E&xit"));
  EXPECT_THAT(sights.at(5), IslandWindow(kFourth));
  EXPECT_EQ(sights.back().text, kUpdated);
  EXPECT_TRUE(Installation::ReadFrom(data_).island_master == first.island_master);
  EXPECT_TRUE(std::ranges::includes(SnapshotOf(data_), backups));
  AuditIndexes(data_);
}

TEST_F(UpdateRunTest, InputDuringTheWorkDoesNothing) {
  int meddlings = 0;
  // Tries everything that could disturb the run, on the pass window if one is open and otherwise
  // on the main window. The window must still be visible afterwards.
  const auto meddle = [&] {
    QWidget* pass = QApplication::activeModalWidget();
    QWidget& window = pass ? *pass : desk_->Main();
    Click(Find(window, "OKButton"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) Press(window, key);
    window.close();
    desk_->Main().findChild<QAction*>("FileExitItem")->trigger();
    desk_->ClickDirectory("/");
    Press(Find(desk_->Main(), "FilterComboBox1"), Qt::Key_Down);
    EXPECT_TRUE(window.isVisible());
    ++meddlings;
  };
  desk_->on_status = [&](const std::string& text) {
    if (text.ends_with("SM60DFD") || text.ends_with("Hommet WV38GUR")) {
      // Queued, so that it runs when the program next handles its events and not inside the status
      // callback itself.
      QMetaObject::invokeMethod(&*desk_, meddle, Qt::QueuedConnection);
    }
  };

  const std::vector<Sight> sights = desk_->Update();

  // Two shows that both attempts really took place; if events were not handled during the work,
  // the other checks would prove nothing. The eight sights are those of an undisturbed run.
  EXPECT_EQ(meddlings, 2);
  EXPECT_EQ(sights.size(), 8);
  EXPECT_EQ(sights.back().text, kUpdated);
  EXPECT_TRUE(desk_->Main().isVisible());
  EXPECT_EQ(TextOf(desk_->Main(), "lbPath"), data_);
  EXPECT_EQ(Find<QComboBox>(desk_->Main(), "FilterComboBox1").currentText(), "YOX Files");
}

}  // namespace
}  // namespace update
