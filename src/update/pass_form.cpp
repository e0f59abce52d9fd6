/*
 * Lets the operator start a pass and shows its progress. The button's click reaches RunPass
 * through TForm::Handle, and the pass reports back through the Operator methods, to the main
 * window, to Label1 or to a message box. failed_ carries the outcome from the click to Offer.
 */
#include "update/pass_form.h"

#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "update/yoxarup.h"

namespace update {

using forms::Label;

TPassForm::TPassForm(TUpdateArea& main_window, const char* name, const QString& caption,
                     const QString& hint)
    : TForm(&main_window, name, caption, {666, 335}),
      main_window_(main_window),
      Label1(new Label(this, "Label1", {8, 24, 633, 22}, "", Label::Fit::kShrink)),
      OKButton(AddButton(this, "OKButton", ButtonKind::kOk, {270, 235}, "&Update", hint,
                         [this] { OKButtonClick(); })) {
  // This also sets the pixel size from which a kShrink label starts to shrink.
  Label1->AsHeading(19);
}

bool TPassForm::Offer() {
  failed_ = false;
  ShowModal();
  return !failed_;
}

void TPassForm::OKButtonClick() {
  // If RunPass throws, the reset below is skipped and Offer returns false.
  failed_ = true;  // until it has run to its end
  forms::SetScreenCursor(forms::crHourGlass);
  RunPass();
  failed_ = false;
  OKButton->setText("E&xit");
  forms::SetScreenCursor(forms::crDefault);
}

void TPassForm::ShowStatus(std::string_view text) { main_window_.ShowStatus(text); }

void TPassForm::ShowTitle(std::string_view text) { Label1->ShowAtOnce(text); }

void TPassForm::ShowNotice(std::string_view text) {
  forms::ShowMessage(*this, forms::ToQString(text));
}

}  // namespace update
