#pragma once

#include "platform/dbase/table.h"
#include "update/pass_form.h"

namespace update {

// The window of the authority pass.
class TUpdateAuthority : public TPassForm {
 public:
  explicit TUpdateAuthority(TUpdateArea& main_window);

 private:
  void FormActivate() override;
  void RunPass() override;

  dbase::Table tbAuthMast;
  dbase::Table tbAuthTran;
};

}  // namespace update
