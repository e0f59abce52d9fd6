/*
 * Builds the window that an island section derives from and runs its pass. Activation fills in the
 * log's path, the button and the title. RunPass lends the form's two tables to RunIslandPass and
 * gets back a pass, which it hands to the derived class's RunSection.
 */
#include "islands/island_form.h"

#include "platform/forms/application.h"
#include "update/yoxarup.h"

namespace islands {

using forms::Label;
using forms::ToQString;

TIslandForm::TIslandForm(update::TUpdateArea& main_window, const char* name,
                         const std::string& section)
    : TPassForm(main_window, name,
                ToQString("Update Island Files" + (section.empty() ? "" : " - " + section)),
                "Update Quorlo Island Files"),
      section_(section),
      Label3(new Label(this, "Label3", {176, 168, 466, 64}, "", Label::Fit::kWrap)) {
  new Label(this, "Label4", {173, 104, 0, 16}, "About to remove duplicate Island information - ");
  new Label(this, "Label2", {172, 136, 0, 16}, "details of any worked Islands removed will be");
}

void TIslandForm::FormActivate() {
  Label3->SetCaption("written to " + main_window_.DataDir() + '\\' +
                     ToQString(update::RemovedIslandsLog::kFileName));
  OKButton->setText("&Update");
  ShowTitle("Update Quorlo Island Files - Ensure Quorlo is Closed Down!!");
}

void TIslandForm::RunPass() {
  RunIslandPass(main_window_.DataPath(), tbIslaMast, tbIslaTran, *this,
                [this](const IslandPass& pass) {
                  ShowSectionTitle();
                  RunSection(pass);
                  // Set again because a section can change the title on its way, as CheckNotes
                  // does for its named records.
                  ShowSectionTitle();
                });
}

void TIslandForm::ShowSectionTitle() {
  // With no section name the title from FormActivate stays as it is.
  if (!section_.empty()) ShowTitle("Update Quorlo Island Files - " + section_);
}

}  // namespace islands
