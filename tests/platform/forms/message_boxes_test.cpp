/*
 * Checks when a message box accepts an answer, with a clock that moves only when told. OnBox
 * registers an answer with the desk, which runs it from the event loop while the box is open; the
 * call that opened the box returns once it is answered. Boxes that appear unasked need 700 ms
 * without a key or click first, and boxes the operator asked for do not. In both, a held key is no
 * answer.
 */
#include "platform/forms/message_boxes.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "support/desk.h"
#include "support/installation.h"

namespace forms {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::Contains;
using testing::HasSubstr;

// The box has to be a message box with a default button.
QPushButton& OkOf(QWidget& box) { return *dynamic_cast<QMessageBox&>(box).defaultButton(); }

// Mouse events go to the box's window, so the button's centre is converted to the box's
// coordinates.
QPoint PlaceOfOk(QWidget& box) { return OkOf(box).mapTo(&box, OkOf(box).rect().center()); }

// An accelerator holds its button down for a moment before the box closes.
bool IsAnswered(QWidget& box) { return !box.isVisible() || OkOf(box).isDown(); }

// The autorepeat flag is what tells a held key from a new press.
void Repeat(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent repeat(QEvent::KeyPress, key, modifiers, {}, /*autorep=*/true);
  QApplication::sendEvent(&OkOf(box), &repeat);
}

// Runs `answer` once for each box with that caption, when the box has just got the focus.
void OnBox(Desk& desk, const std::string& caption, const std::function<void(QWidget&)>& answer) {
  // The desk's usual second of waiting would use up the pause that these tests measure.
  desk.pause_before_answer = 0ms;
  desk.answers[caption] = [answer](QWidget& box) {
    // The desk may call again for the same box, before it has the focus or while its button is
    // still down. Such calls must not count as answers.
    if (!box.isActiveWindow() || IsAnswered(box)) return;
    answer(box);
    // Without this way out, a box that ignored its answer would stay open and the test would hang.
    if (!IsAnswered(box)) {
      ADD_FAILURE() << "the box took no answer";
      dynamic_cast<QDialog&>(box).accept();
    }
  };
}

struct Gesture {
  const char* name;
  void (*make)(QWidget& box);
};

// Sent to the window and not to the button, so that Qt itself finds the focus and the accelerator.
const Gesture kGestures[] = {
    {"Enter", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); }},
    {"Esc", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Escape); }},
    {"Space", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Space); }},
    {"O", [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_O); }},
    {"Alt+O",
     [](QWidget& box) { QTest::keyClick(box.windowHandle(), Qt::Key_O, Qt::AltModifier); }},
    {"double click",
     [](QWidget& box) {
       QTest::mouseDClick(box.windowHandle(), Qt::LeftButton, {}, PlaceOfOk(box));
     }},
    {"closing", [](QWidget& box) { box.windowHandle()->close(); }},
};

TEST(MessageBoxes, AContactStaysUntilItsNoticeIsAnsweredAfterAPause) {
  const Row cramond = IslandRow({"CRAMOND ISLAND", "FFE", "NT17"});
  Installation installation = SmallInstallation();
  // One contact for each gesture, so every way of answering meets a notice of its own.
  installation.island_transactions = Contacts({cramond}, std::size(kGestures));
  const TemporaryFolder folder;
  installation.WriteTo(folder.Root());
  Desk desk(folder.Root());

  std::size_t notices = 0;
  OnBox(desk, "yoxarup", [&](QWidget& box) {
    if (box.parentWidget() == &desk.Main()) {  // the closing message
      desk.Wait(700ms);
      Press(box, Qt::Key_Return);
      return;
    }
    const Row& contact = installation.island_transactions.at(notices);
    const Gesture& gesture = kGestures[notices++];
    SCOPED_TRACE(gesture.name);
    EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                HasSubstr(contact.at("CALL")));
    // Each early gesture starts the pause again. The last one comes 1398 ms after the first and
    // would succeed if the pause ran from the opening of the box.
    for (const auto gap : {0ms, 699ms, 699ms}) {
      desk.Wait(gap);
      gesture.make(box);
      ASSERT_FALSE(IsAnswered(box));
    }
    EXPECT_THAT(LiveRows(folder / "ISLATRAN.DBF"), Contains(contact));

    desk.Wait(699ms);
    // Moving the mouse and repainting must not start the pause again, or the gesture 1 ms later,
    // at exactly 700 ms, would fail.
    QTest::mouseMove(box.windowHandle(), PlaceOfOk(box));  // which is no press
    box.repaint();
    desk.Wait(1ms);
    gesture.make(box);
  });
  desk.Update();

  EXPECT_EQ(notices, std::size(kGestures));
  EXPECT_THAT(LiveRows(folder / "ISLATRAN.DBF"), testing::IsEmpty());
}

TEST(MessageBoxes, AHeldKeyNeverAnswersTheErrorBoxAndStartsItsPauseAgain) {
  Desk desk("/");
  OnBox(desk, update::kApplicationTitle, [&](QWidget& box) {
    // Long enough for a real answer, so it is the repeat flag alone that makes the next key fail.
    desk.Wait(1s);
    Repeat(box, Qt::Key_Return);
    desk.Wait(699ms);
    // The repeated key restarted the pause, so this press is 1 ms early and restarts it once more.
    Press(box, Qt::Key_Return);
    EXPECT_FALSE(IsAnswered(box));
    desk.Wait(700ms);
    Press(box, Qt::Key_Return);
  });
  ShowException(desk.Main(), std::runtime_error("Disk full"));
}

TEST(MessageBoxes, ABoxThatWasAskedForTakesAnAnswerAtOnceButNotFromAHeldKey) {
  Desk desk("/");
  for (const char* caption : {"Confirm", "Error"}) {
    OnBox(desk, caption, [](QWidget& box) {
      // No time passes in this answer, so the press at the end shows that there is no pause.
      Repeat(box, Qt::Key_Return);
      Repeat(box, Qt::Key_O, Qt::AltModifier);
      EXPECT_FALSE(IsAnswered(box));
      Press(box, Qt::Key_Return);
    });
  }
  EXPECT_TRUE(MessageDialog(desk.Main(), MessageKind::kConfirmation, "Sure?"));
  EXPECT_TRUE(MessageDialog(desk.Main(), MessageKind::kError, "No files!"));
}

}  // namespace
}  // namespace forms
