/*
 * Shows message boxes that can tell a deliberate answer from a stray press. The event filter and
 * closeEvent put each key press, mouse press and request to close to Admit, which measures the
 * time since quiet_since_ by box_clock. The first paint starts that time and each refused press
 * starts it again. The public functions differ in icon, title, buttons and Answer, and leave the
 * rest to Box::Run.
 */
#include "platform/forms/message_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "platform/forms/application.h"

namespace forms {

std::function<std::chrono::steady_clock::time_point()> box_clock = std::chrono::steady_clock::now;

namespace {

constexpr std::chrono::milliseconds kPause(700);

enum class Answer { kAtOnce, kAfterPause };

class Box : public QMessageBox {
 public:
  Box(QWidget& owner, Icon icon, const QString& caption, QString text, Answer answer)
      : QMessageBox(&owner), answer_(answer) {
    setWindowTitle(caption);
    setIcon(icon);
    setTextFormat(Qt::PlainText);
    setText(text.remove('\r'));
    setDefaultButton(addButton("&OK", AcceptRole));
    qApp->installEventFilter(this);  // a press may go to any of the box's controls
  }

  // True if OK was pressed.
  bool Run() {
    exec();
    parentWidget()->activateWindow();
    return buttonRole(clickedButton()) == AcceptRole;
  }

 private:
  // Whether a press may take effect now. One that may not starts the pause again.
  bool Admit(bool repeated = false) {
    const auto now = box_clock();
    // Until the first paint quiet_since_ means nothing, so painted_ is tested with it. For a box
    // painted at 0 ms, a press at 500 is refused, one at 1100 too, as only 600 ms have passed
    // since the last, and one at 1900 is admitted.
    const bool paused = painted_ && now - quiet_since_ >= kPause;
    // A held key is refused even by a box that answers at once.
    if (!repeated && (paused || answer_ == Answer::kAtOnce)) return true;
    quiet_since_ = now;
    return false;
  }

  bool eventFilter(QObject* /*target*/, QEvent* event) override {
    switch (event->type()) {
      // One key can arrive as both events. Admitting the first leaves quiet_since_ alone, so the
      // second is admitted as well; refusing the first restarts the pause, so the second is
      // refused too.
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
        if (Admit(static_cast<QKeyEvent*>(event)->isAutoRepeat())) return false;
        event->accept();  // or Qt would still try the key as an accelerator
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return !Admit();
      default:
        return false;
    }
  }

  void closeEvent(QCloseEvent* event) override {
    if (Admit()) {
      QMessageBox::closeEvent(event);
    } else {
      event->ignore();
    }
  }

  void paintEvent(QPaintEvent* event) override {
    QMessageBox::paintEvent(event);
    // Only the first paint counts, or a later repaint would prolong the pause.
    if (!std::exchange(painted_, true)) quiet_since_ = box_clock();
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // which is where the box gets its size
    CentreOnScreen(*this);
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
  }

  Answer answer_;
  bool painted_ = false;
  std::chrono::steady_clock::time_point quiet_since_;
};

}  // namespace

bool MessageDialog(QWidget& owner, MessageKind kind, const QString& text) {
  const bool error = kind == MessageKind::kError;
  Box box(owner, error ? Box::Critical : Box::Question, error ? "Error" : "Confirm", text,
          Answer::kAtOnce);
  // Esc and closing the box then count as Cancel, for which Run returns false.
  box.setEscapeButton(box.addButton("&Cancel", Box::RejectRole));
  return box.Run();
}

void ShowMessage(QWidget& owner, const QString& text) {
  Box(owner, Box::NoIcon, ToQString(ProgramFile().filename().native()), text, Answer::kAfterPause)
      .Run();
}

void ShowException(QWidget& owner, const std::exception& error) {
  // The full stop is added here, so the text of an exception should come without one.
  Box(owner, Box::Critical, ApplicationTitle(), ToQString(error.what()) + '.', Answer::kAfterPause)
      .Run();
}

}  // namespace forms
