#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>

namespace forms {

// A window of fixed size whose behaviour lies in handlers.
//
// A handler may take a while and may throw. While one runs, its window repaints but discards all
// input and refuses to close. An error ends the handler and is shown in the default error box, so
// it never reaches the event loop.
class TForm : public QDialog {
 public:
  using Handler = std::function<void()>;

  // The window appears in the middle of the screen the first time, and later where it was.
  void Show();

  // Returns when the window has closed. It can be shown again.
  void ShowModal();

  // Within a handler, takes effect when that has ended.
  void Close();

  // Runs `handler` as described above, unless one is running already.
  void Handle(const Handler& handler);

 protected:
  // Enter presses the OK button, which also closes a modal window once its handler has ended, well
  // or badly. Esc presses the cancel button, and does nothing in a window without one.
  enum class ButtonKind { kOk, kCancel };

  TForm(QWidget* owner, const char* name, const QString& caption, QSize size);

  void SetCaption(QString caption);

  QPushButton* AddButton(QWidget* parent, const char* name, ButtonKind kind, QPoint place,
                         const QString& caption, const QString& hint, const Handler& on_click);

  // Once each time the window is shown, and not when it merely gets the focus back.
  virtual void FormActivate() {}
  virtual void FormClose() {}

 private:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  QPushButton* cancel_button_ = nullptr;
  bool busy_ = false;
  bool close_when_done_ = false;
};

}  // namespace forms
