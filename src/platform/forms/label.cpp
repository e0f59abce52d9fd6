/*
 * Fits a caption into the rectangle place_ in one of two ways. With kResize the label itself
 * changes size, so whatever alters the text, font or buddy has to end in ResizeToFit. With the
 * other kinds the geometry stays as it was set, and paintEvent fits the text anew at each repaint.
 */
#include "platform/forms/label.h"

#include <QPainter>
#include <QTextLayout>

#include "platform/forms/application.h"

namespace forms {

Label::Label(QWidget* parent, const char* name, const QRect& place, const QString& caption, Fit fit)
    : QLabel(parent), place_(place), fit_(fit) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);  // so that a new caption repaints nothing but the label
  setGeometry(place);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  setText(caption);
  ResizeToFit();
}

void Label::ShowAtOnce(std::string_view caption) {
  SetCaption(ToQString(caption));
  ProcessMessages();
}

Label* Label::AsHeading(int pixel_size) {
  QFont heading = font();
  heading.setFamilies(QStringList("Arial Rounded MT Bold") + heading.families());
  heading.setBold(true);
  heading.setPixelSize(pixel_size);
  setFont(heading);
  setAlignment(Qt::AlignCenter);
  ResizeToFit();
  return this;
}

Label* Label::WithAccelerator(QWidget* control) {
  // QLabel reads & as an accelerator mark only if it has a buddy, so a label without a control
  // becomes its own.
  setBuddy(control ? control : this);
  ResizeToFit();
  return this;
}

void Label::ResizeToFit() {
  if (fit_ != Fit::kResize) return;
  const QSize size = sizeHint().expandedTo({0, place_.height()});
  // Reckoned from place_ and not from the present geometry, so that repeated changes do not drift.
  // In a place 200 wide, a centred text of 140 is indented by 30, and one of 260 by -30, sticking
  // out evenly on both sides.
  const int indent =
      alignment().testFlag(Qt::AlignHCenter) ? (place_.width() - size.width()) / 2 : 0;
  setGeometry({place_.topLeft() + QPoint(indent, 0), size});
}

void Label::paintEvent(QPaintEvent* event) {
  switch (fit_) {
    case Fit::kResize:
      QLabel::paintEvent(event);
      break;
    case Fit::kShrink:
      PaintShrunk();
      break;
    case Fit::kElide:
      QPainter(this).drawText(rect(), fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
      break;
    case Fit::kWrap:
      QPainter(this).drawText(rect(), Qt::TextWrapAnywhere, text());
      break;
  }
}

// A run paints this many thousands of times. So the layout that measures the text also draws it,
// and does without kerning.
void Label::PaintShrunk() {
  constexpr int kSmallestLegible = 9;
  QFont fitting = font();
  fitting.setStyleStrategy(QFont::PreferNoShaping);
  // Starts at the label's own size and goes down a pixel at a time. The font must have been set in
  // pixels: for one set in points pixelSize() is -1, which ends the loop in its first round.
  for (;; fitting.setPixelSize(fitting.pixelSize() - 1)) {
    QTextLayout layout(text(), fitting);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QSize room = size() - QSizeF(line.naturalTextWidth(), line.height()).toSize();
    if (room.width() >= 0 || fitting.pixelSize() <= kSmallestLegible) {
      QPainter painter(this);
      // Half the spare room goes on each side. If the text is too wide even at the smallest size,
      // the room is negative and both ends are cut off alike.
      line.draw(&painter, QPoint(room.width(), room.height()) / 2);
      return;
    }
  }
}

}  // namespace forms
