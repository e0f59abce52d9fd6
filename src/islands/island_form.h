#pragma once

#include <string>

#include "islands/sections/correction.h"
#include "platform/dbase/table.h"
#include "update/pass_form.h"

namespace islands {

// What the four island windows share: everything but their section of the corrections.
//
// A section's steps are numbered by region: 1 is England with the Channel Islands, 2 Scotland,
// 3 Wales and 4 Northern Ireland.
class TIslandForm : public update::TPassForm {
 protected:
  // `section` ends the caption, and the title while the pass runs. The first section has none.
  TIslandForm(update::TUpdateArea& main_window, const char* name, const std::string& section);

  virtual void RunSection(const IslandPass& pass) = 0;

 private:
  void FormActivate() override;
  void RunPass() override;
  void ShowSectionTitle();

  std::string section_;
  forms::Label* Label3;
  dbase::Table tbIslaMast;
  dbase::Table tbIslaTran;
};

}  // namespace islands
