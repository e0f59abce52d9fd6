#pragma once

#include <string>
#include <string_view>

namespace update {

// The top line of the main window.
class StatusLine {
 public:
  virtual ~StatusLine() = default;

  // The text is on the screen when this returns.
  virtual void ShowStatus(std::string_view text) = 0;
};

// The person at the screen, as a pass sees them. Its window stands behind this.
class Operator : public StatusLine {
 public:
  // Like ShowStatus, for the top line of the pass's own window.
  virtual void ShowTitle(std::string_view text) = 0;

  // Returns when the operator has read the notice.
  virtual void ShowNotice(std::string_view text) = 0;
};

// The status text that announces a correction of `subject`.
inline std::string PleaseWait(std::string_view subject) {
  return "Updating Files - Please Wait - " + std::string(subject);
}

}  // namespace update
