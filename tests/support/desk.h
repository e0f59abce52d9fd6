#pragma once

#include <QMessageBox>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "all_windows.h"
#include "support/headless_run.h"

namespace support {

// A modal window or box, as it looked while it waited for the operator.
struct Sight {
  std::string caption;
  std::string text;  // a box's message, or the top line of a window
  QMessageBox::Icon icon;
  Texts buttons;
  bool hourglass;
};

// The control of that name in `window` itself, and not in a window that it owns.
template <typename Control = QWidget>
Control& Find(const QWidget& window, const char* name) {
  for (Control* control : window.findChildren<Control*>(name)) {
    if (control->window() == &window) return *control;
  }
  throw std::runtime_error(std::string("no control ") + name);
}

std::string TextOf(const QWidget& window, const char* label);
void Click(QWidget& control);
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// The program's real windows, started in `directory`, with someone in front of them who answers
// each modal window as soon as it waits: with Enter, unless `answers` has its caption.
// The boxes go by the desk's own clock, so a pause takes no real time.
class Desk : public QObject {
 public:
  explicit Desk(const Path& directory, const Path& program_file = "/nowhere/yoxarup");
  ~Desk() override;

  update::TUpdateArea& Main() { return windows_->UpdateArea; }
  std::string Status() { return TextOf(Main(), "Label1"); }

  // Presses the Update button, and answers what was seen until its handler ended.
  std::vector<Sight> Update();
  std::vector<Sight> SightsOf(const std::function<void()>& action);

  void ClickDirectory(const std::string& name);

  void Wait(std::chrono::milliseconds time) { now_ += time; }

  std::chrono::milliseconds pause_before_answer{1000};
  std::map<std::string, std::function<void(QWidget&)>> answers;

  // Called each time the status line is painted.
  std::function<void(const std::string& text)> on_status;

 private:
  bool eventFilter(QObject* target, QEvent* event) override;
  void Answer();

  std::unique_ptr<AllWindows> windows_;
  std::vector<Sight> sights_;
  std::chrono::steady_clock::time_point now_;
};

Texts CaptionsOf(const std::vector<Sight>& sights);

}  // namespace support
