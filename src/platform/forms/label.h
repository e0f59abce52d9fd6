#pragma once

#include <QLabel>
#include <string_view>

namespace forms {

// A plain text at a fixed place. Fonts differ between machines and paths have any length, so each
// label is told what to do about a caption that does not fit.
class Label : public QLabel {
 public:
  enum class Fit {
    kResize,  // the label takes the width of its text
    kShrink,  // the text, which is centred, gets smaller
    kElide,   // the middle of the text is left out
    kWrap,    // the text goes on to further lines, within a word if need be
  };

  Label(QWidget* parent, const char* name, const QRect& place, const QString& caption,
        Fit fit = Fit::kResize);

  void SetCaption(const QString& caption);

  // The same in the middle of a handler: the caption is on the screen when this returns.
  void ShowAtOnce(std::string_view caption);

  // Centres the text and sets it in the bold heading font.
  Label* AsHeading(int pixel_size);

  // Turns the & in the caption into an accelerator for `control`, or for nothing if that is null.
  // In all other labels an & is just a character.
  Label* WithAccelerator(QWidget* control);

 private:
  void paintEvent(QPaintEvent* event) override;
  void PaintShrunk();
  void ResizeToFit();

  QRect place_;
  Fit fit_;
};

}  // namespace forms
