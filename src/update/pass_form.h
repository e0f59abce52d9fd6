#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "update/records/operator.h"

namespace update {

class TUpdateArea;

// A modal window with a title and one button, which runs a pass and closes the window. Closing it
// in any other way skips the pass. An error ends that pass only.
class TPassForm : public forms::TForm, public Operator {
 public:
  // Shows the window and returns when it has closed. False only if an error ended the pass.
  bool Offer();

  void ShowStatus(std::string_view text) override;
  void ShowTitle(std::string_view text) override;
  void ShowNotice(std::string_view text) override;

 protected:
  TPassForm(TUpdateArea& main_window, const char* name, const QString& caption,
            const QString& hint);

  virtual void RunPass() = 0;

  TUpdateArea& main_window_;
  forms::Label* Label1;
  QPushButton* OKButton;

 private:
  void OKButtonClick();

  bool failed_ = false;
};

}  // namespace update
