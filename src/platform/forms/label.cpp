#include "platform/forms/label.h"

#include <QPainter>

namespace forms {

Label::Label(QWidget* parent, const char* name, const QRect& place, const QString& caption, Fit fit)
    : QLabel(parent), place_(place), fit_(fit), full_size_font_(font()) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setGeometry(place);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  if (fit_ == Fit::kShrink) ShrinkToFit(caption);
  setText(caption);
  if (fit_ == Fit::kResize) ResizeToFit();
}

Label* Label::AsHeading(int pixel_size) {
  full_size_font_.setFamilies(QStringList("Arial Rounded MT Bold") + full_size_font_.families());
  full_size_font_.setBold(true);
  full_size_font_.setPixelSize(pixel_size);
  setFont(full_size_font_);
  setAlignment(Qt::AlignCenter);
  SetCaption(text());
  return this;
}

Label* Label::WithAccelerator(QWidget* control) {
  setBuddy(control ? control : this);
  SetCaption(text());
  return this;
}

void Label::ShrinkToFit(const QString& caption) {
  constexpr int kSmallestLegible = 9;
  QFont fitting = full_size_font_;
  while (fitting.pixelSize() > kSmallestLegible &&
         QFontMetrics(fitting).horizontalAdvance(caption) > width()) {
    fitting.setPixelSize(fitting.pixelSize() - 1);
  }
  if (fitting != font()) setFont(fitting);
}

void Label::ResizeToFit() {
  QRect place(place_.topLeft(), QSize(sizeHint().width(), place_.height()).expandedTo(sizeHint()));
  if (alignment().testFlag(Qt::AlignHCenter))
    place.translate((place_.width() - place.width()) / 2, 0);
  setGeometry(place);
}

void Label::paintEvent(QPaintEvent* event) {
  if (fit_ != Fit::kElide && fit_ != Fit::kWrap) {
    QLabel::paintEvent(event);
    return;
  }
  QTextOption option;
  option.setWrapMode(fit_ == Fit::kWrap ? QTextOption::WrapAnywhere : QTextOption::NoWrap);
  const QString shown =
      fit_ == Fit::kWrap ? text() : fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
  QPainter(this).drawText(rect(), shown, option);
}

}  // namespace forms
