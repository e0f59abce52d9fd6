/*
 * Runs the handlers of a window one at a time. Show, the buttons and closeEvent all go through
 * Handle, which sets busy_ for as long as a handler runs; a handler asked for meanwhile is
 * dropped, not queued. A Close made inside a handler is kept in close_when_done_ until Handle
 * ends, and only then does close() lead to closeEvent and FormClose.
 */
#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"

namespace forms {
namespace {

constexpr QSize kButtonSize(77, 27);

// Discards the input for one window while it lives. Merely holding the input back would not do:
// an Enter pressed twice would then answer whatever window comes next.
class InputBlocker : public QObject {
 public:
  explicit InputBlocker(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    // To Qt a Shortcut event is not an input event, so without the second test an accelerator
    // would still press a button.
    const bool is_input = event->isInputEvent() || event->type() == QEvent::Shortcut;
    // Other windows keep their input, among them a box that the handler itself opens.
    return is_input && target->isWidgetType() &&
           static_cast<QWidget*>(target)->window() == &window_;
  }

  const QWidget& window_;
};

}  // namespace

TForm::TForm(QWidget* owner, const char* name, const QString& caption, QSize size)
    : QDialog(owner, owner ? Qt::Dialog : Qt::Window) {
  setObjectName(name);
  setFixedSize(size);
  SetCaption(caption);
}

void TForm::Show() {
  if (!testAttribute(Qt::WA_Moved)) CentreOnScreen(*this);
  show();
  activateWindow();
  Handle([this] { FormActivate(); });
}

void TForm::ShowModal() {
  setModal(true);
  Show();
  exec();
  // The window must have an owner, as parentWidget() is used unchecked.
  parentWidget()->activateWindow();
}

void TForm::Close() {
  if (busy_) {
    close_when_done_ = true;
  } else {
    close();
  }
}

void TForm::Handle(const Handler& handler) {
  if (busy_) return;
  busy_ = true;
  try {
    const InputBlocker blocker(*this);
    handler();
  } catch (const std::exception& error) {
    ShowException(*this, error);
  }
  busy_ = false;
  // The flag is cleared before close(), because closeEvent calls Handle again, which would
  // otherwise find it still set.
  if (std::exchange(close_when_done_, false)) close();
}

void TForm::SetCaption(QString caption) {
  setWindowTitle(caption.replace("[*]", "[*][*]"));  // Qt takes a single [*] for a placeholder
}

QPushButton* TForm::AddButton(QWidget* parent, const char* name, ButtonKind kind, QPoint place,
                              const QString& caption, const QString& hint,
                              const Handler& on_click) {
  const bool ok = kind == ButtonKind::kOk;
  const QIcon glyph =
      style()->standardIcon(ok ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
  auto* button = new QPushButton(glyph, caption, parent);
  button->setObjectName(name);
  button->setGeometry({place, kButtonSize});
  button->setToolTip(hint);
  button->setDefault(ok);
  if (!ok) cancel_button_ = button;
  connect(button, &QPushButton::clicked, this, [this, ok, on_click] {
    Handle([&] {
      // busy_ is set by now, so Close only notes the wish. Noting it first lets the window close
      // even if on_click throws.
      if (ok && isModal()) Close();
      on_click();
    });
  });
  return button;
}

void TForm::closeEvent(QCloseEvent* event) {
  if (busy_) {
    event->ignore();
    return;
  }
  Handle([this] { FormClose(); });
  QDialog::closeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Esc is kept from QDialog, which would reject the dialog even without a cancel button.
  if (event->matches(QKeySequence::Cancel)) {
    if (cancel_button_) cancel_button_->click();
  } else if (event->keyCombination() == (Qt::ALT | Qt::Key_F4)) {
    close();  // where no window manager sees to it
  } else {
    QDialog::keyPressEvent(event);
  }
}

}  // namespace forms
