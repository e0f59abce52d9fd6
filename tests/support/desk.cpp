/*
 * Plays the operator for the program's real windows. When the event loop is about to sleep with a
 * modal window open, the desk notes how the window looks and then answers it, by a registered
 * function or with Enter. A test starts an action, which returns after its windows have been
 * answered, and gets the list of what was seen. Answers may open further windows, so these steps
 * can nest.
 */
#include "support/desk.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"

namespace support {
namespace {

// A message box gives its own text and icon; another window gives its top label, if it has one.
Sight Look(const QWidget& window) {
  Sight sight{.caption = window.windowTitle().toStdString(),
              .icon = QMessageBox::NoIcon,
              .hourglass = QApplication::overrideCursor() != nullptr};
  if (const auto* box = qobject_cast<const QMessageBox*>(&window)) {
    sight.text = box->text().toStdString();
    sight.icon = box->icon();
  } else if (const auto* title = window.findChild<QLabel*>("Label1")) {
    sight.text = title->text().toStdString();
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    sight.buttons.push_back(button->text().toStdString());
  }
  return sight;
}

}  // namespace

std::string TextOf(const QWidget& window, const char* label) {
  return Find<QLabel>(window, label).text().toStdString();
}

void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

// Falls back to the window itself when nothing in it has the focus. The key goes down and is not
// released.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

Desk::Desk(const Path& directory, const Path& program_file) {
  std::filesystem::current_path(directory);
  forms::SetUpApplication(update::kApplicationTitle, program_file);
  // Replaces the real clock before a window can open a box.
  forms::box_clock = [this] { return now_; };
  windows_ = std::make_unique<AllWindows>();
  Main().Show();
  forms::ProcessMessages();
  // Installed after the first painting, so on_status hears of later ones.
  Find(Main(), "Label1").installEventFilter(this);
  // The event loop goes to sleep only when a window waits for the operator.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &Desk::Answer, Qt::QueuedConnection);
}

// The clock function points to this desk and must not outlive it. Leaving the directory lets a
// test remove its folder afterwards.
Desk::~Desk() {
  forms::box_clock = std::chrono::steady_clock::now;
  forms::SetScreenCursor(forms::crDefault);
  std::filesystem::current_path("/");
}

std::vector<Sight> Desk::Update() {
  return SightsOf([this] { Click(Find(Main(), "OKButton")); });
}

std::vector<Sight> Desk::SightsOf(const std::function<void()>& action) {
  action();
  // Hands over the list and empties it, so the next action starts afresh.
  return std::exchange(sights_, {});
}

void Desk::ClickDirectory(const std::string& name) {
  auto& list = Find<QListWidget>(Main(), "DirectoryListBox1");
  const auto items = list.findItems(forms::ToQString(name), Qt::MatchExactly);
  if (items.isEmpty()) throw std::runtime_error("the list does not show " + name);
  // An item outside the visible part of the list could not be hit, so it is scrolled into view
  // before its place is asked for.
  list.scrollToItem(items.back());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(items.back()).center());
}

bool Desk::eventFilter(QObject* target, QEvent* event) {
  if (event->type() == QEvent::Paint && on_status) {
    // The cast holds because the filter is installed on that one label.
    on_status(static_cast<QLabel*>(target)->text().toStdString());
  }
  return false;
}

void Desk::Answer() {
  QWidget* window = QApplication::activeModalWidget();
  // A window not yet on the screen is left for a later call.
  if (!window || !window->windowHandle()->isExposed()) return;
  Wait(pause_before_answer);
  // The look is taken before the answer can close the window. The caption is copied, since nested
  // windows may make the list grow and move.
  const std::string caption = sights_.emplace_back(Look(*window)).caption;
  if (answers.contains(caption)) {
    answers[caption](*window);
  } else {
    Press(*window, Qt::Key_Return);
  }
}

Texts CaptionsOf(const std::vector<Sight>& sights) {
  Texts captions;
  for (const Sight& sight : sights) captions.push_back(sight.caption);
  return captions;
}

}  // namespace support
