#pragma once

#include <string>
#include <string_view>

namespace update {

// The person at the screen, as the corrections see them. The windows stand behind this.
class Operator {
 public:
  virtual ~Operator() = default;

  // The main window's status line. The text is on the screen when this returns.
  virtual void ShowStatus(std::string_view text) = 0;

  // The same for the top line of the window that runs the pass.
  virtual void ShowTitle(std::string_view text) = 0;

  // Returns when the operator has read the notice.
  virtual void ShowNotice(std::string_view text) = 0;
};

// The status text that announces a correction of `subject`.
inline std::string PleaseWait(std::string_view subject) {
  return "Updating Files - Please Wait - " + std::string(subject);
}

}  // namespace update
