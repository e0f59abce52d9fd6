/*
 * Declares a small dialog that sets its version text each time it is activated.
 */
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace update {

// The About box.
class TAbout : public forms::TForm {
 public:
  explicit TAbout(QWidget* owner);

 private:
  void FormActivate() override;

  forms::Label* lbVersion;
};

}  // namespace update
