#include "platform/forms/message_boxes.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/application.h"

namespace forms {
namespace {

class Box : public QMessageBox {
 public:
  Box(QWidget& owner, Icon icon, const QString& caption, QString text) : QMessageBox(&owner) {
    setWindowTitle(caption);
    setIcon(icon);
    setTextFormat(Qt::PlainText);
    setText(text.remove('\r'));
    setDefaultButton(addButton("&OK", AcceptRole));
    defaultButton()->installEventFilter(this);
  }

  // True if OK was pressed.
  bool Run() {
    exec();
    parentWidget()->activateWindow();
    return buttonRole(clickedButton()) == AcceptRole;
  }

 private:
  // An Enter that is still held down from the window before must not dismiss the box unread.
  bool eventFilter(QObject* /*button*/, QEvent* event) override {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat();
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // which is where the box gets its size
    CentreOnScreen(*this);
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
  }
};

}  // namespace

bool MessageDialog(QWidget& owner, MessageKind kind, const QString& text) {
  const bool error = kind == MessageKind::kError;
  Box box(owner, error ? Box::Critical : Box::Question, error ? "Error" : "Confirm", text);
  box.setEscapeButton(box.addButton("&Cancel", Box::RejectRole));
  return box.Run();
}

void ShowMessage(QWidget& owner, const QString& text) {
  Box(owner, Box::NoIcon, ToQString(ProgramFile().filename().native()), text).Run();
}

void ShowException(QWidget& owner, const std::exception& error) {
  Box(owner, Box::Critical, ApplicationTitle(), ToQString(error.what()) + '.').Run();
}

}  // namespace forms
